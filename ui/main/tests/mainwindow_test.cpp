// The main window frame: menus, toolbar, start-up state, language switch, hidden gestures,
// Manual item, View items and splitter bars, status window, COM ports, settings and About box.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>
#include <QToolBar>

#include <QToolButton>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "files/backupstore.h"
#include "model/channelrecord.h"
#include "settings/servicepassword.h"
#include "settings/settingsstore.h"
#include "text/stringtable.h"
#include "ui/channels/channelgrid.h"
#include "ui/common/tests/scriptedprompter.h"
#include "ui/main/channelbuttonpane.h"
#include "ui/main/frmabout.h"
#include "ui/main/mainhelp.h"
#include "ui/main/mainstatusbar.h"
#include "ui/main/maintoolbar.h"
#include "ui/main/splitterbar.h"
#include "ui/main/tests/windowfixture.h"
#include "ui/main/transfercommands.h"
#include "ui/main/workarea.h"

using namespace quillon;

namespace {

// Looks up a string id's Chinese text straight from the string table, whatever language the window
// is in, so tests can state what a caption should become after a switch without switching first.
QString zh(int id)
{
    return QString::fromStdString(StringTable::instance().text(id, kChinese));
}

// Turns a menu into a list of its entries' objectName values, with "-" for each separator, so a
// whole menu, including where its separators sit, is compared with one literal list; a submenu
// shows up under its action's name.
QStringList itemNames(const QMenu *menu)
{
    QStringList names;
    for (const QAction *action : menu->actions())
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

// Reads the 16 bytes of a channel's record from the document image, starting at
// Channels::recordAddress(channel); tests compare the result with hex text or with another
// channel's record.
QByteArray recordBytes(frmMain &window, int channel)
{
    QByteArray bytes;
    for (int i = 0; i < 16; ++i)
        bytes.append(char(window.document().image().byte(Channels::recordAddress(channel) + i)));
    return bytes;
}

} // namespace

// Every test slot builds its own WindowFixture, so no window, document or language carries over
// from one slot to the next, except the language index, which languageFromSettings and startState
// read back; each _data slot supplies the rows for the slot of the same name.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void menusInOrder();
    void menuItems_data();
    void menuItems();
    void toolbarPositions();
    void menuAndToolbarShareOneAction();
    void startState();
    void typingRightAfterStartUpReachesTheTable();
    void languageSwitch();
    void languageSwitchCommitsTheEdit();
    void commandsCommitTheOpenEdit_data();
    void commandsCommitTheOpenEdit();
    void transferCommandsCheckThePort();
    void signallingWindows();
    void advancedGesture_data();
    void advancedGesture();
    void advancedOpensTheServiceLogin();
    void memoryMapGesture_data();
    void memoryMapGesture();
    void manualItem();
    void channelButtonsAndToolbar();
    void viewItemsAndBars();
    void statusWindowAndComStatus();
    void comPorts();
    void showFirstLeavesTheRestUntilTheWindowIsPainted();
    void languageFromSettings_data();
    void languageFromSettings();
    void aboutBox();
};

// Checks the bar's order first, then each menu, by the objectName of every entry.
void MainWindowTest::menusInOrder()
{
    WindowFixture f;
    QStringList bar;
    for (const QAction *action : f.window().menuBar()->actions())
        bar << action->objectName();
    QCOMPARE(bar, (QStringList{"mnuFile", "mnuEdit", "mnuProgram", "mnuTransfer", "mnuSet", "mnuView", "mnuHelp"}));

    // Each menu bar entry is an action named after its menu; menu() returns the QMenu that the
    // action opens.
    const auto menu = [&f](const char *name) { return f.window().findChild<QAction *>(QLatin1String(name))->menu(); };
    QCOMPARE(itemNames(menu("mnuFile")),
             (QStringList{"mnuFile_New", "mnuFile_Open", "mnuFile_Save", "mnuFile_SaveAs", "-",
                          "mnuFile_ImportChannels", "mnuFile_ExportChannels", "-", "mnuFile_Print",
                          "mnuFile_ExportPdf", "-", "mnuFile_Recent", "mnuFile_Backups", "-", "mnuFile_Exit"}));
    QCOMPARE(itemNames(menu("mnuEdit")),
             (QStringList{"mnuEdit_Undo", "mnuEdit_Redo", "-", "mnuEdit_Copy", "mnuEdit_Paste", "mnuEdit_Clear",
                          "mnuEdit_Delete"}));
    QCOMPARE(itemNames(menu("mnuProgram")), (QStringList{"mnuProgram_Optional", "mnuProgram_Advanced", "-",
                                                        "mnuProgram_Radio", "-", "mnuProgram_Message"}));
    QCOMPARE(itemNames(menu("mnuTransfer")),
             (QStringList{"mnuTransfer_Read", "mnuTransfer_Write", "mnuTransfer_Fleet"}));
    QCOMPARE(itemNames(menu("mnuSet")), (QStringList{"mnuSet_GUI", "mnuSet_SingleClick", "mnuSet_Manual",
                                                    "mnuSet_Verify", "-", "mnuSet_Port", "mnuSet_Lan"}));
    // The port submenu is reached through mnuSet_Port, which is itself one entry of the Setup
    // menu, so nested menus are checked the same way.
    QCOMPARE(itemNames(menu("mnuSet_Port")),
             (QStringList{"mnuSet_COM1", "mnuSet_COM2", "mnuSet_COM3", "mnuSet_COM4", "-", "mnuSet_PortDevice"}));
    QCOMPARE(itemNames(menu("mnuSet_Lan")), (QStringList{"mnuSet_LanE", "mnuSet_LanC"}));
    QCOMPARE(itemNames(menu("mnuView")), (QStringList{"mnuView_Status", "mnuView_Buttons", "mnuView_Columns"}));
    QCOMPARE(itemNames(menu("mnuHelp")), (QStringList{"mnuHelp_Manual", "mnuHelp_About"}));
    // The Edit menu can be found by its own objectName, and it must be the same QMenu the bar's
    // action opens, not a second copy.
    QCOMPARE(f.window().findChild<QMenu *>(QStringLiteral("mnuEdit")), menu("mnuEdit"));
}

