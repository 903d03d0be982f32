// The in-cell editor, the 2-Tone call list rules, spin controls, the message mode, the PTT ID type
// and the Enter key's focus order.

#include <QPushButton>
#include <QTest>

#include "ui/common/celleditor.h"
#include "ui/signalling/frmopsign.h"
#include "ui/signalling/spinbuttons.h"
#include "ui/signalling/tests/signallingtest.h"

#include <QToolButton>

using namespace quillon;
using namespace quillon::test;

namespace {

/// Releases the left mouse button over a grid cell, as a click does.
void ClickCell(SignalGrid *grid, int row, int column)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, column).center());
}

// Reports the focused widget by object name so that a failed comparison prints readable text; when
// nothing has focus it gives "(none)" rather than dereferencing null.
QString FocusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Test fixture that opens and shows an FrmOpSign on the saved default image, patched with `stored`
// before the window reads it.
struct Window {
    explicit Window(const QString &stored = {}) : image(SavedDefaultImage())
    {
        // The patch is written as "address: bytes" groups separated by ";", as the calls below
        // show.
        Put(image, stored);
        before = image.bytes();
        window = std::make_unique<FrmOpSign>(image);
        window->show();
        // The tests below type keys into the focused widget, which needs the window to be active,
        // so a window that never activates stops the run.
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("window not active");
    }
    template <typename T> T *find(const char *name) { return Find<T>(window.get(), QLatin1String(name)); }

    DocumentImage image;
    MemoryImage::Bytes before{};
    std::unique_ptr<FrmOpSign> window;
};

} // namespace

class BehaviourTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before every test function, so each test starts in English whatever
    // language an earlier test left set.
    void init() { SetLanguageIndex(kEnglish); }

    void clickOpensEditorWithTextSelected();
    void escapeRestoresTheCell();
    void leavingTheEditorCommitsInPlace();
    void enterWalksDownTheListThenToSave();
    void saveCommitsAnOpenEditor();
    void twoToneOpeningMovesToTheFirstEmptyTone();
    void twoToneCommitRules();
    void twoToneEmptyingTones();
    void twoToneGridKeys();
    void twoToneHalfwayTonesRoundUp();
    void spinControls();
    void messageModeEnablesAndRefillsTheText();
    void pttIdTypeSwitchEmptiesTheBoxes();
    void enterFocusOrder_data();
    void enterFocusOrder();
    void boxesSelectTheirTextOnFocus();
    void escapeDoesNotCloseTheWindow();
};

// A click opens the editor over the cell with the whole stored code selected, so the first key
// replaces it. Enter then commits the code and moves down one row.
void BehaviourTest::clickOpensEditorWithTextSelected()
{
    Window w(QStringLiteral("DB0: 01 02 0E"));
    ChooseNode(w.window.get(), QStringLiteral("C1"));
    auto *grid = w.find<SignalGrid>("GridDTMF");
    auto *editor = w.find<CellEditor>("TxtDTMF");
    ClickCell(grid, 1, 1);
    QVERIFY(editor->isVisible());
    QCOMPARE(FocusName(), QStringLiteral("TxtDTMF"));
    QCOMPARE(editor->text(), QStringLiteral("12*"));
    QCOMPARE(editor->selectedText(), QStringLiteral("12*"));
    QCOMPARE(editor->geometry(), grid->cellRect(1, 1));
    // With all the text selected, "#" replaces the code rather than being appended to it.
    Type(QStringLiteral("#"));
    QCOMPARE(editor->text(), QStringLiteral("#"));
    Type(QStringLiteral("\n"));
    QCOMPARE(grid->cellText(1, 1), QStringLiteral("#"));
    QCOMPARE(grid->currentCell().row, 2);

    // A key on a cell replaces its whole code, the caret after the new symbol.
    grid->setCurrentCell(1, 1);
    // A key typed on the grid itself opens the editor holding just that key, upper-cased, with
    // nothing selected and the caret after it.
    Type(QStringLiteral("a"));
    QCOMPARE(editor->text(), QStringLiteral("A"));
    QCOMPARE(editor->selectedText(), QString());
    QCOMPARE(editor->cursorPosition(), 1);
    // The next letter is appended after the first, so the committed code is AB.
    Type(QStringLiteral("b\n"));
    QCOMPARE(grid->cellText(1, 1), QStringLiteral("AB"));
}

