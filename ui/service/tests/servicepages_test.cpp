// The service pages: the band limits editor's bounds and Enter path and what follows an Apply,
// the analogue gains' lists and fine values, and the tuning grids with their columns, colours
// and the bytes a save leaves.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "model/document.h"
#include "model/servicetables.h"
#include "text/stringtable.h"
#include "ui/service/analoguegainpage.h"
#include "ui/service/bandlimitspage.h"
#include "ui/service/finevaluebox.h"
#include "ui/service/tuningpage.h"
#include "ui/service/tests/servicetest.h"

using namespace quillon;
using quillon::test::Window;

// Qt Test runs each private slot below as a test case and calls init before every one; each _data
// slot fills the rows that its namesake reads with QFETCH, one run per row.
class ServicePagesTest : public QObject {
    Q_OBJECT

private slots:
    // Resets the language before each case, because gainPageTextsFollowTheLanguage switches to
    // Chinese and a later case compares English texts.
    void init() { SetLanguageIndex(kEnglish); }

    void bandLimitBounds_data();
    void bandLimitBounds();
    void bandLimitEnterPath();
    void bandLimitsApplyRefreshesTheTuningPages();
    void bandLimitsApplyIsOneUndoStep();
    void erasedGainTableLoadsAndSaves();
    void gainPageTextsFollowTheLanguage();
    void fineValueRules();
    void spinnerStepsWhatTheBoxShows_data();
    void spinnerStepsWhatTheBoxShows();
    void tuningColumns_data();
    void tuningColumns();
    void tuningSaveBytes();
    void tuningCellCommit();
    void receiveOnlyPowerRows();
};

// One row per edit of the band limits grid: the cell's row and column, the text typed, the MIN and
// MAX texts expected after Enter, and whether the window should then count as modified. The rows
// show the bounds: MIN is held to 50-529, and MAX to at most 530. A MIN at or above MAX pushes MAX
// to MIN + 1, and a MAX not above MIN is refused, so both cells stay as they were.
void ServicePagesTest::bandLimitBounds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<bool>("modified");
    // Band 1 is 136-174 at the start.
    QTest::newRow("MIN 10 becomes 50") << 1 << 1 << "10" << "50" << "174" << true;
    // 600 is first lowered to 529; MAX 174 is then below it, so MAX becomes 529 + 1 = 530.
    QTest::newRow("MIN 600 becomes 529, MAX pushed") << 1 << 1 << "600" << "529" << "530" << true;
    QTest::newRow("MIN 174 pushes MAX") << 1 << 1 << "174" << "174" << "175" << true;
    // The text is kept as typed, leading zero included; "050" differs from "136", so it counts as
    // a change.
    QTest::newRow("MIN as typed") << 1 << 1 << "050" << "050" << "174" << true;
    QTest::newRow("MAX 999 becomes 530") << 1 << 2 << "999" << "136" << "530" << true;
    // Refused rather than clamped: 136 is not above MIN 136, so MAX keeps 174 and nothing is
    // marked modified; 100 below MIN goes the same way.
    QTest::newRow("MAX 136 on MIN 136 refused") << 1 << 2 << "136" << "136" << "174" << false;
    QTest::newRow("MAX 100 refused") << 1 << 2 << "100" << "136" << "174" << false;
    // An emptied cell commits nothing and keeps its old text.
    QTest::newRow("empty keeps the cell") << 1 << 2 << "" << "136" << "174" << false;
    // Typing the text already in the cell is no change, so the modified flag stays clear.
    QTest::newRow("same text") << 1 << 1 << "136" << "136" << "174" << false;
}