// One row per action: its English caption, the string id of its caption in Chinese (0 keeps the
// English text), and its shortcut; an empty shortcut becomes an empty QKeySequence, so the row
// also checks that there is no key.
void MainWindowTest::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::addColumn<int>("captionId"); // 0: the same caption in both languages
    QTest::addColumn<QString>("shortcut");

    // Captions are read as UTF-8 because some contain the ellipsis character; the row is named
    // after the action so a failure names the item.
    const auto row = [](const char *name, const char *english, int id, const char *shortcut = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(english) << id
                            << QString::fromLatin1(shortcut);
    };
    row("mnuFile", "&File", 1000);
    row("mnuFile_New", "&New", 1001, "Ctrl+N");
    row("mnuFile_Open", "&Open", 1002, "Ctrl+O");
    row("mnuFile_Save", "&Save", 1003, "Ctrl+S");
    row("mnuFile_SaveAs", "Save &As", 1004, "Ctrl+A");
    row("mnuFile_ImportChannels", "&Import Channels\u2026", 9250);
    row("mnuFile_ExportChannels", "&Export Channels\u2026", 9251);
    row("mnuFile_Exit", "E&xit", 1006, "Ctrl+X");
    row("mnuEdit", "&Edit", 1009);
    row("mnuEdit_Copy", "Copy", 1037, "Ctrl+C");
    row("mnuEdit_Paste", "Paste", 1038, "Ctrl+V");
    row("mnuEdit_Clear", "Clear", 1039, "Ctrl+D");
    row("mnuEdit_Delete", "&Delete", 1065);
    row("mnuProgram", "&Program", 1015);
    row("mnuProgram_Optional", "&Optional Features", 1010);
    row("mnuProgram_Advanced", "&Advanced", 1054);
    row("mnuProgram_Radio", "&RADIO", 1033);
    row("mnuProgram_Message", "Embedded &Message", 1014);
    row("mnuTransfer", "&Transfer", 1057);
    row("mnuTransfer_Read", "&Read from Radio", 1016, "Ctrl+R");
    row("mnuTransfer_Write", "&Write to Radio", 1017, "Ctrl+W");
    row("mnuSet", "&Setup", 1021);
    row("mnuSet_GUI", "&Use Alternate GUI", 1058);
    row("mnuSet_SingleClick", "&Single-Click Edit", 1059);
    row("mnuSet_Manual", "&Manual", 1060);
    row("mnuSet_Port", "&Communication Port", 1022);
    // COM items use id 0: their captions are the same in both languages, so the compare after the
    // switch expects the English text again.
    row("mnuSet_COM1", "COM1", 0);
    row("mnuSet_COM4", "COM4", 0);
    row("mnuSet_Lan", "&Language Setup", 1023);
    row("mnuSet_LanE", "&English", 1035);
    row("mnuSet_LanC", "&Chinese", 1036);
    row("mnuView", "&View", 1061);
    row("mnuView_Status", "&Status Window", 1063);
    row("mnuView_Buttons", "&Buttons", 1062);
    row("mnuView_Columns", "&Visible Columns...", 1064);
    row("mnuHelp", "&Help", 1024);
    row("mnuHelp_About", "&About...", 1026);
    row("mnuHelp_Manual", "&Manual", 9324);
    row("mnuFile_Print", "&Print...", 9325, "Ctrl+P");
    row("mnuFile_ExportPdf", "Export P&DF...", 9326);
    row("mnuFile_Recent", "Recent &Files", 9321);
    row("mnuFile_Backups", "&Backups...", 9320);
    row("mnuSet_Verify", "&Verify After Write", 9323);
    row("mnuSet_PortDevice", "Choose &Device...", 9327);
}

// The caption and the shortcut are checked in English; then, after switching to Chinese, only the
// caption is checked again.
void MainWindowTest::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, english);
    QFETCH(int, captionId);
    QFETCH(QString, shortcut);
    WindowFixture f;
    QAction *item = f.window().findChild<QAction *>(name);
    QVERIFY(item);
    QCOMPARE(item->text(), english);
    QCOMPARE(item->shortcut(), QKeySequence(shortcut));
    f.window().switchLanguage(kChinese);
    QCOMPARE(item->text(), captionId ? zh(captionId) : english);
    // For the File menu the caption is also held to a literal, so this row does not only compare
    // the window with the same table it was built from.
    if (captionId == 1000)
        QCOMPARE(item->text(), QStringLiteral("文件(&F)"));
}

// Walks the toolbar's actions in order; each button's key is the objectName of the widget Qt made
// for that action, and the tool button found by that key must have that action as its default, so
// one key leads to both the widget and the command.
void MainWindowTest::toolbarPositions()
{
    WindowFixture f;
    QStringList keys, tips;
    for (QAction *action : f.window().findChild<MainToolBar *>(QStringLiteral("tlbActions"))->actions()) {
        // Each button widget carries its key; the action behind it is found by the same key.
        const QString key = action->isSeparator() ? QStringLiteral("-")
                                                  : f.window()
                                                        .findChild<MainToolBar *>(QStringLiteral("tlbActions"))
                                                        ->widgetForAction(action)
                                                        ->objectName();
        keys << key;
        if (!action->isSeparator()) {
            tips << action->toolTip();
            QCOMPARE(f.window().findChild<QToolButton *>(key)->defaultAction(), action);
        }
    }
    // Thirteen buttons in four groups split by separators; the separators count as entries here
    // but not in the tooltip list below.
    QCOMPARE(keys, (QStringList{"New", "Open", "Save", "-", "Copy", "Paste", "Clear", "-", "MoveUp", "MoveDown",
                                "Insert", "Delete", "-", "Read", "Write", "-", "About"}));
    // English tooltips mostly repeat the key; MoveUp, MoveDown and About have their own texts.
    QCOMPARE(tips, (QStringList{"New", "Open", "Save", "Copy", "Paste", "Clear", "CH-Up", "CH-Down", "Insert",
                                "Delete", "Read", "Write", "About Quillon"}));
    QCOMPARE(f.window().findChild<MainToolBar *>(QStringLiteral("tlbActions"))->objectName(),
             QStringLiteral("tlbActions"));

    // After the switch, tooltips come from the string table: two of them are held to literals and
    // Delete is held to its string id.
    f.window().switchLanguage(kChinese);
    QCOMPARE(f.window().findChild<QToolButton *>(QStringLiteral("Read"))->defaultAction()->toolTip(),
             QStringLiteral("读取"));
    QCOMPARE(f.window().findChild<QToolButton *>(QStringLiteral("Delete"))->defaultAction()->toolTip(), zh(1714));
    QCOMPARE(f.window().findChild<QToolButton *>(QStringLiteral("About"))->defaultAction()->toolTip(),
             QStringLiteral("关于Quillon"));
}