// Escape drops the typed text: the cell keeps its stored code, the editor hides, and the focus
// returns to the grid on the same row.
void BehaviourTest::escapeRestoresTheCell()
{
    Window w(QStringLiteral("D38: 01 02"));
    ChooseNode(w.window.get(), QStringLiteral("C2"));
    auto *grid = w.find<SignalGrid>("GridMSK");
    ClickCell(grid, 1, 1);
    Type(QStringLiteral("9E{esc}"));
    QCOMPARE(grid->cellText(1, 1), QStringLiteral("12"));
    QVERIFY(!w.find<CellEditor>("TxtMSK1")->isVisible());
    QCOMPARE(FocusName(), QStringLiteral("GridMSK"));
    QCOMPARE(grid->currentCell().row, 1);
}

void BehaviourTest::leavingTheEditorCommitsInPlace()
{
    // Runs once on the DTMF page and once on the MSK page. Moving the focus to another box commits
    // the open editor, but unlike Enter it does not move down a row.
    for (const char *node : {"C1", "C2"}) {
        Window w;
        ChooseNode(w.window.get(), QLatin1String(node));
        auto *grid = w.find<SignalGrid>(node == QLatin1String("C1") ? "GridDTMF" : "GridMSK");
        grid->setCurrentCell(3, 1);
        grid->setFocus();
        // A key on the grid opens the editor with that key, so row 3 is being edited when the
        // other box is clicked.
        Type(QStringLiteral("5"));
        QWidget *other = w.find<QWidget>(node == QLatin1String("C1") ? "TxtDT2" : "TxtMSK0");
        QTest::mouseClick(other, Qt::LeftButton);
        QCOMPARE(FocusName(), other->objectName());
        QCOMPARE(grid->cellText(3, 1), QStringLiteral("5"));
        QCOMPARE(grid->currentCell().row, 3);
    }
}

void BehaviourTest::enterWalksDownTheListThenToSave()
{
    // Starting from row 8, the walk goes to rows 9 and 10 and then hands the focus to Save
    // (CmdOps0), while the current cell stays on the last row.
    for (const char *name : {"GridDTMF", "GridMSK"}) {
        Window w;
        ChooseNode(w.window.get(), QLatin1String(name) == QLatin1String("GridDTMF") ? QStringLiteral("C1")
                                                                                  : QStringLiteral("C2"));
        auto *grid = w.find<SignalGrid>(name);
        grid->setCurrentCell(8, 1);
        grid->setFocus();
        // Enter on the grid with no editor open moves down without editing anything.
        Type(QStringLiteral("\n"));
        QCOMPARE(grid->currentCell().row, 9);
        Type(QStringLiteral("1\n")); // the editor commits and moves on, the focus back on the grid
        QCOMPARE(grid->cellText(9, 1), QStringLiteral("1"));
        QCOMPARE(grid->currentCell().row, 10);
        QCOMPARE(FocusName(), QLatin1String(name));
        // Enter on row 10 commits the cell, the Enter path then ends, and pathEnded sends the
        // focus to Save.
        Type(QStringLiteral("2\n"));
        QCOMPARE(grid->cellText(10, 1), QStringLiteral("2"));
        QCOMPARE(FocusName(), QStringLiteral("CmdOps0"));
        QCOMPARE(grid->currentCell().row, 10);
    }
}

// The editor is still open when Save is pressed, since no Enter was typed, so Save has to take the
// editor's text into the image itself.
void BehaviourTest::saveCommitsAnOpenEditor()
{
    Window w;
    ChooseNode(w.window.get(), QStringLiteral("C1"));
    auto *grid = w.find<SignalGrid>("GridDTMF");
    grid->setFocus();
    Type(QStringLiteral("123"));
    Press(w.window.get(), QStringLiteral("CmdOps0"));
    QCOMPARE(Get(w.image, 0xDB0, 4), QStringLiteral("01 02 03 FF"));
}