// Opens the window on the standard test image, applies one row's edit and compares the grid texts
// and the modified flag. The image bytes must still match the snapshot taken before the window
// opened, because the grid edits a copy that only Apply writes back.
void ServicePagesTest::bandLimitBounds()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(bool, modified);
    Window w;
    test::fillImage(w.image);
    const MemoryImage::Bytes before = w.image.bytes();
    w.open();
    GridView *grid = w.window->bandLimitsPage()->grid();
    // The ternary turns the empty case into a non-null string. editCell types only when its keys
    // are not null, so a null string would skip the select-all and Backspace and leave the old
    // text instead of emptying the cell.
    test::editCell(grid, row, column, typed.isEmpty() ? QStringLiteral("") : typed);
    QCOMPARE(test::model(grid)->text(row, BandLimitsPage::MinColumn), min);
    QCOMPARE(test::model(grid)->text(row, BandLimitsPage::MaxColumn), max);
    QCOMPARE(w.window->isModified(), modified);
    QCOMPARE(w.image.bytes(), before); // nothing reaches the image before Apply

    // Escape leaves the cell and the flag alone.
    test::editCell(grid, 2, BandLimitsPage::MinColumn, QStringLiteral("77"), Qt::Key_Escape);
    // Row 2 holds band 2, whose default MIN is 400; the 77 typed before Escape never reaches the
    // cell.
    QCOMPARE(test::model(grid)->text(2, BandLimitsPage::MinColumn), QStringLiteral("400"));
    QCOMPARE(w.window->isModified(), modified);
    // Escape closes the editor and hands the focus back to the grid itself.
    QCOMPARE(QApplication::focusWidget(), grid);
}

// Enter walks the editable cells in order. A null key string makes editCell open the editor and
// commit the unchanged text, and each tuple gives the cell edited and the cell that must be
// current afterwards.
void ServicePagesTest::bandLimitEnterPath()
{
    Window w;
    test::fillImage(w.image);
    w.open();
    GridView *grid = w.window->bandLimitsPage()->grid();
    // Each tuple is row, column, next row, next column. MIN goes to MAX on the same row, MAX goes
    // to the next row's MIN, and MAX on row 4, the last band, wraps round to row 1's MIN.
    const std::tuple<int, int, int, int> moves[] = {{1, 1, 1, 2}, {1, 2, 2, 1}, {4, 2, 1, 1}};
    for (const auto &[row, column, nextRow, nextColumn] : moves) {
        test::editCell(grid, row, column, QString());
        QCOMPARE(grid->currentCell().row, nextRow);
        QCOMPARE(grid->currentCell().column, nextColumn);
        QCOMPARE(QApplication::focusWidget(), grid);
    }
    // The band column opens nothing, by key or by Enter; a digit opens the editor with that digit.
    grid->setCurrentCell(3, BandLimitsPage::BandColumn);
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_5);
    QVERIFY(!test::editor(grid)->isOpen());
    grid->setCurrentCell(3, BandLimitsPage::MinColumn);
    QTest::keyClick(grid, Qt::Key_3);
    QVERIFY(test::editor(grid)->isOpen());
    QCOMPARE(test::editor(grid)->text(), QStringLiteral("3"));
    // Only the digits 3, 6 and 0 reach the text; the letter, the dot, the minus and the trailing 9
    // are all turned away, leaving "360".
    QTest::keyClicks(test::editor(grid), QStringLiteral("6x.0-9"));
    QCOMPARE(test::editor(grid)->text(), QStringLiteral("360"));
}