// A command on menu and toolbar is one action: one trigger runs it once, and enabling it from
// either side changes both places. The toolbar's own commands keep their key as objectName.
void MainWindowTest::menuAndToolbarShareOneAction()
{
    WindowFixture f;
    frmMain &w = f.window();
    const std::pair<const char *, const char *> shared[] = {
        {"New", "mnuFile_New"},        {"Open", "mnuFile_Open"},           {"Save", "mnuFile_Save"},
        {"Copy", "mnuEdit_Copy"},      {"Paste", "mnuEdit_Paste"},         {"Clear", "mnuEdit_Clear"},
        {"Read", "mnuTransfer_Read"}, {"Write", "mnuTransfer_Write"},     {"About", "mnuHelp_About"}};
    // For each shared command, the toolbar button's default action is the menu's QAction itself,
    // which keeps its menu objectName and shows no icon in the menu.
    for (const auto &[key, item] : shared) {
        QAction *action = w.findChild<QAction *>(QLatin1String(item));
        QCOMPARE(w.findChild<QToolButton *>(QLatin1String(key))->defaultAction(), action);
        QCOMPARE(action->objectName(), QLatin1String(item));
        QVERIFY(!action->isIconVisibleInMenu());
    }
    // Commands that exist only on the toolbar have actions named by their key.
    for (const char *key : {"MoveUp", "MoveDown", "Insert", "Delete"})
        QCOMPARE(w.findChild<QToolButton *>(QLatin1String(key))->defaultAction()->objectName(), QLatin1String(key));
    // The Edit menu's Delete does nothing; the toolbar's Delete deletes a channel.
    QVERIFY(w.findChild<QToolButton *>(QStringLiteral("Delete"))->defaultAction() !=
            w.findChild<QAction *>(QStringLiteral("mnuEdit_Delete")));
    QCOMPARE(w.findChild<QAction *>(QStringLiteral("mnuFile_New"))->text(), QStringLiteral("&New"));
    QCOMPARE(w.findChild<QToolButton *>(QStringLiteral("New"))->defaultAction()->toolTip(), QStringLiteral("New"));

    // Paste starts disabled; enabling the shared action is enough to enable its toolbar widget,
    // since both read the same action.
    QAction *paste = w.findChild<QAction *>(QStringLiteral("mnuEdit_Paste"));
    QWidget *pasteButton = w.findChild<MainToolBar *>(QStringLiteral("tlbActions"))->widgetForAction(paste);
    QVERIFY(!pasteButton->isEnabled());
    paste->setEnabled(true);
    QVERIFY(pasteButton->isEnabled());

    // Copy once: the clipboard is filled once (Copy is wired once, not once per place).
    f.programChannels(1, 2);
    // Watches the row commands' channelCopied signal: if Copy were connected once for the menu and
    // once for the toolbar, one trigger would give a count of 2.
    QSignalSpy copied(w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->rowCommands(), &ChannelRowCommands::channelCopied);
    w.findChild<QToolButton *>(QStringLiteral("Copy"))->defaultAction()->trigger();
    QCOMPARE(copied.count(), 1);
}

// A fresh window that is never shown: this checks the state built by the constructor alone.
void MainWindowTest::startState()
{
    WindowFixture f;
    frmMain &w = f.window();
    QCOMPARE(LanguageIndex(), int(kEnglish));
    QVERIFY(w.findChild<QAction *>(QStringLiteral("mnuSet_LanE"))->isChecked());
    QVERIFY(!w.findChild<QAction *>(QStringLiteral("mnuSet_LanC"))->isChecked());
    // Advanced stays hidden until the status bar gesture tested in advancedGesture shows it.
    QVERIFY(!w.findChild<QAction *>(QStringLiteral("mnuProgram_Advanced"))->isVisible());
    QVERIFY(!w.findChild<QAction *>(QStringLiteral("mnuEdit_Paste"))->isEnabled());
    QVERIFY(!w.findChild<QToolButton *>(QStringLiteral("Paste"))->defaultAction()->isEnabled());
    QVERIFY(w.findChild<QAction *>(QStringLiteral("mnuSet_SingleClick"))->isChecked());
    QVERIFY(w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->singleClickEditing());
    QVERIFY(w.findChild<QAction *>(QStringLiteral("mnuView_Status"))->isChecked());
    QVERIFY(w.findChild<QAction *>(QStringLiteral("mnuView_Buttons"))->isChecked());
    // The Manual check mark mirrors bit 4 of byte 0x831 in the image, whatever the default image
    // holds there, so the test reads that bit rather than assuming a value.
    QCOMPARE(w.findChild<QAction *>(QStringLiteral("mnuSet_Manual"))->isChecked(), w.document().image().bit(0x831, 4));
    QCOMPARE(w.findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->commPortNumber(), 1);
    // No port exists: every COM item is disabled and COM1 is still the one checked.
    for (int com = 1; com <= 4; ++com) {
        QAction *item = w.findChild<QAction *>(QStringLiteral("mnuSet_COM%1").arg(com));
        QVERIFY(!item->isEnabled());
        // A COM item can stay checked while disabled: the choice of port is kept even though no
        // port is there.
        QCOMPARE(item->isChecked(), com == 1);
    }
    QVERIFY(w.statusLog().isEmpty());
    QVERIFY(w.findChild<QPlainTextEdit *>(QStringLiteral("TxtStatus"))->isReadOnly());
    QCOMPARE(w.findChild<QPlainTextEdit *>(QStringLiteral("TxtStatus"))->objectName(), QStringLiteral("TxtStatus"));
    QCOMPARE(w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->currentChannel(), 1);
    QCOMPARE(w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->currentColumn(), 1);
    // The application folder must end in '/', and the help file path is built inside it, ending in
    // a fixed file name.
    QCOMPARE(w.findChild<MainHelp *>(QStringLiteral("MainHelp"))->applicationFolder().right(1), QStringLiteral("/"));
    QVERIFY(
        w.findChild<MainHelp *>(QStringLiteral("MainHelp"))->helpFilePath().endsWith(QStringLiteral("/Halvex_e.chm")));

    // Three quarters of the screen wide; bars at 2000 and 6000 twips.
    const QRect screen = w.screen()->availableGeometry();
    // Integer arithmetic: on an available area 1366 pixels wide the window is 1366 * 3 / 4 = 1024
    // pixels wide, with the fraction dropped.
    QCOMPARE(w.width(), screen.width() * 3 / 4);
    // Bar positions are compared after WorkArea::twipsToPixels, so the check holds on screens of
    // any resolution.
    QCOMPARE(w.findChild<WorkArea *>(QStringLiteral("WorkArea"))->layoutState().barX(),
             WorkArea::twipsToPixels(&w, 2000));
    QCOMPARE(w.findChild<WorkArea *>(QStringLiteral("WorkArea"))->layoutState().barY(),
             WorkArea::twipsToPixels(&w, 6000));
}

