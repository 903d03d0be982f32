// The optional-features window as a whole: opening, the page tree, Save, Reset and Close.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ui/signalling/frmopsign.h"
#include "ui/signalling/functionsettingpage.h"
#include "ui/signalling/tests/signallingtest.h"

using namespace quillon;
using namespace quillon::test;

// Tests the optional-features window: the values loaded from the default image, what Save, Reset
// and Close write, navigation in the page tree, and its list and caption texts.
class FrmOpSignTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetLanguageIndex(kEnglish); }

    void opensOnTheDefaultImage_data();
    void opensOnTheDefaultImage();
    void saveRightAfterOpeningChangesOnlyTheVoxDelay();
    void saveStoresUnvisitedPagesAndReportsManual();
    void closeAndCloseBoxWriteNothing();
    void resetBringsEveryPageBack();
    void treeRootsRedirectToTheirFirstPage();
    void listsAndComposedTexts_data();
    void listsAndComposedTexts();
    void chineseTexts();
};

void FrmOpSignTest::opensOnTheDefaultImage_data()
{
    // Each row pairs a control's object name with the text that Shown reports for it. A grid cell
    // is named as grid:row:column.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    const char *rows[][2] = {
        {"cboSqLevel", "5"}, {"cboTot", "Off"}, {"cboScanModes", "Time"}, {"ChkRelay", "unchecked"},
        {"cboBattSave", "On"}, {"cboBeepTone", "On"}, {"CboChord", "On"}, {"cboChDis", "Frequency"},
        {"ChkManual", "checked"}, {"ChkTOTPenalty", "unchecked"}, {"cboLamp", "Off"}, {"chkRecStop", "checked"},
        {"cboRogerTone", "Off"}, {"chkOp", "unchecked"}, {"cboMsgMode", "Off"}, {"txtPoweronmsg", ""},
        {"cboVoxLevel", "4"}, {"cboVoxDelay", "2sec"}, {"TxtOPSet0", "400"}, {"TxtOPSet1", "10"},
        {"TxtDT2", "50"}, {"GridDTMF:1:1", ""}, {"GridDTMF:10:1", ""}, {"TxtMSK0", ""}, {"GridMSK:1:1", ""},
        {"Txt2Tone0", "321.7"}, {"Txt2Tone1", "928.1"}, {"Txt2Tone2", "600.9"}, {"Cbo2Tone0", "A-B"},
        {"Cbo2Tone1", "None"}, {"Grid2Tone:1:1", "321.7"}, {"Grid2Tone:1:2", "928.1"}, {"Grid2Tone:1:3", "100"},
        {"Grid2Tone:2:1", ""}, {"Grid2Tone:2:3", ""}, {"Cbo5Tone0", "CCIR1"}, {"Txt5Tone", "12345"},
        {"Cbo5Tone1", "10sec"}, {"Cbo5Tone2", "0"}, {"txtTone0", "1981.0"}, {"txtTone15", "0.0"},
        {"CboPttID", "MSK"}, {"ChkPTTID", "unchecked"}, {"TxtPtt1", ""}, {"TxtPtt2", ""},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << row[0] << row[1];
}

// The window is built but never shown, so the values come from loading alone. The message box
// starts disabled because the loaded message mode is Off.
void FrmOpSignTest::opensOnTheDefaultImage()
{
    QFETCH(QString, control);
    QFETCH(QString, shown);
    DocumentImage image(DefaultImage());
    FrmOpSign window(image);
    QCOMPARE(Shown(&window, control), shown);
    QVERIFY(!Find<QLineEdit>(&window, QStringLiteral("txtPoweronmsg"))->isEnabled());
}

// After opening on the default image, Save writes back every loaded value unchanged except one
// byte. A second Save then changes nothing.
void FrmOpSignTest::saveRightAfterOpeningChangesOnlyTheVoxDelay()
{
    DocumentImage image(DefaultImage());
    const MemoryImage::Bytes before = image.bytes();
    FrmOpSign window(image);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The window opens on the Function Setting page, where the Save button is visible.
    QCOMPARE(window.currentPage(), Page::FunctionSetting);
    QVERIFY(Find<QWidget>(&window, QStringLiteral("CmdOps0"))->isVisible());
    Press(&window, QStringLiteral("CmdOps0"));
    QCOMPARE(Differences(before, image.bytes()), QStringLiteral("0x836 03->13"));
    QVERIFY(window.isVisible()); // Save keeps the window open
    QVERIFY(window.wasSaved());

    // A second Save writes the same bytes again.
    const MemoryImage::Bytes once = image.bytes();
    Press(&window, QStringLiteral("CmdOps0"));
    QCOMPARE(Differences(once, image.bytes()), QString());
}