// On a row that lacks a tone, a key or a click opens the editor on the row's first empty tone
// instead of the current cell. The editor also limits what can be typed: three characters in a
// gap, one decimal place in a tone.
void BehaviourTest::twoToneOpeningMovesToTheFirstEmptyTone()
{
    Window w(QStringLiteral("C5A: 0C 91 FF FF FF"));
    ChooseNode(w.window.get(), QStringLiteral("C3"));
    auto *grid = w.find<SignalGrid>("Grid2Tone");
    auto *editor = w.find<CellEditor>("Txt2T");
    grid->setFocus();

    grid->setCurrentCell(2, 2); // row 2 has no first tone
    // Row 2's gap is current, but typing 5 opens the editor on column 1 because the row has no
    // first tone.
    Type(QStringLiteral("5"));
    QCOMPARE(editor->cell().column, 1);
    QCOMPARE(editor->geometry(), grid->cellRect(2, 1));
    Type(QStringLiteral("{esc}"));

    grid->setCurrentCell(3, 3); // row 3 has a first tone but no second
    // A click moves the current cell as well as the editor, here from column 3 to column 2.
    ClickCell(grid, 3, 3);
    QCOMPARE(editor->cell().column, 2);
    QCOMPARE(grid->currentCell().column, 2);
    Type(QStringLiteral("{esc}"));

    grid->setCurrentCell(1, 3); // row 1 is complete: the gap itself, 3 characters
    // Of the five digits typed into the gap, only the first three are taken.
    Type(QStringLiteral("12345"));
    QCOMPARE(editor->cell().column, 3);
    QCOMPARE(editor->text(), QStringLiteral("123"));
    Type(QStringLiteral("{esc}"));
    ClickCell(grid, 1, 1);
    // The tone editor stops taking characters after one decimal place, so 1234.567 ends as 1234.5.
    Type(QStringLiteral("1234.567"));
    QCOMPARE(editor->text(), QStringLiteral("1234.5"));
}

// After the first tone the editor moves on to the second. Committing the second tone fills an
// empty gap with 100, and a gap over 255 is clamped to 255 before Enter goes on to column 1 of the
// next row.
void BehaviourTest::twoToneCommitRules()
{
    Window w;
    ChooseNode(w.window.get(), QStringLiteral("C3"));
    auto *grid = w.find<SignalGrid>("Grid2Tone");
    grid->setCurrentCell(2, 1);
    grid->setFocus();
    // 1000 is shown with one decimal as 1000.0, and the gap stays empty while the second tone is
    // missing.
    Type(QStringLiteral("1000\n"));
    QCOMPARE(grid->cellText(2, 1), QStringLiteral("1000.0"));
    QCOMPARE(grid->cellText(2, 3), QString());
    QCOMPARE(grid->currentCell().column, 2);
    Type(QStringLiteral("1500\n"));
    QCOMPARE(grid->cellText(2, 2), QStringLiteral("1500.0"));
    QCOMPARE(grid->cellText(2, 3), QStringLiteral("100"));
    QCOMPARE(grid->currentCell().column, 3);
    // 300 is above the gap's limit and is shown as 255.
    Type(QStringLiteral("300\n"));
    QCOMPARE(grid->cellText(2, 3), QStringLiteral("255"));
    QCOMPARE(grid->currentCell().row, 3);
    QCOMPARE(grid->currentCell().column, 1);

    // Row 4 (entry 3): clamping on commit, gap without decimals.
    grid->setCurrentCell(4, 1);
    // Tone 3500 is clamped down to 3000.0 and tone 100 is raised to 288.5, while the gap 007 loses
    // its leading zeros.
    Type(QStringLiteral("3500\n100\n007\n"));
    QCOMPARE(grid->cellText(4, 1), QStringLiteral("3000.0"));
    QCOMPARE(grid->cellText(4, 2), QStringLiteral("288.5"));
    QCOMPARE(grid->cellText(4, 3), QStringLiteral("7"));
    grid->setCurrentCell(4, 1);
    // Row 4's first tone is set back to 1000 so that both saved rows start with the same two
    // bytes.
    Type(QStringLiteral("1000\n"));

    Press(w.window.get(), QStringLiteral("CmdOps0"));
    // Tones are stored as tenths in two bytes, high byte first: 1000.0 is 10000 = 0x2710 and
    // 1500.0 is 15000 = 0x3A98. The gap 255 is the single byte FF.
    QCOMPARE(Get(w.image, 0xC55, 5), QStringLiteral("27 10 3A 98 FF"));
    // Rows are 5 bytes apart, so row 4 starts at 0xC5F. Its 288.5 is 2885 = 0x0B45 and its gap 7
    // is 07.
    QCOMPARE(Get(w.image, 0xC5F, 5), QStringLiteral("27 10 0B 45 07"));
}

