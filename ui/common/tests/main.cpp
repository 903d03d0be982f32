// main() of common_tests: the test class of each test file of this folder, by the file's name
// (ui/common/tests/qttestprogram.h).

#include "ui/common/tests/qttestprogram.h"

std::unique_ptr<QObject> makeApplicationStyleTest();
std::unique_ptr<QObject> makeGridEditingTest();
std::unique_ptr<QObject> makePrompterTest();

int main(int argc, char *argv[])
{
    return quillon::testprogram::run(argc, argv, {
        {"applicationstyle_test", makeApplicationStyleTest},
        {"gridediting_test", makeGridEditingTest},
        {"prompter_test", makePrompterTest},
    });
}
