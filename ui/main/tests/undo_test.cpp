// Undo and Redo in the main window: every edit of the document is one step back and forward.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "files/filestore.h"
#include "model/bandtable.h"
#include "model/channeledit.h"
#include "model/channelrecord.h"
#include "model/defaultimage.h"
#include "model/radiosettings.h"
#include "ui/channels/channelgrid.h"
#include "ui/common/documentpage.h"
#include "ui/common/tests/scriptedprompter.h"
#include "windowfixture.h"

namespace quillon {
namespace {

// Copies one channel's record out of the document image, kRecordSize bytes from the channel's
// record address. Being a copy, it can be compared with the record after later undo and redo
// steps.
QByteArray recordBytes(frmMain &window, int channel)
{
    const auto &bytes = window.document().image().bytes();
    const int address = Channels::recordAddress(channel);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()) + address, Channels::kRecordSize);
}

} // namespace

// Tests of the document's undo history as the main window's menus, keys, grid and dialogs drive
// it.
class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void typedChannelUndoAndRedo();
    void insertUndoneRestoresEveryMovedRow();
    void optionalFeaturesSaveUndone();
    void replacingTheDocumentEmptiesTheHistory();
    void undoAndRedoNameTheStep();
    void windowsWriteOnlyThroughTheirGroup_data();
    void windowsWriteOnlyThroughTheirGroup();
    void tableAndManualMarkFollowUndoRedoAndOpen();
};

void UndoTest::typedChannelUndoAndRedo()
{
    WindowFixture f;
    frmMain &window = f.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *undo = window.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"));
    QAction *redo = window.findChild<QAction *>(QStringLiteral("mnuEdit_Redo"));
    // A fresh window has nothing to undo or redo.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // The title is kept so the test can check that undoing the only step brings back the
    // unmodified title.
    const QString title = window.windowTitle();

    ChannelGrid *grid = window.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"));
    grid->setCurrentCell(5, 1);
    grid->setFocus();
    // Typing a digit on the grid opens the cell editor with that digit, so the keys that follow
    // complete 146.525.
    QTest::keyClick(grid, Qt::Key_1);
    auto *editor = grid->findChild<QLineEdit *>(QStringLiteral("txtMemChannel"));
    QTest::keyClicks(editor, QStringLiteral("46.525"));
    QTest::keyClick(editor, Qt::Key_Return);
    const QByteArray typed = recordBytes(window, 5);
    QCOMPARE(typed.toHex(' '), QByteArray("14 65 25 00 14 65 25 00 ff ff ff ff 04 00 46 00"));
    QVERIFY(window.document().isModified());
    QVERIFY(undo->isEnabled());

    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    // Undo leaves the record all 0xFF, which the grid shows as an empty cell.
    QCOMPARE(recordBytes(window, 5), QByteArray(Channels::kRecordSize, char(0xFF)));
    QCOMPARE(f.cell(5, 1), QString());
    // Undoing the only step returns the document to its unmodified state, not just its old bytes.
    QVERIFY(!window.document().isModified());
    QCOMPARE(window.windowTitle(), title);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());

    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(recordBytes(window, 5), typed);
    QCOMPARE(f.cell(5, 1), QStringLiteral("146.52500"));
    QVERIFY(window.document().isModified());

    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z redoes as well as Ctrl+Y.
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(recordBytes(window, 5), typed);

    // Undo chosen while the editor is open first commits the edit, then takes it back.
    grid->setCurrentCell(6, 1);
    QTest::keyClick(grid, Qt::Key_1);
    // The editor is still open when Undo is triggered.
    QTest::keyClicks(editor, QStringLiteral("47"));
    QVERIFY(grid->isEditing());
    undo->trigger();
    QVERIFY(!grid->isEditing());
    // Channel 6 ends empty, yet Redo is enabled: the open edit was committed as a step and then
    // taken back.
    QCOMPARE(recordBytes(window, 6), QByteArray(Channels::kRecordSize, char(0xFF)));
    QVERIFY(redo->isEnabled());
}

