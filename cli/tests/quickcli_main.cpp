// quillon-cli for the end-to-end tests: the same session and commands, with short pauses after
// each exchange, since the virtual radio answers at once. Built for the tests only.

#include "cli/session.h"
#include "tools/tests/radiofixture.h"

int main(int argc, char *argv[])
{
    return quillon::cli::RunCli(argc, argv, quillon::test::QuickTransfers());
}
