#pragma once

#include "link/transferenvironment.h"

namespace quillon::cli {

/// One run of quillon-cli: makes the application object, parses `argv` and runs the command it
/// names with `transfers` timing its exchanges with the radio; returns the exit status.
/// quillon-cli passes the protocol's timing; the end-to-end tests run a program of their own that
/// passes a shorter pause for the virtual radio.
int RunCli(int argc, char *argv[], const TransferEnvironment &transfers);

} // namespace quillon::cli