// Apply with new limits: the band table and its bytes, the tree's band texts, the frame captions
// and the deviation columns follow at once; nothing else of the image changes.
void ServicePagesTest::bandLimitsApplyRefreshesTheTuningPages()
{
    Window w;
    test::fillImage(w.image);
    const MemoryImage::Bytes before = w.image.bytes();
    w.open();
    frmAdv &window = *w.window;
    GridView *grid = window.bandLimitsPage()->grid();
    test::editCell(grid, 1, BandLimitsPage::MinColumn, QStringLiteral("144"));
    test::editCell(grid, 1, BandLimitsPage::MaxColumn, QStringLiteral("148"));
    test::editCell(grid, 2, BandLimitsPage::MaxColumn, QStringLiteral("480"));
    // The prompter answers Yes to the question Apply asks, and the count check below proves Apply
    // asks exactly once.
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Yes};
    window.button(frmAdv::ApplyButton)->click();
    QCOMPARE(prompter.questions.size(), std::size_t(1));

    QCOMPARE(w.bands.bands[0].Low, 144);
    QCOMPARE(w.bands.bands[0].High, 148);
    QCOMPARE(w.bands.bands[1].High, 480);
    // The three edits land as byte pairs: band 1's low and high at 0xD00-0xD03 and band 2's high
    // at 0xD06-0xD07. Band 2's low at 0xD04-0xD05 keeps its bytes because 400 was not edited.
    QCOMPARE(w.image.bytes(), test::with(before, {{0xD00, 0x14}, {0xD01, 0x40}, {0xD02, 0x14}, {0xD03, 0x80},
                                                  {0xD06, 0x48}, {0xD07, 0x00}}));
    // The tree's first item is Advanced, its third child is Tuning, and the first band under
    // Tuning is band 1, whose text follows the new limits.
    QTreeWidgetItem *band1 = window.tree()->topLevelItem(0)->child(2)->child(0);
    QCOMPARE(band1->text(0), QStringLiteral("Band144-148"));
    QCOMPARE(window.tuningPage()->frame(0)->title(), QStringLiteral("144-148"));
    GridModel *deviation = test::model(window.tuningPage()->deviationGrid(0));
    // Deviation columns cover steps of ten cut to the band, with the high limit itself excluded.
    // So 144-148 fits in one column headed 144-147, where 136-174 needed five.
    QCOMPARE(deviation->columnCount(), 1);
    QCOMPARE(deviation->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("144-147"));
    // Band 2 raised from 470 to 480 gains the column 470-479, giving eight where the default had
    // seven.
    QCOMPARE(test::model(window.tuningPage()->deviationGrid(1))->columnCount(), 8);
}

// New band limits reach the document once, through Apply's edit group: the band table and
// 0xD00-0xD0F change in one step named after the page, and one undo brings both back. Answering
// No writes nothing.
void ServicePagesTest::bandLimitsApplyIsOneUndoStep()
{
    Window w;
    test::fillImage(w.image);
    Document &document = w.image.document();
    const MemoryImage::Bytes before = w.image.bytes();
    const BandTable bandsBefore = w.bands;
    const std::size_t steps = document.undoCount();
    w.open();
    GridView *grid = w.window->bandLimitsPage()->grid();
    ScriptedPrompter prompter;

    // The first Apply is answered No. The bytes and the undo count must both be as before, so
    // nothing is written and no step is recorded.
    test::editCell(grid, 1, BandLimitsPage::MinColumn, QStringLiteral("144"));
    prompter.answers = {Answer::No};
    w.window->button(frmAdv::ApplyButton)->click();
    QCOMPARE(w.image.bytes(), before);
    QCOMPARE(document.undoCount(), steps);

    test::editCell(grid, 1, BandLimitsPage::MinColumn, QStringLiteral("144"));
    test::editCell(grid, 1, BandLimitsPage::MaxColumn, QStringLiteral("148"));
    int bandWrites = 0;
    // Counts every image write that overlaps the sixteen band bytes from BandTable::kAddress. A
    // write of length bytes at address touches them when it starts before the table's end and ends
    // after its start. So a write at kAddress - 1 of length 2 counts, and one at kAddress + 16
    // does not.
    const Subscription writes = document.image().subscribe([&](int address, int length) {
        if (address < BandTable::kAddress + 16 && address + length > BandTable::kAddress)
            ++bandWrites;
    });
    prompter.answers = {Answer::Yes};
    w.window->button(frmAdv::ApplyButton)->click();
    // One overlapping write means the whole band table reaches the image at once, not band by
    // band.
    QCOMPARE(bandWrites, 1);
    QCOMPARE(document.undoCount(), steps + 1);
    QVERIFY(document.undoName() == (StepName{10009, 0}));
    QCOMPARE(w.bands.bands[0].Low, 144);
    // Only the first band's four bytes differ, since only band 1's MIN and MAX were edited this
    // time.
    const MemoryImage::Bytes applied = w.image.bytes();
    QCOMPARE(applied, test::with(before, {{0xD00, 0x14}, {0xD01, 0x40}, {0xD02, 0x14}, {0xD03, 0x80}}));

    // Undo brings back the bytes and the band table together. bandsBefore is a copy, while w.bands
    // is a reference to the document's table, so the comparison sees the state after the undo.
    QVERIFY(document.undo());
    QCOMPARE(w.image.bytes(), before);
    QVERIFY(w.bands == bandsBefore);
    // Redo restores the applied bytes and the new table together, as the single step recorded
    // them.
    QVERIFY(document.redo());
    QCOMPARE(w.image.bytes(), applied);
    QCOMPARE(w.bands.bands[0].High, 148);
}