// Start-up ends on row 1, RX Freq, with the focus on the table (not on a channel button).
void MainWindowTest::typingRightAfterStartUpReachesTheTable()
{
    WindowFixture f;
    f.window().show();
    // The window must be active, not just exposed, so that keys sent to the focus widget reach the
    // grid.
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget *>(f.window().findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))));
    // Each key goes to whatever has the focus at that moment, as typing would; the first digit is
    // what starts the edit.
    for (QChar key : QStringLiteral("146.525"))
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return commits the edit; RX Freq shows five decimals, and TX Freq in column 2 takes the same
    // value.
    QCOMPARE(f.cell(1, 1), QStringLiteral("146.52500"));
    QCOMPARE(f.cell(1, 2), QStringLiteral("146.52500"));
}

void MainWindowTest::languageSwitch()
{
    WindowFixture f;
    // 128 channels are programmed and a snapshot is taken, so isModified after the switch shows
    // whether the switch itself wrote anything.
    f.programChannels(1, 128);
    f.window().document().takeSnapshot();
    const MemoryImage::Bytes before = f.window().document().image().bytes();
    QCOMPARE(f.cell(2, 5), QStringLiteral("High"));
    QCOMPARE(f.cell(1, 5), QStringLiteral("Low"));

    f.window().findChild<QAction *>(QStringLiteral("mnuSet_LanC"))->trigger();
    QCOMPARE(LanguageIndex(), int(kChinese));
    QVERIFY(f.window().findChild<QAction *>(QStringLiteral("mnuSet_LanC"))->isChecked());
    QVERIFY(!f.window().findChild<QAction *>(QStringLiteral("mnuSet_LanE"))->isChecked());
    // Header 5 comes from the string table; header 10 keeps the same text in both languages.
    QCOMPARE(f.header(5), zh(1213));
    QCOMPARE(f.header(10), QStringLiteral("PTT ID"));
    QCOMPARE(f.cell(2, 5), QStringLiteral("高"));
    // Channel 128 is checked as well as the first rows, so the whole table must be rebuilt, not
    // just the visible part.
    QCOMPARE(f.cell(128, 5), QStringLiteral("高"));
    QCOMPARE(f.cell(1, 5), QStringLiteral("低"));
    QCOMPARE(f.cell(1, 3), QStringLiteral("无"));
    QCOMPARE(f.cell(1, 14), QStringLiteral(">>"));
    // Frequencies carry no language: only texts such as power levels and column headers change.
    QCOMPARE(f.cell(1, 1), QStringLiteral("146.00000"));
    QCOMPARE(f.window().findChild<ChannelButtonPane *>(QStringLiteral("PicButtons"))->button(0)->text(), zh(1711));
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Quillon[ File Name: Untitled]"));
    // The image bytes are equal and unmodified: switching the language changes the display only.
    QVERIFY(f.window().document().image().bytes() == before);
    QVERIFY(!f.window().document().image().isModified());

    // Back to English: the header, the cells and the channel button captions all return.
    f.window().findChild<QAction *>(QStringLiteral("mnuSet_LanE"))->trigger();
    QCOMPARE(f.header(5), QStringLiteral("TX Power"));
    QCOMPARE(f.cell(2, 5), QStringLiteral("High"));
    QCOMPARE(f.window().findChild<ChannelButtonPane *>(QStringLiteral("PicButtons"))->button(4)->text(),
             QStringLiteral("Clear"));
    QVERIFY(f.window().document().image().bytes() == before);
}

void MainWindowTest::languageSwitchCommitsTheEdit()
{
    WindowFixture f;
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    ChannelGrid *grid = f.window().findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"));
    // Row 3, RX Freq: the key 1 starts the editor named txtMemChannel, and the rest of the
    // frequency goes into that editor, so "146.525" is open and not yet committed.
    grid->setCurrentCell(3, 1);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_1);
    QVERIFY(grid->isEditing());
    auto *editor = grid->findChild<QLineEdit *>(QStringLiteral("txtMemChannel"));
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("46.525"));

    f.window().findChild<QAction *>(QStringLiteral("mnuSet_LanC"))->trigger();
    // The switch must close the editor and write its text into the image before it rebuilds the
    // table; otherwise the typed value would be lost with the old cells.
    QVERIFY(!grid->isEditing());
    // The whole 16-byte record is compared, not only the frequency field, so every byte the commit
    // writes is checked.
    QCOMPARE(recordBytes(f.window(), 3).toHex(' '), QByteArray("14 65 25 00 14 65 25 00 ff ff ff ff 04 00 46 00"));
    QCOMPARE(f.cell(3, 1), QStringLiteral("146.52500"));
    // The new channel shows the same Chinese power text that languageSwitch expects for a
    // high-power channel.
    QCOMPARE(f.cell(3, 5), QStringLiteral("高"));
}

// Rows name a menu action by objectName, or a toolbar button by its key after the "tb:" prefix.
void MainWindowTest::commandsCommitTheOpenEdit_data()
{
    // Items whose own work comes later still commit the open edit first.
    QTest::addColumn<QString>("item");
    QTest::newRow("menu Read from Radio") << "mnuTransfer_Read";
    QTest::newRow("menu Optional Features") << "mnuProgram_Optional";
    QTest::newRow("menu Edit Delete") << "mnuEdit_Delete";
    QTest::newRow("menu Save (dialog cancelled)") << "mnuFile_Save";
    QTest::newRow("menu Visible Columns") << "mnuView_Columns";
    QTest::newRow("toolbar Write") << "tb:Write";
    QTest::newRow("toolbar Copy") << "tb:Copy";
}

void MainWindowTest::commandsCommitTheOpenEdit()
{
    QFETCH(QString, item);
    ScriptedPrompter prompter;
    WindowFixture f;
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    ChannelGrid *grid = f.window().findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"));
    grid->setCurrentCell(5, 1);
    // Row 5, RX Freq: the 4 opens the editor and "40.5" follows, giving "440.5" in the editor.
    QTest::keyClick(grid, Qt::Key_4);
    QVERIFY(grid->isEditing());
    QTest::keyClicks(grid->findChild<QLineEdit *>(QStringLiteral("txtMemChannel")), QStringLiteral("40.5"));

    // For "tb:" rows, mid(3) drops the prefix and the command is the button's default action, so
    // toolbar and menu paths are both covered.
    QAction *action = item.startsWith(QLatin1String("tb:"))
                          ? f.window().findChild<QToolButton *>(item.mid(3))->defaultAction()
                          : f.window().findChild<QAction *>(item);
    QVERIFY(action);
    // A command that opens a modal window: close it again at once.
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    action->trigger();
    // Once trigger returns, whatever the command did, the edit is closed and the image holds
    // 440.50000 for row 5.
    QVERIFY(!grid->isEditing());
    QCOMPARE(f.cell(5, 1), QStringLiteral("440.50000"));
}