void FrmOpSignTest::saveStoresUnvisitedPagesAndReportsManual()
{
    // Fallback values on pages never shown are written back by Save all the same.
    DocumentImage image(SavedDefaultImage());
    // Patches values on pages that are never opened; after Save each reads back as the value the
    // window fell back to.
    Put(image, QStringLiteral("D24: 5F; C46: 06; D25: 09; D38: FF 03 FF 07"));
    FrmOpSign window(image);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // After the click, Manual is saved as a cleared bit 4 of 0x831 and manualChecked reports
    // false.
    Find<QCheckBox>(&window, QStringLiteral("ChkManual"))->click();
    Press(&window, QStringLiteral("CmdOps0"));
    QCOMPARE(Get(image, 0xD24, 1), QStringLiteral("1E"));
    QCOMPARE(Get(image, 0xC46, 1), QStringLiteral("00"));
    QCOMPARE(Get(image, 0xD25, 1), QStringLiteral("00"));
    // The MSK list stored as FF 03 FF 07 is saved packed to the front as 03 07 FF FF.
    QCOMPARE(Get(image, 0xD38, 4), QStringLiteral("03 07 FF FF"));
    QCOMPARE(image.bit(0x831, 4), false);
    QVERIFY(window.wasSaved());
    QCOMPARE(window.manualChecked(), false);
}

void FrmOpSignTest::closeAndCloseBoxWriteNothing()
{
    // Tries both the Close button (CmdOps2) and the window's close box. Each must reject the
    // dialog after edits on two pages and leave the image untouched.
    for (bool closeBox : {false, true}) {
        DocumentImage image(DefaultImage());
        const MemoryImage::Bytes before = image.bytes();
        FrmOpSign window(image);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Find<QComboBox>(&window, QStringLiteral("cboSqLevel"))->setCurrentIndex(2);
        ChooseNode(&window, QStringLiteral("C1"));
        Find<QWidget>(&window, QStringLiteral("TxtDT2"))->setFocus();
        // Enter commits the DTMF time box, so the edit reaches the page before the window closes.
        Type(QStringLiteral("150\n"));
        if (closeBox)
            window.close();
        else
            Press(&window, QStringLiteral("CmdOps2"));
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(!window.wasSaved());
        QCOMPARE(Differences(before, image.bytes()), QString());
    }
}

// Reset reloads every page from the image, not only the visible one, and writes nothing. The
// window stays on the page it was on.
void FrmOpSignTest::resetBringsEveryPageBack()
{
    DocumentImage image(SavedDefaultImage());
    // The DTMF list patched here shows as 12 on the grid once Reset has reloaded it.
    Put(image, QStringLiteral("DB0: 01 02 FF"));
    const MemoryImage::Bytes before = image.bytes();
    FrmOpSign window(image);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Edits on five pages; only the last is visible when Reset is pressed.
    Find<QComboBox>(&window, QStringLiteral("cboSqLevel"))->setCurrentIndex(9);
    ChooseNode(&window, QStringLiteral("C0"));
    Find<QWidget>(&window, QStringLiteral("TxtOPSet0"))->setFocus();
    Type(QStringLiteral("700\n"));
    ChooseNode(&window, QStringLiteral("C1"));
    auto *dtmf = Find<SignalGrid>(&window, QStringLiteral("GridDTMF"));
    dtmf->setFocus();
    Type(QStringLiteral("999\n"));
    QCOMPARE(dtmf->cellText(1, 1), QStringLiteral("999"));
    ChooseNode(&window, QStringLiteral("B1"));
    Find<QComboBox>(&window, QStringLiteral("CboPttID"))->setCurrentIndex(1);
    Find<QCheckBox>(&window, QStringLiteral("ChkPTTID"))->setChecked(true);
    ChooseNode(&window, QStringLiteral("C4"));
    auto *iid = Find<QWidget>(&window, QStringLiteral("Txt5Tone"));
    iid->setFocus();
    Type(QStringLiteral("7"));

    Press(&window, QStringLiteral("CmdOps1"));
    QCOMPARE(window.currentPage(), Page::FiveTone);
    QCOMPARE(Shown(&window, QStringLiteral("cboSqLevel")), QStringLiteral("5"));
    QCOMPARE(Shown(&window, QStringLiteral("TxtOPSet0")), QStringLiteral("400"));
    QCOMPARE(Shown(&window, QStringLiteral("GridDTMF:1:1")), QStringLiteral("12"));
    QCOMPARE(Shown(&window, QStringLiteral("CboPttID")), QStringLiteral("MSK"));
    QCOMPARE(Shown(&window, QStringLiteral("ChkPTTID")), QStringLiteral("unchecked"));
    QCOMPARE(Shown(&window, QStringLiteral("Txt5Tone")), QStringLiteral("12345"));
    QCOMPARE(Differences(before, image.bytes()), QString());

    // Saving after the reset writes the image as it was (the stored DTMF code is already canonical).
    Press(&window, QStringLiteral("CmdOps0"));
    QCOMPARE(Differences(before, image.bytes()), QString());
}