// Emptying a tone on row 1 brings its default back. On other rows it empties that tone and every
// cell after it in the row, and an empty row is saved as five FF bytes.
void BehaviourTest::twoToneEmptyingTones()
{
    Window w(QStringLiteral("C64: 0C 91 24 41 32"));
    ChooseNode(w.window.get(), QStringLiteral("C3"));
    auto *grid = w.find<SignalGrid>("Grid2Tone");
    // The stored gap byte 0x32 is shown as 50.
    QCOMPARE(grid->cellText(5, 3), QStringLiteral("50"));

    ClickCell(grid, 1, 1);
    Type(QStringLiteral("\b\n"));
    // Row 1's first tone does not stay empty; committing puts its default back.
    QCOMPARE(grid->cellText(1, 1), QStringLiteral("321.7"));
    ClickCell(grid, 1, 2);
    Type(QStringLiteral("\b\n"));
    QCOMPARE(grid->cellText(1, 2), QStringLiteral("928.1"));

    ClickCell(grid, 5, 2);
    Type(QStringLiteral("\b\n"));
    // Emptying row 5's second tone also empties the gap, but the first tone is kept.
    QCOMPARE(grid->cellText(5, 1), QStringLiteral("321.7"));
    QCOMPARE(grid->cellText(5, 2), QString());
    QCOMPARE(grid->cellText(5, 3), QString());
    ClickCell(grid, 5, 1);
    // Entering both tones again refills the empty gap with 100, as on a fresh row.
    Type(QStringLiteral("400\n900\n")); // the gap comes back as 100
    QCOMPARE(grid->cellText(5, 3), QStringLiteral("100"));
    ClickCell(grid, 5, 1);
    Type(QStringLiteral("\b\n"));
    // Emptying the first tone empties the whole row.
    QCOMPARE(grid->cellText(5, 1), QString());
    QCOMPARE(grid->cellText(5, 2), QString());
    QCOMPARE(grid->cellText(5, 3), QString());
    Press(w.window.get(), QStringLiteral("CmdOps0"));
    QCOMPARE(Get(w.image, 0xC64, 5), QStringLiteral("FF FF FF FF FF"));
}

// Covers keys typed on the grid while no editor is open: Backspace empties a cell without opening
// the editor, and letters are ignored on tone cells.
void BehaviourTest::twoToneGridKeys()
{
    Window w;
    ChooseNode(w.window.get(), QStringLiteral("C3"));
    auto *grid = w.find<SignalGrid>("Grid2Tone");
    grid->setCurrentCell(1, 1);
    grid->setFocus();

    // Backspace empties at once, with no default put back; letters do nothing.
    Type(QStringLiteral("\bx"));
    QCOMPARE(grid->cellText(1, 1), QString());
    QVERIFY(!w.find<CellEditor>("Txt2T")->isVisible());
    // Enter runs the commit on the cell: row 1's empty first tone becomes the default again.
    Type(QStringLiteral("\n"));
    QCOMPARE(grid->cellText(1, 1), QStringLiteral("321.7"));
    QCOMPARE(grid->currentCell().column, 2);

    // Backspace on a gap leaves the row without one; Save stores 255.
    grid->setCurrentCell(1, 3);
    Type(QStringLiteral("\b"));
    QCOMPARE(grid->cellText(1, 3), QString());
    Press(w.window.get(), QStringLiteral("CmdOps0"));
    QCOMPARE(Get(w.image, 0xC50, 5), QStringLiteral("0C 91 24 41 FF"));

    // From the gap of row 10, Enter goes to the tone A box.
    grid->setCurrentCell(10, 3);
    grid->setFocus();
    Type(QStringLiteral("\n"));
    // Row 10 is the last row, so the Enter path ends there and the focus leaves the grid.
    QCOMPARE(FocusName(), QStringLiteral("Txt2Tone0"));
}

