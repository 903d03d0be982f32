/*
 * Declares the five command groups that Commands concatenates; only the transfer group takes a
 * TransferEnvironment.
 */
#pragma once

#include <vector>

#include "cli/command.h"

namespace quillon::cli {

std::vector<Command> FileCommands();
std::vector<Command> CsvCommands();
std::vector<Command> TransferCommands(const TransferEnvironment &transfers);
std::vector<Command> DiffCommands();
std::vector<Command> ServiceCommands();

} // namespace quillon::cli