// An erased gain table: item 0 in every list, 16383 and 2047 in the boxes; saved unchanged it
// becomes 0x00 in the lists' bytes, 0x3F 0xFF and 0x07 0xFF in the fine values.
void ServicePagesTest::erasedGainTableLoadsAndSaves()
{
    Window w;
    test::fillImage(w.image);
    // Every byte of the service region is set to 0xFF, while the rest keeps the test pattern.
    w.image.fill(ServiceRegion::kAddress, ServiceRegion::kSize, 0xFF);
    const MemoryImage::Bytes before = w.image.bytes();
    w.open();
    AnalogueGainPage *page = w.window->analoguePage();
    for (int i = 0; i < AnalogueGainPage::kLists; ++i) {
        // A list byte of 0xFF lies outside the eight items, and the page shows item 0 for it: 0db
        // for inputs and Mute for outputs.
        QCOMPARE(page->inputList(i)->currentText(), QStringLiteral("0db"));
        QCOMPARE(page->outputList(i)->currentText(), QStringLiteral("Mute"));
    }
    for (int k = 0; k < AnalogueGainPage::kFineValues; ++k)
        QCOMPARE(page->fineBox(k)->text(), k == GainTable::kToneTxLevel ? QStringLiteral("2047") : QStringLiteral("16383"));
    const auto items = [](const QComboBox *box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    };
    for (int i = 0; i < AnalogueGainPage::kLists; ++i) {
        QCOMPARE(items(page->inputList(i)),
                 QStringList({"0db", "3.2db", "6.4db", "9.6db", "12.8db", "16.0db", "19.2db", "22.4db"}));
        QCOMPARE(items(page->outputList(i)),
                 QStringList({"Mute", "-19.2db", "-16.0db", "-12.8db", "-9.6db", "-6.4db", "-3.2db", "0db"}));
    }

    // Storing the unchanged page writes the shown choices and clamped values back into the image.
    w.image.store(*page);
    MemoryImage::Bytes expected = before;
    // The sixteen list bytes 0xF00-0xF0F take item 0's value, 0.
    for (int a = 0xF00; a <= 0xF0F; ++a)
        expected[static_cast<std::size_t>(a)] = 0x00;
    for (int k = 0; k < GainTable::kFineCount; ++k)
        expected[static_cast<std::size_t>(GainTable::fineAddress(k))] = k == GainTable::kToneTxLevel ? 0x07 : 0x3F;
    QCOMPARE(w.image.bytes(), expected);
}