// Halfway inputs round up to one decimal in the tone boxes and the call list: 512.35 is 512.4,
// stored as 5124 tenths (14 04).
void BehaviourTest::twoToneHalfwayTonesRoundUp()
{
    Window w;
    ChooseNode(w.window.get(), QStringLiteral("C3"));
    const char *boxes[3] = {"Txt2Tone0", "Txt2Tone1", "Txt2Tone2"};
    const QString typed[3] = {QStringLiteral("512.35"), QStringLiteral("600.95"), QStringLiteral("288.45")};
    const QString shown[3] = {QStringLiteral("512.4"), QStringLiteral("601.0"), QStringLiteral("288.5")};
    // Each box takes its text on Enter and rounds halves up to one decimal: 600.95 gives 601.0 and
    // 288.45 gives 288.5.
    for (int i = 0; i < 3; ++i) {
        auto *box = w.find<QLineEdit>(boxes[i]);
        box->setFocus();
        box->selectAll();
        Type(typed[i] + QLatin1Char('\n'));
        QCOMPARE(box->text(), shown[i]);
    }
    auto *grid = w.find<SignalGrid>("Grid2Tone");
    grid->setCurrentCell(2, 1);
    grid->setFocus();
    // 999.95 rounds up across the thousand to 1000.0, and 700.05 rounds up to 700.1.
    Type(QStringLiteral("999.95\n700.05\n"));
    QCOMPARE(grid->cellText(2, 1), QStringLiteral("1000.0"));
    QCOMPARE(grid->cellText(2, 2), QStringLiteral("700.1"));

    Press(w.window.get(), QStringLiteral("CmdOps0"));
    // The three boxes are saved as two bytes each: 5124 = 0x1404, 6010 = 0x177A and 2885 = 0x0B45.
    QCOMPARE(Get(w.image, 0xC40, 6), QStringLiteral("14 04 17 7A 0B 45"));
    // Row 2 holds 10000 and 7001 tenths, and its gap was filled with 100 = 0x64 when the second
    // tone was committed.
    QCOMPARE(Get(w.image, 0xC55, 5), QStringLiteral("27 10 1B 59 64"));
}

// The common-set spins stop at their ends, the auto reset box stepping from Off to 1, while the
// DTMF time spin wraps. The delay box steps by 50, so 1000 becomes 950.
void BehaviourTest::spinControls()
{
    Window w(QStringLiteral("D24: 5A; D20: 00; D23: 00"));
    // Clicks the arrow button itself, so the stepped signal and the page's handling of it both run
    // as they do in use.
    auto click = [&w](const char *spin, int direction) {
        auto *buttons = w.find<SpinButtons>(spin);
        (direction > 0 ? buttons->upButton() : buttons->downButton())->click();
    };
    click("UDOpSet0", 1); // 1000 does not wrap
    QCOMPARE(Shown(w.window.get(), QStringLiteral("TxtOPSet0")), QStringLiteral("1000"));
    click("UDOpSet0", -1);
    QCOMPARE(Shown(w.window.get(), QStringLiteral("TxtOPSet0")), QStringLiteral("950"));
    click("UDOpSet1", -1); // Off does not wrap
    QCOMPARE(Shown(w.window.get(), QStringLiteral("TxtOPSet1")), QStringLiteral("Off"));
    click("UDOpSet1", 1);
    QCOMPARE(Shown(w.window.get(), QStringLiteral("TxtOPSet1")), QStringLiteral("1"));
    click("UDDtmf2", -1); // the DTMF times wrap
    QCOMPARE(Shown(w.window.get(), QStringLiteral("TxtDT2")), QStringLiteral("200"));
    click("UDDtmf2", 1);
    QCOMPARE(Shown(w.window.get(), QStringLiteral("TxtDT2")), QStringLiteral("50"));
    // One more step up before saving, so the saved DTMF time is one step above 50.
    click("UDDtmf2", 1);
    // Calls save() on the window directly rather than pressing the Save button.
    w.window->save();
    QCOMPARE(Get(w.image, 0xD20, 5), QStringLiteral("01 00 00 01 55"));
}