void MainWindowTest::transferCommandsCheckThePort()
{
    // COM1 maps to a device that does not exist: Read asks first, Write checks the port first; both
    // stop at the port check with string 1600 and the system's reason; the image stays as it was.
    for (const auto &[key, questions] : {std::pair{"mnuTransfer_Read", 2}, std::pair{"mnuTransfer_Write", 1}}) {
        ScriptedPrompter prompter;
        // Two Ok answers cover Read's two prompts, its question first and then the port failure;
        // Write uses only one.
        prompter.answers = {Answer::Ok, Answer::Ok};
        WindowFixture f;
        const auto before = f.window().document().image().bytes();
        f.window().findChild<QAction *>(QLatin1String(key))->trigger();
        QCOMPARE(prompter.questions.size(), std::size_t(questions));
        QVERIFY(prompter.questions.back().text.startsWith(QStringLiteral("Cannot Open Communication Port.")));
        // The image is unchanged and the menu bar enabled again: the failed check leaves the
        // window as it found it.
        QVERIFY(f.window().document().image().bytes() == before);
        QVERIFY(f.window().menuBar()->isEnabled());
    }
}

void MainWindowTest::signallingWindows()
{
    WindowFixture f;
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    QAction *manual = f.window().findChild<QAction *>(QStringLiteral("mnuSet_Manual"));
    QVERIFY(manual->isChecked()); // bit 4 of 0x831 in a new document

    // Optional Features: clear Manual on its page and Save; the Settings menu follows.
    QString opened;
    // The lambda runs inside the modal window's loop; it records the objectName even when no
    // window is found, so the compare below fails instead of the lambda dereferencing null.
    QTimer::singleShot(0, [&opened] {
        QWidget *window = QApplication::activeModalWidget();
        opened = window ? window->objectName() : QString();
        if (!window)
            return;
        window->findChild<QCheckBox *>(QStringLiteral("ChkManual"))->setChecked(false);
        // CmdOps0 stores the page's choices into the image; closing the window afterwards only
        // dismisses it.
        window->findChild<QPushButton *>(QStringLiteral("CmdOps0"))->click();
        window->close();
    });
    f.window().findChild<QAction *>(QStringLiteral("mnuProgram_Optional"))->trigger();
    QCOMPARE(opened, QStringLiteral("FrmOpSign"));
    // 0x10 is 1 << 4, the same bit 4 that mnuSet_Manual follows, so the cleared check box must
    // clear the menu's check mark too.
    QCOMPARE(f.window().document().image().byte(0x831) & 0x10, 0);
    QVERIFY(!manual->isChecked());

    // Embedded Message opens its own window; closing it writes nothing.
    const auto before = f.window().document().image().bytes();
    QTimer::singleShot(0, [&opened] {
        QWidget *window = QApplication::activeModalWidget();
        opened = window ? window->objectName() : QString();
        if (window)
            window->close();
    });
    f.window().findChild<QAction *>(QStringLiteral("mnuProgram_Message"))->trigger();
    // Only that some modal window opened is checked here; the unchanged bytes show that closing it
    // wrote nothing.
    QVERIFY(!opened.isEmpty());
    QVERIFY(f.window().document().image().bytes() == before);
}

// Only the left button with Ctrl and Alt, and no Shift, toggles: adding Shift, dropping one
// modifier or using the right button must all do nothing.
void MainWindowTest::advancedGesture_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("Ctrl+Alt left") << int(Qt::LeftButton) << int(Qt::ControlModifier | Qt::AltModifier) << true;
    QTest::newRow("with Shift") << int(Qt::LeftButton)
                                << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << false;
    QTest::newRow("Ctrl only") << int(Qt::LeftButton) << int(Qt::ControlModifier) << false;
    QTest::newRow("Alt only") << int(Qt::LeftButton) << int(Qt::AltModifier) << false;
    QTest::newRow("right button") << int(Qt::RightButton) << int(Qt::ControlModifier | Qt::AltModifier) << false;
}

void MainWindowTest::advancedGesture()
{
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(bool, toggles);
    WindowFixture f;
    MainStatusBar *bar = f.window().findChild<MainStatusBar *>(QStringLiteral("staDateTime"));
    // On the bar itself, then on one of its panels.
    for (QWidget *target : {static_cast<QWidget *>(bar), static_cast<QWidget *>(bar->findChild<QLabel *>("Time"))}) {
        QVERIFY(target);
        const bool before = f.window().findChild<QAction *>(QStringLiteral("mnuProgram_Advanced"))->isVisible();
        QTest::mousePress(target, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), QPoint(3, 3));
        QTest::mouseRelease(target, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), QPoint(3, 3));
        QCOMPARE(f.window().findChild<QAction *>(QStringLiteral("mnuProgram_Advanced"))->isVisible(),
                 toggles ? !before : before);
    }
    // A toggling row flips the item twice, from hidden to shown and back; any other row never
    // shows it; so every row ends hidden.
    QVERIFY(!f.window()
                 .findChild<QAction *>(QStringLiteral("mnuProgram_Advanced"))
                 ->isVisible()); // twice toggled, or never
}

// Program > Advanced: locked without a service password; with one, the login over the blocked
// main window, and Cancel there opens nothing.
void MainWindowTest::advancedOpensTheServiceLogin()
{
    WindowFixture f;
    // The item is made visible directly, so this test does not depend on the gesture.
    f.window().findChild<QAction *>(QStringLiteral("mnuProgram_Advanced"))->setVisible(true);
    const MemoryImage::Bytes before = f.window().document().image().bytes();
    ScriptedPrompter prompter;
    f.window().findChild<QAction *>(QStringLiteral("mnuProgram_Advanced"))->trigger();
    QCOMPARE(prompter.questions.size(), std::size_t(1));
    // With no service password stored the command is refused with one message naming the
    // command-line tool to set one.
    QVERIFY(prompter.questions[0].text.contains(QStringLiteral("quillon-cli service-password")));

    // Writing the password record into the window's own settings file makes the next trigger reach
    // the login window.
    SettingsStore(f.settingsFile())
        .setValue(ServicePassword::kValueName, ServicePassword::makeRecord(QStringLiteral("135790"), 1000));
    QString modalName;
    bool parentBlocked = false;
    // The 50 ms delay gives the login window time to open; a failed QVERIFY inside the lambda only
    // leaves the lambda, so the empty modalName then fails the compare below.
    QTimer::singleShot(50, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        modalName = modal->objectName();
        parentBlocked = modal->parentWidget() == &f.window() && modal->isModal();
        modal->findChild<QPushButton *>(QStringLiteral("CmdCancel"))->click();
    });
    f.window().findChild<QAction *>(QStringLiteral("mnuProgram_Advanced"))->trigger();
    QCOMPARE(modalName, QStringLiteral("frmLogin"));
    QVERIFY(parentBlocked);
    // Still one question: Cancel at the login adds no prompt and changes no byte of the image.
    QCOMPARE(prompter.questions.size(), std::size_t(1));
    QCOMPARE(f.window().document().image().bytes(), before);
}

