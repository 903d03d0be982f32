// quillon-cli: scripting and bulk editing of Quillon data files on the same core as the
// application. Its transfers keep the protocol's timing.

#include "cli/session.h"

int main(int argc, char *argv[])
{
    return quillon::cli::RunCli(argc, argv, quillon::TransferEnvironment());
}