// The message box is enabled only in MSG mode. Choosing MSG reloads the stored text over any edit,
// yet saving writes whatever the box holds, whatever the mode.
void BehaviourTest::messageModeEnablesAndRefillsTheText()
{
    Window w(QStringLiteral("840: 48 45 4C 4C 4F 20 31"));
    auto *mode = w.find<QComboBox>("cboMsgMode");
    auto *message = w.find<QLineEdit>("txtPoweronmsg");
    QCOMPARE(message->text(), QStringLiteral("HELLO 1"));
    QVERIFY(!message->isEnabled());
    mode->setFocus();
    Type(QStringLiteral("{v}{v}")); // DC, then MSG
    QCOMPARE(mode->currentIndex(), 2);
    QVERIFY(message->isEnabled());
    message->setFocus();
    // Typed letters come out upper-case, so "ok" becomes OK.
    Type(QStringLiteral("ok"));
    mode->setFocus();
    Type(QStringLiteral("{^}")); // DC keeps the edited text, disabled
    QVERIFY(!message->isEnabled());
    QCOMPARE(message->text(), QStringLiteral("OK"));
    Type(QStringLiteral("{v}")); // MSG again fetches the stored text
    QCOMPARE(message->text(), QStringLiteral("HELLO 1"));
    message->setFocus();
    Type(QStringLiteral("ok"));
    mode->setFocus();
    // Back to DC before saving, so the text is saved from a disabled box.
    Type(QStringLiteral("{^}"));
    w.window->save(); // the text is stored whatever the mode
    QCOMPARE(Get(w.image, 0x833, 1), QStringLiteral("78"));
    // OK is written as 4F 4B and the rest of the message bytes are filled with FF.
    QCOMPARE(Get(w.image, 0x840, 7), QStringLiteral("4F 4B FF FF FF FF FF"));
}

// Switching the PTT ID type empties both code boxes, and switching back does not reload them.
// Reset (CmdOps1) reloads them from the image.
void BehaviourTest::pttIdTypeSwitchEmptiesTheBoxes()
{
    Window w(QStringLiteral("DA0: 01 02 03 FF; DA8: 41 42 FF FF FF FF; D90: 05 05 05 05 05 05 05"));
    ChooseNode(w.window.get(), QStringLiteral("B1"));
    auto *type = w.find<QComboBox>("CboPttID");
    QCOMPARE(Shown(w.window.get(), QStringLiteral("TxtPtt1")), QStringLiteral("123"));
    QCOMPARE(Shown(w.window.get(), QStringLiteral("TxtPtt2")), QStringLiteral("AB"));
    type->setFocus();
    Type(QStringLiteral("{v}"));
    QCOMPARE(type->currentText(), QStringLiteral("DTMF"));
    QCOMPARE(Shown(w.window.get(), QStringLiteral("TxtPtt1")), QString());
    QCOMPARE(Shown(w.window.get(), QStringLiteral("TxtPtt2")), QString());
    // Pressing Up on the list goes back to MSK.
    Type(QStringLiteral("{^}")); // back to MSK: the stored codes are not fetched
    QCOMPARE(Shown(w.window.get(), QStringLiteral("TxtPtt1")), QString());
    Press(w.window.get(), QStringLiteral("CmdOps1"));
    QCOMPARE(Shown(w.window.get(), QStringLiteral("TxtPtt1")), QStringLiteral("123"));

    type->setFocus();
    Type(QStringLiteral("{v}"));
    w.window->save();
    QCOMPARE(Get(w.image, 0x832, 1), QStringLiteral("91"));
    // With DTMF chosen and both boxes empty, Save writes FF across 0xD90-0xD9F, while the codes at
    // 0xDA0 and 0xDA8 are left as stored.
    QCOMPARE(Get(w.image, 0xD90, 16),
             QStringLiteral("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF")); // 0xD97 was 0xFF already
    QCOMPARE(Get(w.image, 0xDA0, 14), QStringLiteral("01 02 03 FF FF FF FF FF 41 42 FF FF FF FF"));
}