void MainWindowTest::memoryMapGesture_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("requests");
    // Two requests because the gesture is made once on the toolbar and once on a button, and each
    // must count.
    QTest::newRow("Shift+Ctrl+Alt") << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 2;
    QTest::newRow("Ctrl+Alt") << int(Qt::ControlModifier | Qt::AltModifier) << 0;
    QTest::newRow("none") << 0 << 0;
}

void MainWindowTest::memoryMapGesture()
{
    QFETCH(int, modifiers);
    QFETCH(int, requests);
    WindowFixture f;
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    QSignalSpy spy(&f.window(), &frmMain::memoryMapRequested);
    // Each request opens the memory map modally: close it as soon as it is up.
    int opened = 0;
    // Each request opens the memory map modally and blocks inside mouseRelease; this 5 ms poll
    // runs inside that loop, checks its name, counts it and rejects it, so the test can go on.
    QTimer closer;
    closer.setInterval(5);
    connect(&closer, &QTimer::timeout, [&opened] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            QCOMPARE(dialog->objectName(), QStringLiteral("frmMemoryMap"));
            ++opened;
            dialog->reject();
        }
    });
    closer.start();
    MainToolBar *bar = f.window().findChild<MainToolBar *>(QStringLiteral("tlbActions"));
    // The Save button is reached through widgetForAction, the same path the toolbar itself uses
    // for its widgets.
    QWidget *button =
        bar->widgetForAction(f.window().findChild<QToolButton *>(QStringLiteral("Save"))->defaultAction());
    for (QWidget *target : {static_cast<QWidget *>(bar), button}) {
        // The bar is hit 3 pixels from its right end; the button 3 pixels in from its top left
        // corner.
        const QPoint at = target == bar ? QPoint(bar->width() - 3, 3) : QPoint(3, 3);
        QTest::mousePress(target, Qt::RightButton, Qt::KeyboardModifiers(modifiers), at);
        QTest::mouseRelease(target, Qt::RightButton, Qt::KeyboardModifiers(modifiers), at);
    }
    QCOMPARE(spy.count(), requests);
    QCOMPARE(opened, requests);
}

void MainWindowTest::manualItem()
{
    WindowFixture f;
    QAction *manual = f.window().findChild<QAction *>(QStringLiteral("mnuSet_Manual"));
    // The setup image is the document's own image, changed here directly, not through the menu.
    MemoryImage &image = test::SetUpImage(f.window().document());
    // The check mark follows the image, whoever writes it.
    for (const bool on : {false, true}) {
        image.setBit(0x831, 4, on);
        QCOMPARE(manual->isChecked(), on);
    }
    // All bits set and a snapshot taken, so any later change shows in isModified and any stray bit
    // change shows in the byte.
    image.setByte(0x831, 0xFF);
    image.takeSnapshot();
    manual->trigger();
    QVERIFY(!manual->isChecked());
    // 0xFF with bit 4 (0x10) cleared gives 0xFF - 0x10 = 0xEF.
    QCOMPARE(image.byte(0x831), 0xEF); // only bit 4 changes
    QVERIFY(image.isModified());
    manual->trigger();
    QVERIFY(manual->isChecked());
    QCOMPARE(image.byte(0x831), 0xFF);
}

void MainWindowTest::channelButtonsAndToolbar()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    // The six channels step by 0.0125 MHz: channel 4 is 146.0375 and channel 5 is 146.0500.
    f.programChannels(1, 6); // 146.000, 146.0125, ... one apart
    ChannelGrid *grid = f.window().findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"));

    grid->setCurrentCell(5, 3);
    // CH-Up on channel 5 swaps it with channel 4: row 4 now shows 146.05000, row 5 shows
    // 146.03750, and the selection moves with the channel to row 4.
    f.window().findChild<ChannelButtonPane *>(QStringLiteral("PicButtons"))->button(0)->click(); // CH-Up
    QCOMPARE(f.cell(4, 1), QStringLiteral("146.05000"));
    QCOMPARE(f.cell(5, 1), QStringLiteral("146.03750"));
    QCOMPARE(grid->currentChannel(), 4);

    // CH-Down swaps them back, and the selection follows to row 5.
    f.window().findChild<ChannelButtonPane *>(QStringLiteral("PicButtons"))->button(1)->click(); // CH-Down
    QCOMPARE(f.cell(5, 1), QStringLiteral("146.05000"));
    QCOMPARE(grid->currentChannel(), 5);

    // Delete on row 5 removes that channel: channel 6 (146.0625) moves up to row 5 and row 6 is
    // left empty.
    f.window().findChild<QToolButton *>(QStringLiteral("Delete"))->defaultAction()->trigger();
    QCOMPARE(f.window().findChild<QToolButton *>(QStringLiteral("Delete"))->defaultAction()->toolTip(),
             QStringLiteral("Delete"));
    QCOMPARE(f.cell(5, 1), QStringLiteral("146.06250"));
    QCOMPARE(f.cell(6, 1), QString());

    // Insert at row 5 shifts the rest down by one, so row 6 gets 146.06250 back; channel 128 is
    // empty, so nothing falls off the end and no prompt appears.
    f.window()
        .findChild<ChannelButtonPane *>(QStringLiteral("PicButtons"))
        ->button(2)
        ->click(); // Insert (channel 128 is empty: no question)
    QCOMPARE(f.cell(5, 1), QString());
    QCOMPARE(f.cell(6, 1), QStringLiteral("146.06250"));
    QVERIFY(prompter.questions.empty());

    grid->setCurrentCell(6, 1);
    f.window().findChild<QToolButton *>(QStringLiteral("Clear"))->defaultAction()->trigger();
    QCOMPARE(f.cell(6, 1), QString());
    grid->setCurrentCell(1, 1);
    f.window().findChild<ChannelButtonPane *>(QStringLiteral("PicButtons"))->button(4)->click(); // Clear
    QCOMPARE(f.cell(1, 1), QString());
    // Clear also resets channel 1's name, whose first byte becomes 0xFF.
    QCOMPARE(f.window().document().image().byte(Channels::nameAddress(1)), 0xFF);

    // Copy enables Paste; Paste copies the channel.
    grid->setCurrentCell(2, 1);
    // Copy on channel 2 enables Paste in both places, since they share one action.
    f.window().findChild<QToolButton *>(QStringLiteral("Copy"))->defaultAction()->trigger();
    QVERIFY(f.window().findChild<QToolButton *>(QStringLiteral("Paste"))->defaultAction()->isEnabled());
    QVERIFY(f.window().findChild<QAction *>(QStringLiteral("mnuEdit_Paste"))->isEnabled());
    grid->setCurrentCell(100, 1);
    f.window().findChild<QAction *>(QStringLiteral("mnuEdit_Paste"))->trigger();
    // Pasting at channel 100 gives the same 16-byte record as channel 2.
    QCOMPARE(recordBytes(f.window(), 100), recordBytes(f.window(), 2));
}