// The captions and labels are texts of the table in the window's language; the lists keep
// their items and their choice when the texts are set again.
void ServicePagesTest::gainPageTextsFollowTheLanguage()
{
    // The captions and labels of the gain page are the factory's own fixed texts, the same in
    // both languages; a language switch keeps every list's choice.
    AnalogueGainPage page;
    // Gathers the shown texts in a fixed order. First comes the page frame's title. Then, for each
    // mode, the group box named Frame2_ plus its number, with its title and its labels. Last come
    // the labels placed directly in the page frame.
    const auto texts = [&page] {
        QStringList shown{page.frame()->title()};
        for (int m = 0; m < GainTable::kModeCount; ++m) {
            auto *frame = page.findChild<QGroupBox *>(QStringLiteral("Frame2_%1").arg(m));
            shown << frame->title();
            for (const QLabel *label : frame->findChildren<QLabel *>())
                shown << label->text();
        }
        for (const QLabel *label : page.frame()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            shown << label->text();
        return shown;
    };
    const QStringList labels = {"Disc input gain", "Audio output gain", "Mic input gain", "Mod output Gain"};
    // The expected list in that same order: the page title, each mode's heading followed by its
    // four labels, then the seven fine value labels.
    const QStringList fixed = QStringList{"Analogue Setting Gain", QStringLiteral("宽带")} + labels
                              + QStringList{QStringLiteral("窄带")} + labels + QStringList{QStringLiteral("压扩宽带")}
                              + labels + QStringList{QStringLiteral("压扩窄带")} + labels
                              + QStringList{"Fine Output Gain", "Fine Output Gain(Audio)", "Output Offset(Audio)",
                                            "Fine Output Gain(Mod)", "Output Offset(Mod)", "Tone Tx Level",
                                            QStringLiteral("Fine Output Gain(Mod)[压扩]")};
    QCOMPARE(texts(), fixed);

    // Item 5, chosen before the switch, must still be chosen with the same text after
    // applyLanguageTexts runs in Chinese.
    page.inputList(3)->setCurrentIndex(5);
    SetLanguageIndex(kChinese);
    page.applyLanguageTexts();
    QCOMPARE(texts(), fixed);
    QCOMPARE(page.inputList(3)->currentIndex(), 5);
    QCOMPARE(page.inputList(3)->currentText(), QStringLiteral("16.0db"));
    QCOMPARE(page.outputList(0)->itemText(0), QStringLiteral("Mute"));
}

void ServicePagesTest::fineValueRules()
{
    Window w;
    test::fillImage(w.image);
    w.open();
    frmAdv &window = *w.window;
    // Node C is the analogue gain page; selecting it shows the fine value boxes that get the focus
    // below.
    window.selectNode(QStringLiteral("C"));
    AnalogueGainPage *page = window.analoguePage();
    FineValueBox *fine = page->fineBox(0);
    FineValueBox *tone = page->fineBox(GainTable::kToneTxLevel);
    FineValueBox *offset = page->fineBox(2);

    // Leaving a box clamps it: 99999 -> 16383, 3000 in Tone Tx Level -> 2047, 3000 elsewhere stays.
    const std::tuple<FineValueBox *, const char *, const char *> typed[] = {
        {fine, "99999", "16383"}, {tone, "30000", "2047"}, {offset, "3000", "3000"}, {page->fineBox(3), "", ""}};
    // Each box gets the focus, which selects its whole text, so Backspace clears it before the
    // keys are typed. Moving the focus to list 0 then leaves the box, and its text is checked. The
    // fourth entry leaves box 3 empty, and it stays empty on screen.
    for (const auto &[box, keys, shown] : typed) {
        box->setFocus();
        QCOMPARE(box->selectedText(), box->text());
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString::fromLatin1(keys));
        page->inputList(0)->setFocus();
        QCOMPARE(box->text(), QString::fromLatin1(shown));
    }
    // These edits mark the window modified, though nothing has yet reached the image.
    QVERIFY(window.isModified());

    // Arrows: Up at the maximum gives 0, Down at 0 gives the maximum; the text stays selected.
    tone->setFocus();
    QTest::keyClick(tone, Qt::Key_Up);
    QCOMPARE(tone->text(), QStringLiteral("0"));
    QCOMPARE(tone->selectedText(), QStringLiteral("0"));
    // Down from 0 wraps to the box's own maximum, 2047 here because this is the Tone Tx Level box.
    QTest::keyClick(tone, Qt::Key_Down);
    QCOMPARE(tone->text(), QStringLiteral("2047"));
    // The spinner's arrows stop at the ends.
    tone->spinBy(1);
    QCOMPARE(tone->text(), QStringLiteral("2047"));
    // Enter in Tone Tx Level goes to Apply; elsewhere to the next control.
    QTest::keyClick(tone, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), window.button(frmAdv::ApplyButton));

    ScriptedPrompter prompter;
    prompter.answers = {Answer::Yes};
    window.button(frmAdv::ApplyButton)->click();
    // Saved high byte first: the clamped 16383 becomes 0x3F 0xFF, and box 2's 3000 = 0x0BB8
    // becomes 0x0B 0xB8.
    QCOMPARE(w.image.byte(GainTable::fineAddress(0)), 0x3F);
    QCOMPARE(w.image.byte(GainTable::fineAddress(0) + 1), 0xFF);
    QCOMPARE(w.image.byte(GainTable::fineAddress(2)), 0x0B);
    QCOMPARE(w.image.byte(GainTable::fineAddress(2) + 1), 0xB8);
    QCOMPARE(GainTable::fineValue(w.image, 3), 0); // an empty box saves as 0
    // Loading from the image again shows the emptied box as 0, the value it was saved as.
    page->load(w.image);
    QCOMPARE(page->fineBox(3)->text(), QStringLiteral("0"));
}

