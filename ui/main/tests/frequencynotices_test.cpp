// What the main window says about frequencies: a frequency typed into the channel table or the
// single-channel panel that is stored as another value than the typed one on the raster, or a TX
// frequency where the radio only receives, gives one status log line and the status bar's text
// in the window's language; an import shows a file's warnings before it writes anything and ends
// with a line counting the channels it changed.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "model/channeledit.h"
#include "ui/channels/channelgrid.h"
#include "ui/channels/picgui.h"
#include "ui/common/tests/scriptedprompter.h"
#include "ui/main/mainstatusbar.h"
#include "ui/main/tests/windowfixture.h"

using namespace quillon;

namespace {

// Rows of the notice tests: language, column, keys typed, value stored, the line told.
void addNoticeRows()
{
    QTest::addColumn<QString>("languageItem");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("told");
    QTest::newRow("moved onto a band") << "mnuSet_LanE" << 1 << "1465.2" << "470.00000"
                                       << "CH 2, RX Freq: \"1465.2\" is stored as 470.00000, moved onto the lower "
                                          "edge of band 4 (470-520 MHz)";
    QTest::newRow("moved, in Chinese") << "mnuSet_LanC" << 1 << "1465.2" << "470.00000"
                                       << "信道 2，接收频率：\"1465.2\" 保存为 470.00000，已移到频段 4（470-520 MHz）的下限";
    QTest::newRow("comma typed: no notice") << "mnuSet_LanE" << 1 << "146,52" << "146.52000" << "";
    QTest::newRow("onto the raster: no notice") << "mnuSet_LanE" << 2 << "145.503" << "145.50500" << "";
    QTest::newRow("TX where the radio only receives")
        << "mnuSet_LanE" << 2 << "480" << "480.00000"
        << "CH 2, TX Freq: \"480\" is stored as 480.00000, in band 4 (470-520 MHz), where the radio only receives";
    QTest::newRow("TX moved, in Chinese")
        << "mnuSet_LanC" << 2 << "224.5" << "136.00000"
        << "信道 2，发射频率：\"224.5\" 保存为 136.00000，已移到频段 1（136-174 MHz）的下限";
}

// The status log and the status bar after a commit: one line and its text, or nothing new.
void checkTold(frmMain &window, const QString &logBefore, const QString &panelBefore, const QString &told)
{
    QCOMPARE(window.statusLog().mid(logBefore.size()), told.isEmpty() ? QString() : told + QStringLiteral("\r\n"));
    QCOMPARE(window.findChild<MainStatusBar *>(QStringLiteral("staDateTime"))->comStatus(), told.isEmpty() ? panelBefore : told);
}

void writeImportFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

class FrequencyNoticesTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        f->programChannels(1, 3);
        f->window().show();
        f->window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f->window()));
    }
    void cleanup() { f.reset(); }

    void tableCommitTellsOnce_data() { addNoticeRows(); }
    void tableCommitTellsOnce()
    {
        QFETCH(QString, languageItem);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, told);
        frmMain &w = f->window();
        w.findChild<QAction *>(languageItem)->trigger();
        const QString log = w.statusLog();
        const QString panel = w.findChild<MainStatusBar *>(QStringLiteral("staDateTime"))->comStatus();
        ChannelGrid *grid = w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"));
        grid->setCurrentCell(2, column);
        grid->setFocus();
        QTest::keyClick(grid, typed.at(0).toLatin1());
        QVERIFY(grid->isEditing());
        auto *editor = grid->findChild<QLineEdit *>(QStringLiteral("txtMemChannel"));
        QTest::keyClicks(editor, typed.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(f->cell(2, column), stored);
        checkTold(w, log, panel, told);
    }

    void panelCommitTellsOnce_data() { addNoticeRows(); }
    void panelCommitTellsOnce()
    {
        QFETCH(QString, languageItem);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, told);
        frmMain &w = f->window();
        w.findChild<QAction *>(languageItem)->trigger();
        w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->setCurrentCell(2, 1);
        w.findChild<QAction *>(QStringLiteral("mnuSet_GUI"))->trigger();
        const QString log = w.statusLog();
        const QString panel = w.findChild<MainStatusBar *>(QStringLiteral("staDateTime"))->comStatus();
        auto *box = w.findChild<PicGUI *>(QStringLiteral("PicGUI"))->findChild<QLineEdit *>(column == 1 ? QStringLiteral("TxtRxFreqGUI")
                                                                         : QStringLiteral("TxtTxFreqGUI"));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return); // moves the focus on: the box commits as it is left
        QVERIFY(!box->hasFocus());
        QCOMPARE(f->cell(2, column), stored);
        checkTold(w, log, panel, told);
    }

    // A file with warnings: the preview lists them, Cancel leaves the document as it was, Import
    // writes it and the log tells the frequency notices, then how many channels changed.
    void importShowsWarningsFirst()
    {
        frmMain &w = f->window();
        writeImportFile(f->path(QStringLiteral("in.csv")), "CH,RX Freq,TX Freq,CH.Name\r\n"
                                                     "2,521,,\r\n"
                                                     "5,440,4461,FIVE\r\n");
        const MemoryImage::Bytes before = w.document().image().bytes();
        const std::size_t steps = w.document().undoCount();
        const QString log = w.statusLog();
        ScriptedPrompter prompter;
        prompter.fileNames = {f->path(QStringLiteral("in.csv")), f->path(QStringLiteral("in.csv"))};
        prompter.choices = {1};
        w.findChild<QAction *>(QStringLiteral("mnuFile_ImportChannels"))->trigger();
        QCOMPARE(prompter.questions.size(), std::size_t{1});
        QCOMPARE(prompter.questions[0].title, QStringLiteral("Import Channels"));
        QCOMPARE(prompter.questions[0].choices, (QStringList{QStringLiteral("&Import"), QStringLiteral("&Cancel")}));
        QCOMPARE(prompter.questions[0].text,
                 QStringLiteral("in.csv has warnings. Nothing is imported until you choose Import.\n"
                                "line 2, column RX Freq: frequency \"521\" is outside the radio's bands; the table "
                                "stores 470.00000\n"
                                "line 3, column TX Freq: frequency \"4461\" is outside the radio's bands; the table "
                                "stores 470.00000"));
        QVERIFY(w.document().image().bytes() == before);
        QCOMPARE(w.document().undoCount(), steps);
        QCOMPARE(w.statusLog().mid(log.size()), QStringLiteral("Import of in.csv cancelled: no channel changed\r\n"));

        const QString cancelled = w.statusLog();
        w.findChild<QAction *>(QStringLiteral("mnuFile_ImportChannels"))->trigger(); // Import is the default button
        QCOMPARE(prompter.questions.size(), std::size_t{2});
        QCOMPARE(f->cell(2, 1), QStringLiteral("470.00000"));
        QCOMPARE(f->cell(2, 2), QString());
        QCOMPARE(f->cell(5, 2), QStringLiteral("470.00000"));
        QCOMPARE(w.document().undoCount(), steps + 1);
        QCOMPARE(w.statusLog().mid(cancelled.size()),
                 QStringLiteral("line 2: CH 2, RX Freq: \"521\" is stored as 470.00000, moved onto the lower edge of "
                                "band 4 (470-520 MHz)\r\n"
                                "line 3: CH 5, TX Freq: \"4461\" is stored as 470.00000, moved onto the lower edge of "
                                "band 4 (470-520 MHz), where the radio only receives\r\n"
                                "Imported in.csv: 2 channels changed\r\n"));
    }

    // Without warnings nothing is asked; the line counts channels whose record or name changed,
    // in the window's language (a "%2" in the file name stays as it is).
    void importWithoutWarningsCountsChangedChannels()
    {
        frmMain &w = f->window();
        w.findChild<QAction *>(QStringLiteral("mnuSet_LanC"))->trigger();
        writeImportFile(f->path(QStringLiteral("chan%2.csv")), "CH,CH.Name\r\n1,NEW\r\n2,\r\n");
        ScriptedPrompter prompter;
        prompter.fileNames = {f->path(QStringLiteral("chan%2.csv")), f->path(QStringLiteral("chan%2.csv"))};
        const QString log = w.statusLog();
        w.findChild<QAction *>(QStringLiteral("mnuFile_ImportChannels"))->trigger();
        w.findChild<QAction *>(QStringLiteral("mnuFile_ImportChannels"))->trigger();
        QVERIFY(prompter.questions.empty());
        QCOMPARE(f->cell(1, 8), QStringLiteral("NEW"));
        QCOMPARE(w.statusLog().mid(log.size()),
                 QStringLiteral("已导入 chan%2.csv：1 个信道已更改\r\n已导入 chan%2.csv：0 个信道已更改\r\n"));
    }

    // A notice is about the edit that raised it: it leaves the status bar at the next command,
    // undo, redo or language switch, and an import leaves only its own; a text of the radio link
    // is no notice and stays.
    void noticeLeavesAtTheNextCommand_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("after");
        QTest::newRow("undo") << "mnuEdit_Undo" << "";
        QTest::newRow("redo") << "mnuEdit_Redo" << "";
        QTest::newRow("language switch") << "mnuSet_LanC" << "";
        QTest::newRow("another menu command") << "mnuSet_Manual" << "";
        QTest::newRow("a toolbar command") << "MoveDown" << "";
        QTest::newRow("import without notices") << "import:CH,CH.Name\r\n1,NEW\r\n" << "";
        QTest::newRow("import with a notice")
            << "import:CH,RX Freq\r\n3,521\r\n"
            << "line 2: CH 3, RX Freq: \"521\" is stored as 470.00000, moved onto the lower edge of band 4 (470-520 MHz)";
        QTest::newRow("a cell edit without notice keeps it") << "cell" << "notice";
    }
    void noticeLeavesAtTheNextCommand()
    {
        QFETCH(QString, next);
        QFETCH(QString, after);
        frmMain &w = f->window();
        auto *bar = w.findChild<MainStatusBar *>(QStringLiteral("staDateTime"));
        ChannelGrid *grid = w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"));
        const auto typeInto = [grid](int column, const QString &typed) {
            grid->setCurrentCell(2, column);
            grid->setFocus();
            QTest::keyClick(grid, typed.at(0).toLatin1());
            auto *editor = grid->findChild<QLineEdit *>(QStringLiteral("txtMemChannel"));
            QTest::keyClicks(editor, typed.mid(1));
            QTest::keyClick(editor, Qt::Key_Return);
        };
        typeInto(1, QStringLiteral("1465.2"));
        const QString notice = bar->comStatus();
        QVERIFY(notice.startsWith(QStringLiteral("CH 2, RX Freq:")));
        if (next == QLatin1String("mnuEdit_Redo")) {
            w.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"))->trigger();
            bar->showNotice(notice);
        }

        ScriptedPrompter prompter;
        if (next.startsWith(QLatin1String("import:"))) {
            writeImportFile(f->path(QStringLiteral("in.csv")), next.mid(7).toLatin1());
            prompter.fileNames = {f->path(QStringLiteral("in.csv"))};
            prompter.choices = {0};
            w.findChild<QAction *>(QStringLiteral("mnuFile_ImportChannels"))->trigger();
        } else if (next == QLatin1String("cell")) {
            typeInto(8, QStringLiteral("ABC"));
        } else {
            QAction *command = w.findChild<QAction *>(next);
            QVERIFY(command);
            command->trigger();
        }
        QCOMPARE(bar->comStatus(), after == QLatin1String("notice") ? notice : after);

        // The radio link's text is not a notice: a command leaves it.
        bar->setComStatus(QStringLiteral("Read complete"));
        w.findChild<QAction *>(QStringLiteral("mnuSet_Manual"))->trigger();
        QCOMPARE(bar->comStatus(), QStringLiteral("Read complete"));
    }

private:
    std::unique_ptr<WindowFixture> f;
};

std::unique_ptr<QObject> makeFrequencyNoticesTest()
{
    return std::make_unique<FrequencyNoticesTest>();
}

#include "frequencynotices_test.moc"
