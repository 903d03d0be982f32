// main() of main_tests: the test class of each test file of this folder, by the file's name
// (ui/common/tests/qttestprogram.h).

#include "ui/common/tests/qttestprogram.h"

// Factories defined in the test files of this folder. Each returns a new test object, which run
// executes when the program is asked for that file's name.
std::unique_ptr<QObject> makeBackupsWindowTest();
std::unique_ptr<QObject> makeChannelImportTest();
std::unique_ptr<QObject> makeChannelPanelTest();
std::unique_ptr<QObject> makeFileCommandsTest();
std::unique_ptr<QObject> makeFileWatchTest();
std::unique_ptr<QObject> makeFrequencyNoticesTest();
std::unique_ptr<QObject> makeMainWindowTest();
std::unique_ptr<QObject> makeMainWindowToolsTest();
std::unique_ptr<QObject> makeSameOutputTest();
std::unique_ptr<QObject> makeSettingsStoreTest();
std::unique_ptr<QObject> makeSplitLayoutTest();
std::unique_ptr<QObject> makeUndoTest();
#ifdef Q_OS_UNIX
// Against the virtual radio on a pseudo-terminal.
std::unique_ptr<QObject> makeFleetWindowTest();
// These factories are declared only on Unix because their tests drive virtual radios on
// pseudo-terminals. The table entries sit behind the same #ifdef, so each name stays paired with a
// declared factory.
std::unique_ptr<QObject> makeMainWindowRadioTest();
std::unique_ptr<QObject> makeRadioTransferTest();
#endif

// Passes a table of test names and factories to run. The settingsstore_test and splitlayout_test
// entries name Application::Core, while the others give no application kind.
int main(int argc, char *argv[])
{
    using quillon::testprogram::Application;
    return quillon::testprogram::run(argc, argv, {
        {"backupswindow_test", makeBackupsWindowTest},
        {"channelimport_test", makeChannelImportTest},
        {"channelpanel_test", makeChannelPanelTest},
        {"filecommands_test", makeFileCommandsTest},
        {"filewatch_test", makeFileWatchTest},
        {"frequencynotices_test", makeFrequencyNoticesTest},
        {"mainwindow_test", makeMainWindowTest},
        {"mainwindow_tools_test", makeMainWindowToolsTest},
        {"sameoutput_test", makeSameOutputTest},
        {"settingsstore_test", makeSettingsStoreTest, Application::Core},
        {"splitlayout_test", makeSplitLayoutTest, Application::Core},
        {"undo_test", makeUndoTest},
#ifdef Q_OS_UNIX
        {"fleetwindow_test", makeFleetWindowTest},
        {"mainwindow_radio_test", makeMainWindowRadioTest},
        {"radiotransfer_test", makeRadioTransferTest},
#endif
    });
}