// One row per spinner click: the fine value box's index, the text typed into it, whether the up
// arrow is clicked, and the text expected afterwards.
void ServicePagesTest::spinnerStepsWhatTheBoxShows_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("shown");
    QTest::newRow("typed, up") << 0 << "500" << true << "501";
    QTest::newRow("typed, down") << 2 << "500" << false << "499";
    // 99999 is first held to 16383, and the down step then gives 16382.
    QTest::newRow("above the maximum, down") << 0 << "99999" << false << "16382";
    // 3000 is held to the tone level's 2047, and the up step stops at that maximum.
    QTest::newRow("tone level above its maximum, up") << int(GainTable::kToneTxLevel) << "3000" << true << "2047";
    // An empty box counts as 0, so up gives 1.
    QTest::newRow("emptied, up") << 3 << "" << true << "1";
}

// A number typed into a fine value box, the focus still in it, then a click on the spinner's
// arrow: the step starts from the number shown (held to the range first), not from the value the
// spinner took when the box was last left.
void ServicePagesTest::spinnerStepsWhatTheBoxShows()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(bool, up);
    QFETCH(QString, shown);
    Window w;
    test::fillImage(w.image);
    w.open();
    w.window->selectNode(QStringLiteral("C"));
    // The box and its spinner are found by objectName, Text1_ and UpDown1_ followed by the box
    // index, the same index fineBox takes.
    auto *fine = w.window->findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(box));
    QWidget *spinner = w.window->findChild<QWidget *>(QStringLiteral("UpDown1_%1").arg(box));
    QVERIFY(fine && spinner);
    // The spinner's two tool buttons: the first steps up and the second down, as the arrows[up ? 0
    // : 1] choice below relies on.
    const QList<QToolButton *> arrows = spinner->findChildren<QToolButton *>();
    QCOMPARE(arrows.size(), 2);

    fine->setFocus();
    // Focus selects the box's text, so Backspace empties it and the typed text replaces the old
    // value entirely, as the next check confirms.
    QTest::keyClick(fine, Qt::Key_Backspace);
    QTest::keyClicks(fine, typed);
    QCOMPARE(fine->text(), typed);
    QTest::mouseClick(arrows[up ? 0 : 1], Qt::LeftButton);
    QCOMPARE(fine->text(), shown);
    // The click leaves the focus in the box, so the box is never left and the step has to work
    // from the typed text.
    QCOMPARE(QApplication::focusWidget(), fine);
    QVERIFY(w.window->isModified());
}

// One row per band setting: the band index, its low and high limits, and the deviation column
// headers expected. The first column starts at low, each later one at a multiple of ten, and the
// last ends at high - 1. So 136-174 gives 136-139, then 140-149 up to 160-169, then 170-173.
void ServicePagesTest::tuningColumns_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("136-174") << 0 << 136 << 174
                             << QStringList{"136-139", "140-149", "150-159", "160-169", "170-173"};
    QTest::newRow("144-148") << 0 << 144 << 148 << QStringList{"144-147"};
    QTest::newRow("400-470") << 1 << 400 << 470
                             << QStringList{"400-409", "410-419", "420-429", "430-439", "440-449", "450-459", "460-469"};
    QTest::newRow("400-480") << 1 << 400 << 480
                             << QStringList{"400-409", "410-419", "420-429", "430-439", "440-449", "450-459",
                                            "460-469", "470-479"};
}