void BehaviourTest::enterFocusOrder_data()
{
    // Each row gives the patch applied to the image, the tree node to open, and the object names
    // that Enter should reach in turn, starting from the first.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("function setting")
        << QString() << "B0"
        << QStringList{"cboSqLevel",  "cboTot",   "cboScanModes", "CboChord",      "cboBattSave",
                       "cboBeepTone", "cboRogerTone", "cboLamp",  "cboChDis",      "cboVoxLevel",
                       "cboVoxDelay", "cboMsgMode", "chkOp",      "chkRecStop",    "ChkRelay",
                       "ChkTOTPenalty", "ChkManual", "CmdOps0"};
    // With MSG mode stored in the image, the message box joins the chain between the mode list and
    // chkOp.
    QTest::newRow("function setting, MSG") << "833: 80" << "B0"
                                           << QStringList{"cboMsgMode", "txtPoweronmsg", "chkOp"};
    QTest::newRow("common set") << QString() << "C0" << QStringList{"TxtOPSet0", "TxtOPSet1", "CmdOps0"};
    QTest::newRow("dtmf") << QString() << "C1" << QStringList{"TxtDT2", "CmdOps0"};
    // On the MSK page, Enter in the ID box moves into the call list grid.
    QTest::newRow("msk") << QString() << "C2" << QStringList{"TxtMSK0", "GridMSK"};
    QTest::newRow("2-tone") << QString() << "C3"
                            << QStringList{"Txt2Tone0", "Txt2Tone1", "Txt2Tone2", "Cbo2Tone0", "Cbo2Tone1", "CmdOps0"};
    QTest::newRow("5-tone") << QString() << "C4"
                            << QStringList{"Cbo5Tone0", "Txt5Tone", "CmdOps0"};
    // Starts from a later control on the same page to check the rest of that page's chain.
    QTest::newRow("5-tone lists") << QString() << "C4" << QStringList{"Cbo5Tone1", "Cbo5Tone2", "CmdOps0"};
    QTest::newRow("ptt id") << QString() << "B1"
                            << QStringList{"CboPttID", "ChkPTTID", "TxtPtt1", "TxtPtt2", "CmdOps0"};
}

void BehaviourTest::enterFocusOrder()
{
    QFETCH(QString, stored);
    QFETCH(QString, node);
    QFETCH(QStringList, chain);
    Window w(stored);
    ChooseNode(w.window.get(), node);
    // The first control gets the focus with a tab reason, as if it had been reached by the
    // keyboard. Each further link then costs one Enter.
    w.find<QWidget>(qPrintable(chain.first()))->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < chain.size(); ++i) {
        Type(QStringLiteral("\n"));
        QCOMPARE(FocusName(), chain.at(i));
    }
    // When the chain ends on Save, one more Enter saves and the window stays open.
    if (chain.last() == QLatin1String("CmdOps0")) {
        Type(QStringLiteral("\n")); // Enter on the focused Save button saves
        QVERIFY(w.window->wasSaved());
        QVERIFY(w.window->isVisible());
    }
}

// A click near the left edge, where a plain click would only place the caret, still selects the
// whole text, and so does arriving by Tab.
void BehaviourTest::boxesSelectTheirTextOnFocus()
{
    Window w;
    ChooseNode(w.window.get(), QStringLiteral("C0"));
    auto *delay = w.find<QLineEdit>("TxtOPSet0");
    auto *reset = w.find<QLineEdit>("TxtOPSet1");
    QTest::mouseClick(delay, Qt::LeftButton, {}, QPoint(4, delay->height() / 2));
    QCOMPARE(delay->selectedText(), QStringLiteral("400"));
    QTest::keyClick(delay, Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("TxtOPSet1"));
    QCOMPARE(reset->selectedText(), QStringLiteral("10"));
}

// Escape on a page control does not close the window.
void BehaviourTest::escapeDoesNotCloseTheWindow()
{
    Window w;
    w.find<QWidget>("cboSqLevel")->setFocus();
    Type(QStringLiteral("{esc}"));
    QVERIFY(w.window->isVisible());
}

// Returns a new BehaviourTest owned by the caller.
std::unique_ptr<QObject> makeBehaviourTest()
{
    return std::make_unique<BehaviourTest>();
}

#include "behaviour_test.moc"