void UndoTest::insertUndoneRestoresEveryMovedRow()
{
    WindowFixture f;
    frmMain &window = f.window();
    f.programChannels(1, 127);
    // The snapshot makes the 127 programmed channels the unmodified state, which the undo below
    // must return to.
    window.document().takeSnapshot();
    const auto before = window.document().image().bytes();

    window.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->setCurrentCell(3, 1);
    window.findChild<QToolButton *>(QStringLiteral("Insert"))->defaultAction()->trigger();
    // Insert at row 3 leaves record 3 empty and pushes the rows below it down.
    QCOMPARE(recordBytes(window, 3), QByteArray(Channels::kRecordSize, char(0xFF)));
    QCOMPARE(f.cell(4, 8), QString());
    QVERIFY(window.document().image().bytes() != before);

    window.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"))->trigger();
    QVERIFY(window.document().image().bytes() == before);
    QVERIFY(!window.document().isModified());
    QCOMPARE(f.cell(3, 1), QStringLiteral("146.02500"));
    // Undo must move every shifted row back: channel 127 gets its frequency again, and 128, which
    // the insert filled, is empty.
    QCOMPARE(f.cell(127, 1), QStringLiteral("147.57500"));
    QCOMPARE(f.cell(128, 1), QString());

    window.findChild<QAction *>(QStringLiteral("mnuEdit_Redo"))->trigger();
    // Redo shifts them again, so row 3's frequency reappears at 4 and row 127's at 128.
    QCOMPARE(f.cell(4, 1), QStringLiteral("146.02500"));
    QCOMPARE(f.cell(128, 1), QStringLiteral("147.57500"));
}

void UndoTest::optionalFeaturesSaveUndone()
{
    WindowFixture f;
    frmMain &window = f.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *manual = window.findChild<QAction *>(QStringLiteral("mnuSet_Manual"));
    const auto before = window.document().image().bytes();

    // Two Saves in one visit of the window: two steps.
    QTimer::singleShot(0, [] {
        // The timer fires inside the dialog's modal loop, which the menu trigger below starts;
        // with no modal window open it does nothing.
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        dialog->findChild<QCheckBox *>(QStringLiteral("ChkManual"))->setChecked(false);
        dialog->findChild<QPushButton *>(QStringLiteral("CmdOps0"))->click();
        dialog->findChild<QCheckBox *>(QStringLiteral("ChkManual"))->setChecked(true);
        dialog->findChild<QPushButton *>(QStringLiteral("CmdOps0"))->click();
        dialog->close();
    });
    window.findChild<QAction *>(QStringLiteral("mnuProgram_Optional"))->trigger();
    QVERIFY(window.document().image().bytes() != before); // the first Save writes the pages' settings
    // One visit of the window with two Saves gives two undo steps, not one.
    QCOMPARE(window.document().undoCount(), std::size_t(2));

    // The first undo takes back only the second Save, leaving Manual unchecked in both the menu
    // and the image bit the test reads.
    window.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"))->trigger();
    QVERIFY(!manual->isChecked());
    QCOMPARE(window.document().image().byte(0x831) & 0x10, 0);
    window.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"))->trigger();
    // The second undo also removes what the first Save wrote, bringing back the bytes from before
    // the dialog.
    QVERIFY(window.document().image().bytes() == before);
    QVERIFY(manual->isChecked());
    QVERIFY(!window.document().isModified());
}