// Checks the page tree: two roots with seven pages between them, a click on a root landing on that
// root's first page, and exactly one page frame FraOpN visible, N being the Page value.
void FrmOpSignTest::treeRootsRedirectToTheirFirstPage()
{
    DocumentImage image(DefaultImage());
    FrmOpSign window(image);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *tree = Find<QTreeWidget>(&window, QStringLiteral("TreeOPS"));
    auto *frame = Find<QGroupBox>(&window, QStringLiteral("FraOPS"));
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->childCount() + tree->topLevelItem(1)->childCount(), 7);
    QCOMPARE(tree->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("B0"));
    QCOMPARE(frame->title(), QStringLiteral("Function Setting"));

    // key is the node clicked and selected is the node the tree ends on. The roots C and B
    // redirect to C0 and B0.
    const struct {
        const char *key;
        Page page;
        const char *title;
        const char *selected;
    } clicks[] = {
        {"C2", Page::Msk, "MSK", "C2"},           {"C", Page::CommonSet, "Common Set", "C0"},
        {"B1", Page::PttId, "PTT ID Setting", "B1"}, {"B", Page::FunctionSetting, "Function Setting", "B0"},
        {"C3", Page::TwoTone, "2-Tone", "C3"},    {"C4", Page::FiveTone, "5-Tone", "C4"},
        {"C1", Page::Dtmf, "DTMF", "C1"},
    };
    for (const auto &click : clicks) {
        QTreeWidgetItem *node = nullptr;
        // Finds the node whose user-role data equals the key; if several match, the last one is
        // used.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == QLatin1String(click.key))
                node = *it;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        // QTRY_COMPARE polls until a timeout, so a selection change made after the click returns
        // still passes.
        QTRY_COMPARE(tree->currentItem()->data(0, Qt::UserRole).toString(), QLatin1String(click.selected));
        QCOMPARE(window.currentPage(), click.page);
        QCOMPARE(frame->title(), QLatin1String(click.title));
        const QString pageName = QStringLiteral("FraOp%1").arg(static_cast<int>(click.page));
        // Of the seven frames FraOp0 to FraOp6, only the one for click.page may be visible.
        for (int p = 0; p < 7; ++p)
            QCOMPARE(Find<QWidget>(&window, QStringLiteral("FraOp%1").arg(p))->isVisible(),
                     QStringLiteral("FraOp%1").arg(p) == pageName);
    }

    // With the keyboard, Up from a first page passes over its root; Down onto a root lands on
    // its first page.
    ChooseNode(&window, QStringLiteral("C0"));
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Up);
    // B1 is the item just above root C in tree order, so Up from C0 lands there.
    QTRY_COMPARE(tree->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("B1"));
    QCOMPARE(window.currentPage(), Page::PttId);
    QTest::keyClick(tree, Qt::Key_Down);
    QTRY_COMPARE(tree->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("C0"));
    QCOMPARE(window.currentPage(), Page::CommonSet);
}