void MainWindowTest::viewItemsAndBars()
{
    WindowFixture f;
    frmMain &w = f.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    WorkArea *area = w.findChild<WorkArea *>(QStringLiteral("WorkArea"));
    // The splitter bar's thickness and the work area's first size, which later positions are
    // measured from.
    const int bar = area->layoutState().bar();
    const QSize size = area->size();

    w.findChild<QAction *>(QStringLiteral("mnuView_Buttons"))->trigger();
    QVERIFY(!w.findChild<QAction *>(QStringLiteral("mnuView_Buttons"))->isChecked());
    // With Buttons off the pane is hidden and the grid starts at x = 0, the bar pushed to the left
    // edge.
    QVERIFY(!w.findChild<ChannelButtonPane *>(QStringLiteral("PicButtons"))->isVisible());
    QCOMPARE(w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->geometry().left(), 0);

    // The bar, pushed to the left edge, is dragged right and brings the button pane back.
    SplitterBar *vertical = area->verticalBar();
    QCOMPARE(vertical->geometry().left(), 0);
    // The press at x = 1 and the move to x = 91 are a 90-pixel drag: barX becomes 90, the pane is
    // 90 wide and the grid starts after the bar at 90 + bar.
    QTest::mousePress(vertical, Qt::LeftButton, {}, QPoint(1, 50));
    QTest::mouseMove(vertical, QPoint(91, 50));
    QTest::mouseRelease(vertical, Qt::LeftButton, {}, QPoint(1, 50));
    QCOMPARE(area->layoutState().barX(), 90);
    QVERIFY(w.findChild<ChannelButtonPane *>(QStringLiteral("PicButtons"))->isVisible());
    QCOMPARE(w.findChild<ChannelButtonPane *>(QStringLiteral("PicButtons"))->width(), 90);
    QCOMPARE(w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->geometry().left(), 90 + bar);

    w.findChild<QAction *>(QStringLiteral("mnuView_Buttons"))->trigger();
    // Buttons switched back on puts the bar at a sixth of the width, e.g. 1200 / 6 = 200, not
    // where it was dragged.
    QCOMPARE(area->layoutState().barX(), size.width() / 6);

    w.findChild<QAction *>(QStringLiteral("mnuView_Status"))->trigger();
    QVERIFY(!w.findChild<QPlainTextEdit *>(QStringLiteral("TxtStatus"))->isVisible());
    // With the status window hidden the grid takes the whole height.
    QCOMPARE(w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->height(), size.height());
    w.findChild<QAction *>(QStringLiteral("mnuView_Status"))->trigger();
    QVERIFY(w.findChild<QPlainTextEdit *>(QStringLiteral("TxtStatus"))->isVisible());
    // Shown again, the bar returns to three quarters of the height, e.g. 800 * 3 / 4 = 600, and
    // the status window starts at 600 + bar.
    QCOMPARE(area->layoutState().barY(), size.height() * 3 / 4);
    QCOMPARE(w.findChild<QPlainTextEdit *>(QStringLiteral("TxtStatus"))->geometry().top(), size.height() * 3 / 4 + bar);

    // Resizing keeps the bars where they are.
    w.resize(w.width() + 100, w.height() + 80);
    // QTRY waits until the resize is applied; barY stays where it was, so the status window takes
    // the 80 extra pixels: height - 600 - bar.
    QTRY_COMPARE(area->size(), size + QSize(100, 80));
    QCOMPARE(area->layoutState().barY(), size.height() * 3 / 4);
    QCOMPARE(w.findChild<QPlainTextEdit *>(QStringLiteral("TxtStatus"))->height(),
             area->height() - size.height() * 3 / 4 - bar);
}

void MainWindowTest::statusWindowAndComStatus()
{
    WindowFixture f;
    f.window().appendStatusLog(QStringLiteral("Opening Port...\r\n"));
    f.window().appendStatusLog(QStringLiteral("Complete.\r\n"));
    // The log keeps the "\r\n" endings as appended, while the text edit shows plain lines ending
    // in "\n".
    QCOMPARE(f.window().statusLog(), QStringLiteral("Opening Port...\r\nComplete.\r\n"));
    QCOMPARE(f.window().findChild<QPlainTextEdit *>(QStringLiteral("TxtStatus"))->toPlainText(),
             QStringLiteral("Opening Port...\nComplete.\n"));
    f.window().findChild<MainStatusBar *>(QStringLiteral("staDateTime"))->setComStatus(QStringLiteral("COM1 19200"));
    QCOMPARE(f.window().findChild<MainStatusBar *>(QStringLiteral("staDateTime"))->comStatus(),
             QStringLiteral("COM1 19200"));
    // The date and time panels are only checked for having text, so the test does not depend on
    // the clock.
    QVERIFY(!f.window().findChild<MainStatusBar *>(QStringLiteral("staDateTime"))->dateText().isEmpty());
    QVERIFY(!f.window().findChild<MainStatusBar *>(QStringLiteral("staDateTime"))->timeText().isEmpty());
}