void UndoTest::replacingTheDocumentEmptiesTheHistory()
{
    WindowFixture f;
    frmMain &window = f.window();
    f.programChannels(1, 3);
    QVERIFY(window.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"))->isEnabled());
    ScriptedPrompter prompter;
    // Ok answers the question File > New asks while the document is modified.
    prompter.answers = {Answer::Ok};
    window.findChild<QAction *>(QStringLiteral("mnuFile_New"))->trigger();
    // New must leave no undo history, even though steps existed before it.
    QVERIFY(!window.document().canUndo());
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"))->isEnabled());
    QCOMPARE(f.cell(1, 1), QString());
}

// Edit > Undo and Redo name the step they would take, in the window's language, and keep their
// accelerators; with no step they read as before.
void UndoTest::undoAndRedoNameTheStep()
{
    WindowFixture f;
    frmMain &window = f.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *undo = window.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"));
    QAction *redo = window.findChild<QAction *>(QStringLiteral("mnuEdit_Redo"));
    // Each caption keeps its accelerator in the text: "&" in English, and "(&U)" or "(&R)" at the
    // end in the other language.
    const auto captions = [&] { return QStringList{undo->text(), redo->text()}; };
    QCOMPARE(captions(), QStringList({"&Undo", "&Redo"}));

    f.programChannels(1, 3); // a set-up step, unnamed
    ChannelGrid *grid = window.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"));
    grid->setCurrentCell(2, 1);
    window.findChild<QToolButton *>(QStringLiteral("Insert"))->defaultAction()->trigger();
    grid->setCurrentCell(5, 1);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_1);
    auto *editor = grid->findChild<QLineEdit *>(QStringLiteral("txtMemChannel"));
    QTest::keyClicks(editor, QStringLiteral("46.525"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(captions(), QStringList({"&Undo Edit Channel 5", "&Redo"}));

    window.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"))->trigger();
    // After one undo, Undo names the insert and Redo names the edit just taken back.
    QCOMPARE(captions(), QStringList({"&Undo Insert Channel", "&Redo Edit Channel 5"}));
    window.findChild<QAction *>(QStringLiteral("mnuSet_LanC"))->trigger();
    QCOMPARE(captions(), QStringList({"撤销 插入信道(&U)", "恢复 编辑信道 5(&R)"}));
    window.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"))->trigger();
    // The remaining step is the unnamed set-up step, so Undo reads as its bare caption while still
    // able to undo.
    QCOMPARE(captions(), QStringList({"撤销(&U)", "恢复 插入信道(&R)"}));
    window.findChild<QAction *>(QStringLiteral("mnuEdit_Redo"))->trigger();
    window.findChild<QAction *>(QStringLiteral("mnuEdit_Redo"))->trigger();
    // Two redos bring the edit back on top, leaving nothing to redo.
    QCOMPARE(captions(), QStringList({"撤销 编辑信道 5(&U)", "恢复(&R)"}));
    window.findChild<QAction *>(QStringLiteral("mnuSet_LanE"))->trigger();
    QCOMPARE(captions(), QStringList({"&Undo Edit Channel 5", "&Redo"}));
    // The shortcuts stay with the items.
    QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(redo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
}

void UndoTest::windowsWriteOnlyThroughTheirGroup_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("step");
    // Each row pairs a dialog's object name with the step name its OK or Save must give.
    QTest::newRow("Optional Features") << "FrmOpSign" << "Optional Features";
    QTest::newRow("Embedded Message") << "frmEmbMsg" << "Embedded Message";
    QTest::newRow("RADIO") << "frmRadio" << "Radio Presets";
    QTest::newRow("Memory Map") << "frmMemoryMap" << "Memory Map";
}

// Each window that edits the image keeps its edits in its controls: changed, committed and left
// by Cancel or Close, it writes nothing and makes no step. Its OK or Save writes once, as one step
// named after the window.
void UndoTest::windowsWriteOnlyThroughTheirGroup()
{
    QFETCH(QString, window);
    QFETCH(QString, step);
    WindowFixture f;
    frmMain &main = f.window();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const auto before = main.document().image().bytes();

    // Changes one control of the open window, as a user would, and commits it in the window.
    const auto change = [](QWidget *dialog) {
        // Each change applies only if that control exists in the open window, so one lambda serves
        // all four windows.
        if (auto *manual = dialog->findChild<QCheckBox *>(QStringLiteral("ChkManual")))
            manual->setChecked(!manual->isChecked());
        if (auto *message = dialog->findChild<QLineEdit *>(QStringLiteral("txtMsg")))
            message->setText(QStringLiteral("HELLO"));
        if (auto *current = dialog->findChild<QComboBox *>(QStringLiteral("cboRadioCh")))
            current->setCurrentIndex(3);
        if (auto *map = dialog->findChild<QAbstractItemView *>(QStringLiteral("msgMemory")))
            map->model()->setData(map->model()->index(0x83, 4), QStringLiteral("5A"), Qt::EditRole);
        if (auto *page = dynamic_cast<DocumentPage *>(dialog))
            page->commitPendingEdit();
    };
    // The memory map is opened through the window's signal, the others through their menu actions.
    const auto open = [&] {
        if (window == QLatin1String("FrmOpSign"))
            main.findChild<QAction *>(QStringLiteral("mnuProgram_Optional"))->trigger();
        else if (window == QLatin1String("frmEmbMsg"))
            main.findChild<QAction *>(QStringLiteral("mnuProgram_Message"))->trigger();
        else if (window == QLatin1String("frmRadio"))
            main.findChild<QAction *>(QStringLiteral("mnuProgram_Radio"))->trigger();
        else
            emit main.memoryMapRequested();
    };
    const QString cancel = window == QLatin1String("FrmOpSign")  ? QStringLiteral("CmdOps2")
                           : window == QLatin1String("frmEmbMsg") ? QStringLiteral("CmdCancel")
                           : window == QLatin1String("frmRadio")  ? QStringLiteral("Command2")
                                                                  : QStringLiteral("cmdCancel");
    // The timer fires inside the modal loop that open() starts. A failed QVERIFY here returns only
    // from the lambda.
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog && dialog->objectName() == window);
        change(dialog);
        dialog->findChild<QPushButton *>(cancel)->click();
    });
    open();
    // Changes left by Cancel write no bytes and make no undo step.
    QCOMPARE(main.document().image().bytes(), before);
    QVERIFY(!main.document().canUndo());

    const QString ok = window == QLatin1String("FrmOpSign")  ? QStringLiteral("CmdOps0")
                       : window == QLatin1String("frmEmbMsg") ? QStringLiteral("CmdOk")
                       : window == QLatin1String("frmRadio")  ? QStringLiteral("Command1")
                                                              : QStringLiteral("cmdOK");
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog && dialog->objectName() == window);
        change(dialog);
        dialog->findChild<QPushButton *>(ok)->click();
        if (dialog->isVisible()) // Save leaves the optional-features window open
            dialog->close();
    });
    open();
    QVERIFY(main.document().image().bytes() != before);
    // OK or Save writes the window's changes as one step, and Undo's caption names it after the
    // window.
    QCOMPARE(main.document().undoCount(), std::size_t(1));
    QCOMPARE(main.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"))->text(), QStringLiteral("&Undo ") + step);
    main.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"))->trigger();
    QCOMPARE(main.document().image().bytes(), before);
}