void FrmOpSignTest::listsAndComposedTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("texts");
    // A list gives all its items in order, a grid its header row, a label or frame its caption,
    // the page tree its nodes in order as key:text.
    const char *rows[][2] = {
        {"TreeOPS", "B:MainSet|B0:Function Setting|B1:PTT ID Setting|C:Option Signal|C0:Common Set|C1:DTMF|C2:MSK"
                    "|C3:2-Tone|C4:5-Tone"},
        {"cboSqLevel", "0|1|2|3|4|5|6|7|8|9"},
        {"cboTot", "Off|30sec|60sec|90sec|120sec|150sec|180sec|210sec|240sec|270sec"},
        {"cboScanModes", "Time|Carrier|Seek"},
        {"cboBattSave", "Off|On"},
        {"CboChord", "Off|On"},
        {"cboChDis", "Frequency|Name"},
        {"cboLamp", "Off|On|Auto"},
        {"cboRogerTone", "Off|On"},
        {"cboMsgMode", "Off|DC|MSG"},
        {"cboVoxLevel", "1|2|3|4|5|6|7|8"},
        {"cboVoxDelay", "1sec|2sec|3sec|4sec"},
        {"Cbo2Tone0", "A-B|C-B|C-A|B-C|B-A|A-C"},
        {"Cbo2Tone1", "None|ATone|BTone|CTone"},
        {"Cbo2Tone2", "None|Alert|Transpond"},
        {"Cbo5Tone0", "CCIR1|CCIR2|CCITT|EEA|EIA|NATEL|ZVEI1|ZVEI2"},
        {"Cbo5Tone1", "5sec|10sec|15sec|20sec"},
        {"Cbo5Tone2", "0|1|2|3|4"},
        {"CboPttID", "MSK|DTMF"},
        {"GridDTMF", "Num|Fast Call List"},
        {"GridMSK", "Num|CallList"},
        {"Grid2Tone", "Num|ATone[Hz]|BTone[Hz]|GAP Time[ms]"},
        {"Lbl2T0", "A Tone[Hz]"},
        {"Lbl2T2", "C Tone[Hz]"},
        {"Lbl2T3", "Decoder Call Format"},
        {"Lbl2T4", "Group Call"},
        {"LblDTMF2", "First Digit Time [ms]"},
        {"LblMSK", "ID Code"},
        {"FraMSK", "CallList"},
        {"LblPTTID1", "PTT ID Type"},
        {"LblPTTID2", "BOT"},
        {"LblPTTID3", "EOT"},
        {"ChkPTTID", "ANI"},
        {"fraTone", "5-Tone Standard"},
        {"lblTone15", "F"},
        {"ChkManual", "Manual"},
        {"CmdOps1", "&Reset"},
        {"CmdOps2", "&Close"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << row[0] << row[1];
}

void FrmOpSignTest::listsAndComposedTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, texts);
    DocumentImage image(DefaultImage());
    FrmOpSign window(image);
    QWidget *widget = Find<QWidget>(&window, control);
    QStringList shown;
    // Texts are collected by widget kind, in the order combo box, tree, grid, label, group box,
    // button; a check box such as ChkPTTID falls through to the button case. A widget of any other
    // kind leaves the list empty.
    if (auto *list = qobject_cast<QComboBox *>(widget)) {
        for (int i = 0; i < list->count(); ++i)
            shown << list->itemText(i);
    } else if (auto *tree = qobject_cast<QTreeWidget *>(widget)) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            shown << (*it)->data(0, Qt::UserRole).toString() + QLatin1Char(':') + (*it)->text(0);
    } else if (auto *grid = qobject_cast<SignalGrid *>(widget)) {
        // A grid gives the header of every model column, including the Num label column.
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            shown << grid->model()->headerData(c, Qt::Horizontal).toString();
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        shown << label->text();
    } else if (auto *frame = qobject_cast<QGroupBox *>(widget)) {
        shown << frame->title();
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        shown << button->text();
    }
    QCOMPARE(shown.join(QLatin1Char('|')), texts);
}

void FrmOpSignTest::chineseTexts()
{
    // Opens in Chinese on an image where 0xD20 is 0, then checks the translated title, frame
    // caption, button text and list items.
    SetLanguageIndex(kChinese);
    DocumentImage image(SavedDefaultImage());
    Put(image, QStringLiteral("D20: 00"));
    const MemoryImage::Bytes before = image.bytes();
    FrmOpSign window(image);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("可选功能"));
    QCOMPARE(Find<QGroupBox>(&window, QStringLiteral("FraOPS"))->title(), QStringLiteral("功能设置"));
    QCOMPARE(Find<QPushButton>(&window, QStringLiteral("CmdOps0"))->text(), QStringLiteral("保存(&S)"));
    QCOMPARE(Shown(&window, QStringLiteral("cboTot")), QStringLiteral("关"));
    QCOMPARE(Find<QComboBox>(&window, QStringLiteral("cboTot"))->itemText(1), QStringLiteral("30秒"));
    QCOMPARE(Shown(&window, QStringLiteral("cboVoxDelay")), QStringLiteral("2秒"));
    QCOMPARE(Shown(&window, QStringLiteral("Cbo2Tone1")), QStringLiteral("无"));
    QCOMPARE(Find<QComboBox>(&window, QStringLiteral("Cbo2Tone1"))->itemText(1), QStringLiteral("A音"));
    QCOMPARE(Shown(&window, QStringLiteral("TxtOPSet1")), QStringLiteral("关"));
    // "Off" in the current language is what the auto reset box stores as 0.
    Press(&window, QStringLiteral("CmdOps0"));
    QCOMPARE(Differences(before, image.bytes()), QString());
}

std::unique_ptr<QObject> makeFrmOpSignTest()
{
    // Returns a new FrmOpSignTest owned by the caller.
    return std::make_unique<FrmOpSignTest>();
}

#include "frmopsign_test.moc"
