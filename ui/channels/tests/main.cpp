// main() of channels_tests: the test class of each test file of this folder, by the file's name
// (ui/common/tests/qttestprogram.h).

#include "ui/common/tests/qttestprogram.h"

std::unique_ptr<QObject> makeChannelEditingTest();
std::unique_ptr<QObject> makeChannelRowsTest();
std::unique_ptr<QObject> makeChannelTableTest();
std::unique_ptr<QObject> makeFrmSelColumnsTest();
std::unique_ptr<QObject> makePicGuiTest();

int main(int argc, char *argv[])
{
    return quillon::testprogram::run(argc, argv, {
        {"channelediting_test", makeChannelEditingTest},
        {"channelrows_test", makeChannelRowsTest},
        {"channeltable_test", makeChannelTableTest},
        {"frmselcolumns_test", makeFrmSelColumnsTest},
        {"picgui_test", makePicGuiTest},
    });
}
