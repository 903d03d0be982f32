// main() of help_tests: the test class of each test file of this folder, by the file's name
// (ui/common/tests/qttestprogram.h).

#include "ui/common/tests/qttestprogram.h"

std::unique_ptr<QObject> makeHelpTopicsTest();

int main(int argc, char *argv[])
{
    return quillon::testprogram::run(argc, argv, {
        {"helptopics_test", makeHelpTopicsTest},
    });
}
