// main() of signalling_tests: the test class of each test file of this folder, by the file's name
// (ui/common/tests/qttestprogram.h).

#include "ui/common/tests/qttestprogram.h"

std::unique_ptr<QObject> makeBehaviourTest();
std::unique_ptr<QObject> makeFrmEmbMsgTest();
std::unique_ptr<QObject> makeFrmOpSignTest();
std::unique_ptr<QObject> makePagesTest();
std::unique_ptr<QObject> makePasteTest();

int main(int argc, char *argv[])
{
    return quillon::testprogram::run(argc, argv, {
        {"behaviour_test", makeBehaviourTest},
        {"frmembmsg_test", makeFrmEmbMsgTest},
        {"frmopsign_test", makeFrmOpSignTest},
        {"pages_test", makePagesTest},
        {"paste_test", makePasteTest},
    });
}