// The table and the Manual check mark follow the document by themselves: after undo, redo and
// Open they show the image, with no refresh by hand.
void UndoTest::tableAndManualMarkFollowUndoRedoAndOpen()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    frmMain &window = f.window();
    QAction *manual = window.findChild<QAction *>(QStringLiteral("mnuSet_Manual"));
    QVERIFY(manual->isChecked());
    {
        // The group's edits end with the block's closing brace. The checks after it expect the
        // table and the Manual mark already updated, with no refresh called.
        auto group = window.document().edit({});
        SetRxFrequency(group.image(), group.bands(), 3, "146.525");
        ManualFlag::set(group.image(), false);
    }
    QCOMPARE(f.cell(3, 1), QStringLiteral("146.52500"));
    QVERIFY(!manual->isChecked());
    window.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"))->trigger();
    QCOMPARE(f.cell(3, 1), QString());
    QVERIFY(manual->isChecked());
    window.findChild<QAction *>(QStringLiteral("mnuEdit_Redo"))->trigger();
    QCOMPARE(f.cell(3, 1), QStringLiteral("146.52500"));
    QVERIFY(!manual->isChecked());

    // Builds a second image from the defaults, with channel 9 set and Manual on, and saves it for
    // File > Open to load.
    MemoryImage other;
    BandTable bands;
    ResetBandTable(bands);
    LoadDefaultImage(other, bands);
    SetRxFrequency(other, bands, 9, "147");
    ManualFlag::set(other, true);
    const QString path = f.path(QStringLiteral("other.dat"));
    FileError error;
    QVERIFY(SaveDataFile(path, other.bytes(), &error));
    // The current cell is moved away from the first row so the checks below can show that Open
    // returns it to channel 1, column 1.
    window.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->setCurrentCell(40, 7);
    // The single scripted answer, No, goes to the question Open asks with this modified document.
    prompter.answers = {Answer::No};
    prompter.fileNames = {path};
    window.findChild<QAction *>(QStringLiteral("mnuFile_Open"))->trigger();
    // The opened file replaces the edited image: channel 3 is empty again, channel 9 shows 147,
    // and Manual follows the file.
    QCOMPARE(f.cell(3, 1), QString());
    QCOMPARE(f.cell(9, 1), QStringLiteral("147.00000"));
    QVERIFY(manual->isChecked());
    QCOMPARE(window.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->currentChannel(), 1);
    QCOMPARE(window.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->currentColumn(), 1);
}

} // namespace quillon

// Hands the test object to the caller through a unique_ptr.
std::unique_ptr<QObject> makeUndoTest()
{
    return std::make_unique<quillon::UndoTest>();
}

#include "undo_test.moc"