void ServicePagesTest::tuningColumns()
{
    QFETCH(int, band);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QStringList, headers);
    Window w;
    test::fillImage(w.image);
    // The band is set before open, so the window builds its grids from these limits.
    w.image.setBand(band, {static_cast<std::int16_t>(low), static_cast<std::int16_t>(high)});
    w.open();
    const GridModel *model = test::model(w.window->tuningPage()->deviationGrid(band));
    QStringList shown;
    for (int c = 0; c < model->columnCount(); ++c)
        shown << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    QCOMPARE(shown, headers);
    // The row count does not depend on the band; only the columns follow the limits.
    QCOMPARE(model->rowCount(), DeviationTable::kRowCount);
    QCOMPARE(model->headerData(10, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("QT tail-Code"));
    QCOMPARE(model->headerData(12, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("DQT Deviation"));
    // Grid row 5 maps to deviation row 4, as data rows count from 1, and DeviationTable::address
    // takes the column before the row.
    for (int c = 0; c < model->columnCount(); ++c)
        QCOMPARE(model->text(5, c), QString::number(w.image.byte(DeviationTable::address(band, c, 4))));
}

// Band 1 at 144-148 (one column) and band 2 at 400-470 (seven): a save clears 0xF20-0xF8F, then
// writes 0xF20-0xF2C and 0xF61-0xFBB; 0xF2D-0xF60 stay 0xFF and 0xFBC-0xFC8 keep their bytes.
void ServicePagesTest::tuningSaveBytes()
{
    Window w;
    test::fillImage(w.image);
    // Band 1 at 144-148 has one deviation column instead of the default five, so the save leaves
    // part of the cleared range with no cells to write back.
    w.image.setBand(0, {144, 148});
    const MemoryImage::Bytes before = w.image.bytes();
    w.open();
    TuningPage *page = w.window->tuningPage();
    // Storing the unchanged tuning page rewrites every cell with the value it loaded. So the only
    // bytes that end up different are those cleared and not rewritten.
    w.image.store(*page);
    MemoryImage::Bytes expected = before;
    for (int a = 0xF2D; a <= 0xF60; ++a)
        expected[static_cast<std::size_t>(a)] = 0xFF;
    QCOMPARE(w.image.bytes(), expected);
}

void ServicePagesTest::tuningCellCommit()
{
    Window w;
    test::fillImage(w.image);
    // The erased service region gives every tuning cell 255.
    w.image.fill(ServiceRegion::kAddress, ServiceRegion::kSize, 0xFF);
    const MemoryImage::Bytes before = w.image.bytes();
    w.open();
    frmAdv &window = *w.window;
    window.selectNode(QStringLiteral("B0"));
    GridView *tuning = window.tuningPage()->tuningGrid(0);
    GridView *deviation = window.tuningPage()->deviationGrid(0);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(test::model(tuning)->text(r, c), QStringLiteral("255"));
            QCOMPARE(test::model(tuning)->tone(r, c), CellTone::Normal);
        }
    }
    // 300 leaves the cell at 255, the value already there, so the window stays unmodified, yet
    // Enter still moves on to the next column.
    test::editCell(tuning, 1, 0, QStringLiteral("300"));
    QCOMPARE(test::model(tuning)->text(1, 0), QStringLiteral("255"));
    QVERIFY(!window.isModified()); // 255 again is no change
    QCOMPARE(tuning->currentCell().column, 1);
    test::editCell(tuning, 1, 1, QStringLiteral("0"));
    // A cell holding 0 is shown red; the 255 cells checked above are normal.
    QCOMPARE(test::model(tuning)->tone(1, 1), CellTone::Red);
    QVERIFY(window.isModified());
    // An emptied cell commits as 0 and is red like a typed 0.
    test::editCell(tuning, 1, 2, QStringLiteral(""));
    QCOMPARE(test::model(tuning)->text(1, 2), QStringLiteral("0"));
    QCOMPARE(test::model(tuning)->tone(1, 2), CellTone::Red);
    // Leading zeros are dropped here, so "007" shows as 7; the band limits grid keeps "050" as
    // typed.
    test::editCell(tuning, 2, 0, QStringLiteral("007"));
    QCOMPARE(test::model(tuning)->text(2, 0), QStringLiteral("7"));
    QCOMPARE(test::model(tuning)->tone(2, 0), CellTone::Normal);
    // Enter from the last tuning cell goes to the deviation grid; a keypad digit opens it.
    test::editCell(tuning, 3, 2, QString());
    QCOMPARE(QApplication::focusWidget(), deviation);
    QCOMPARE(deviation->currentCell().row, 1);
    QCOMPARE(deviation->currentCell().column, 0);
    // A digit with the keypad modifier opens the editor holding that digit, so the 2 typed after
    // it gives 42.
    QTest::keyClick(deviation, Qt::Key_4, Qt::KeypadModifier);
    QVERIFY(test::editor(deviation)->isOpen());
    QTest::keyClicks(test::editor(deviation), QStringLiteral("2"));
    QTest::keyClick(test::editor(deviation), Qt::Key_Return);
    QCOMPARE(test::model(deviation)->text(1, 0), QStringLiteral("42"));
    // Enter commits and moves to the next column on the same row.
    QCOMPARE(deviation->currentCell().column, 1);
    // From the last cell of the deviation grid, Enter goes to Apply.
    test::editCell(deviation, DeviationTable::kRowCount, test::model(deviation)->columnCount() - 1, QString());
    QCOMPARE(QApplication::focusWidget(), window.button(frmAdv::ApplyButton));

    ScriptedPrompter prompter;
    prompter.answers = {Answer::Yes};
    window.button(frmAdv::ApplyButton)->click();
    // Only four bytes change. Tuning cells map to TuningTable::address(band, row - 1, column) and
    // deviation cells to DeviationTable::address(band, column, row - 1). Grid cell (1, 1) is
    // address(0, 0, 1), (2, 0) is address(0, 1, 0), and deviation (1, 0) is address(0, 0, 0). Cell
    // (1, 0) is absent because it stayed 255.
    MemoryImage::Bytes expected = before;
    expected[TuningTable::address(0, 0, 1)] = 0;
    expected[TuningTable::address(0, 0, 2)] = 0;
    expected[TuningTable::address(0, 1, 0)] = 7;
    expected[DeviationTable::address(0, 0, 0)] = 42;
    QCOMPARE(w.image.bytes(), expected);
}