void MainWindowTest::comPorts()
{
    // A pseudo-terminal stands in for a serial port: ptsname gives the path of its other side,
    // which becomes COM3's device, and O_NOCTTY keeps it from becoming the process's controlling
    // terminal.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(master >= 0);
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    const QString pty = QString::fromLocal8Bit(ptsname(master));

    QTemporaryDir dir;
    StartupOptions options = WindowFixture::options(dir.filePath(QStringLiteral("q.ini")));
    options.portDevices[3] = pty;
    frmMain window(options);
    for (int com = 1; com <= 4; ++com)
        QCOMPARE(window.findChild<QAction *>(QStringLiteral("mnuSet_COM%1").arg(com))->isEnabled(), com == 3);
    QCOMPARE(window.findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->portDevice(3), pty);
    // COM1 keeps the device the fixture's options gave it.
    QCOMPARE(window.findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->portDevice(1),
             options.portDevices[1]);

    window.findChild<QAction *>(QStringLiteral("mnuSet_COM3"))->trigger();
    QCOMPARE(window.findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->commPortNumber(), 3);
    window.findChild<QAction *>(QStringLiteral("mnuSet_COM3"))->trigger(); // choosing it again keeps the mark
    for (int com = 1; com <= 4; ++com)
        QCOMPARE(window.findChild<QAction *>(QStringLiteral("mnuSet_COM%1").arg(com))->isChecked(), com == 3);
    close(master);
}

// The application shows its window first: the icon, the port probe and pruning old backups
// come once it has been painted, and then as they would have come at once.
void MainWindowTest::showFirstLeavesTheRestUntilTheWindowIsPainted()
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(master >= 0);
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);

    QTemporaryDir dir;
    StartupOptions options = WindowFixture::options(dir.filePath(QStringLiteral("q.ini")));
    options.portDevices[2] = QString::fromLocal8Bit(ptsname(master));
    // With showFirst the icon, port probe and backup pruning wait until the window is painted.
    options.showFirst = true;
    QVERIFY(QDir().mkpath(options.backupFolder));
    // Pruning removes only the backups this program recorded: the old one is kept through the store.
    BackupStore store(options.backupFolder, [] { return QDateTime(QDate(2001, 1, 1), QTime(12, 0)); });
    QString error;
    // An empty image kept as a Read backup; its file name goes into the store's record, and
    // pruning acts only on recorded files.
    const QString old = store.keep(MemoryImage::Bytes{}, BackupStore::Kind::Read, &error);
    QVERIFY2(!old.isEmpty(), qPrintable(error));
    // A file named like a backup from now but written directly, so it is not in the record and
    // pruning must leave it.
    const QString recent = options.backupFolder + QLatin1Char('/')
                           + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss"))
                           + QStringLiteral("_write.dat");
    {
        QFile file(recent);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    frmMain window(options);
    // Before the window is shown: no icon yet and the old backup still there, so none of the
    // deferred work has run.
    QVERIFY(window.windowIcon().isNull());
    QVERIFY(QFile::exists(old));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // QTRY waits for the deferred work: then COM2 is enabled, the old recorded backup is gone and
    // the unrecorded one is kept.
    QTRY_VERIFY(!window.windowIcon().isNull());
    for (int com = 1; com <= 4; ++com)
        QCOMPARE(window.findChild<QAction *>(QStringLiteral("mnuSet_COM%1").arg(com))->isEnabled(), com == 2);
    QVERIFY(!QFile::exists(old));
    QVERIFY(QFile::exists(recent));
    close(master);
}

void MainWindowTest::languageFromSettings_data()
{
    // A null ini means no settings file at all; written is the expected file content, trimmed,
    // after the window closes.
    QTest::addColumn<QByteArray>("ini"); // null: no settings file
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("no store: English, 0 written") << QByteArray() << 0
                                                  << QByteArray("[SoftWare]\nZerith\\Quillon\\Language=0");
    // A key typed in lower case is read and written back in lower case; an empty value is read as
    // English and written back as 0.
    QTest::newRow("language=1 by hand") << QByteArray("[SoftWare]\nZerith\\Quillon\\language=1\n") << 1
                                        << QByteArray("[SoftWare]\nZerith\\Quillon\\language=1");
    QTest::newRow("empty value") << QByteArray("[SoftWare]\nZerith\\Quillon\\Language=\n") << 0
                                 << QByteArray("[SoftWare]\nZerith\\Quillon\\Language=0");
}

void MainWindowTest::languageFromSettings()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, language);
    QFETCH(QByteArray, written);
    WindowFixture f(ini);
    QCOMPARE(LanguageIndex(), language);
    QCOMPARE(f.window().findChild<QAction *>(QStringLiteral("mnuFile"))->text(),
             language ? zh(1000) : QStringLiteral("&File"));
    QCOMPARE(f.header(5), language ? zh(1213) : QStringLiteral("TX Power"));
    QCOMPARE(f.window().findChild<QAction *>(QStringLiteral("mnuSet_LanC"))->isChecked(), language == 1);
    // Closing the window writes the settings file that settingsText then reads.
    QVERIFY(f.window().close());
    QCOMPARE(f.settingsText().trimmed(), written);

    // The next run starts in the language of the last; a switch is kept the same way.
    f.restart();
    QCOMPARE(LanguageIndex(), language);
    // 1 - language flips 0 to 1 and 1 to 0.
    f.window().switchLanguage(1 - language);
    QVERIFY(f.window().close());
    // "anguage=" matches both spellings of the key; the next line checks that the lower-case
    // spelling is written only when the seeded file had it.
    QVERIFY(f.settingsText().contains(QByteArray("anguage=") + QByteArray::number(1 - language)));
    QCOMPARE(f.settingsText().contains("language="), ini.contains("language="));
}

void MainWindowTest::aboutBox()
{
    WindowFixture f;
    frmAbout about(&f.window());
    QCOMPARE(about.windowTitle(), QStringLiteral("About Quillon"));
    // The text is split on '\n' into five lines, the third one empty.
    const QStringList lines = frmAbout::aboutText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QStringLiteral("Quillon RADIO PROGRAMMING SOFTWARE"));
    QCOMPARE(lines[1], QStringLiteral("FOR Quillon"));
    QCOMPARE(lines[2], QString());
    QCOMPARE(lines[3], QStringLiteral("VERSION 3.01"));
    // The release date is formatted with the test machine's QLocale, so this line holds under any
    // locale.
    QCOMPARE(lines[4], QStringLiteral("RELEASE ") + QLocale().toString(QDate(2009, 1, 4), QLocale::ShortFormat));
    auto *ok = about.findChild<QPushButton *>(QStringLiteral("CmdOk"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QVERIFY(!about.windowIcon().isNull());

    f.window().switchLanguage(kChinese);
    // A new About box built after the switch has the Chinese title: the text of string 1334
    // followed by a space and the program's name.
    QCOMPARE(frmAbout(&f.window()).windowTitle(), zh(1334) + QStringLiteral(" Quillon"));
}

// Returns a new test object, which the caller owns.
std::unique_ptr<QObject> makeMainWindowTest()
{
    return std::make_unique<MainWindowTest>();
}

#include "mainwindow_test.moc"