// Bands 3 and 4 receive only: their power rows are grey, open no editor, and keep their bytes.
void ServicePagesTest::receiveOnlyPowerRows()
{
    Window w;
    test::fillImage(w.image);
    // Band 3's first power byte is set to 0, a value shown red on band 1's grid, so the grey check
    // below shows that grey takes its place.
    w.image.setByte(TuningTable::address(2, 0, 0), 0);
    const MemoryImage::Bytes before = w.image.bytes();
    w.open();
    frmAdv &window = *w.window;
    window.selectNode(QStringLiteral("B2"));
    GridView *grid = window.tuningPage()->tuningGrid(2);
    // Rows 1 and 2 are the power rows, and both are grey, including the cell holding 0.
    QCOMPARE(test::model(grid)->tone(1, 0), CellTone::Grey);
    QCOMPARE(test::model(grid)->tone(2, 2), CellTone::Grey);
    grid->setFocus();
    // Enter, a digit and a mouse click on row 2 each fail to open the editor on a power row.
    grid->setCurrentCell(1, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_7);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(2, 1).center());
    QVERIFY(!test::editor(grid)->isOpen());
    // Row 3 is still editable, and as the last cell of band 3's grid its Enter moves the focus to
    // Apply.
    test::editCell(grid, 3, 2, QStringLiteral("12"));
    QCOMPARE(QApplication::focusWidget(), window.button(frmAdv::ApplyButton));
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Yes};
    window.button(frmAdv::ApplyButton)->click();
    // The only change is the edited cell; the power byte set to 0 is written back unchanged.
    QCOMPARE(w.image.bytes(), test::with(before, {{TuningTable::address(2, 2, 2), 12}}));
}

// Hands a new test object to the caller, which owns it through the unique_ptr.
std::unique_ptr<QObject> makeServicePagesTest()
{
    return std::make_unique<ServicePagesTest>();
}

#include "servicepages_test.moc"
