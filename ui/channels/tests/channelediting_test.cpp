// In-table editing: the opening gestures, the key rules of the editors, the commits and the move
// to the next visible column after Enter.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "gridfixture.h"
#include "model/channelrecord.h"
#include "text/stringtable.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// The record that typing 146.525 and Enter into an empty channel leaves in the image, as the first
// row of keySequences checks; many tests also program it as their starting channel.
const char *const kStandard = "14 65 25 00 14 65 25 00 FF FF FF FF 04 00 46 00";
// The record expected from 146,52 or 146.52: the comma and the keypad decimal rows must all end
// here.
const char *const k14652 = "14 65 20 00 14 65 20 00 FF FF FF FF 04 00 46 00";
// A record without TX, the one left when TX is emptied in "empty TX removes TX and encode"; rows
// use it to check how Encode and Enter behave on a row without TX.
const char *const kRxOnly = "14 65 25 00 FF FF FF FF 70 06 FF FF 04 00 46 00";
// Name bytes of a channel without a name, seven of them, one per character the name editor takes
// at most.
const char *const kNoName = "FF FF FF FF FF FF FF";
// An empty channel record, equal to Bytes(16, 0xFF) checked elsewhere; keySequences also requires
// channels 4 and 6 to still hold it, so an edit never spills onto a neighbour.
const char *const kEmpty = "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";

} // namespace

// Each test slot gets a new GridFixture from init and loses it in cleanup, so the image, channels
// and grid settings of one row never carry into the next.
class ChannelEditingTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every test function and before every data row, so each row of
    // keySequences starts from a fresh grid.
    void init() { f = std::make_unique<GridFixture>(); }
    void cleanup() { f.reset(); }

    // Keys typed on a cell of channel 5 and the record and name they leave in the image.
    void keySequences_data()
    {
        QTest::addColumn<QString>("record"); // empty: channel 5 stays empty
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expectRecord");
        QTest::addColumn<QString>("expectName");
        QTest::addColumn<int>("expectColumn");
        QTest::addColumn<QString>("expectEditor");

        // Turns the Latin-1 literals of one row into the QString columns; editor defaults to
        // empty, which means no editor may be open once the keys are typed.
        auto row = [](const char *tag, const char *record, const char *name, int column, const char *keys,
                      const char *expectRecord, const char *expectName, int expectColumn, const char *editor = "") {
            QTest::newRow(tag) << QString::fromLatin1(record) << QString::fromLatin1(name) << column
                               << QString::fromLatin1(keys) << QString::fromLatin1(expectRecord)
                               << QString::fromLatin1(expectName) << expectColumn << QString::fromLatin1(editor);
        };
        // Opening by typing into the table.
        row("digits create a channel", "", "", 1, "146.525<Enter>", kStandard, kNoName, 2);
        // Keypad digits and the keypad decimal key must give the same record as the main keyboard
        // digits.
        row("keypad digits and decimal", "", "", 1, "<KP1><KP4><KP6><KP.><KP5><KP2><KP5><Enter>", kStandard, kNoName, 2);
        // On an empty row a digit typed on TX opens the RX editor instead, so the result and the
        // column after Enter (2) match typing on RX.
        row("digit on TX of empty row opens RX", "", "", 2, "146.525<Enter>", kStandard, kNoName, 2);
        // The same holds for the name column of an empty row: the digit lands in RX.
        row("digit on name of empty row opens RX", "", "", 8, "146.525<Enter>", kStandard, kNoName, 2);
        // A letter on an empty row also goes to RX rather than the name; the record it commits is
        // fixed by the expected bytes.
        row("letter on name of empty row opens RX", "", "", 8, "q<Enter>",
            "13 60 00 00 13 60 00 00 FF FF FF FF 04 00 46 00", kNoName, 2);
        // List columns open only by Enter or a click: digits leave the row empty and the current
        // column on 5.
        row("digit on a list column does nothing", "", "", 5, "146", kEmpty, kNoName, 5);
        // Column 0, the number column, opens no editor at all; even Enter leaves the column at 0
        // and writes nothing.
        row("digit on the number column does nothing", "", "", 0, "1<Enter>", kEmpty, kNoName, 0);
        // Letters and a space on the RX column of a programmed row neither open the frequency
        // editor nor change a byte.
        row("letters outside the name do nothing", kStandard, "", 1, "cvdi ", kStandard, kNoName, 1);
        // F1 and Left open nothing on the name; Left only moves the current column from 8 to 7.
        row("F1 and arrows on the name open nothing", kStandard, "", 8, "<F1><Left>", kStandard, kNoName, 7);
        row("letter on the name opens it as a capital", kStandard, "", 8, "xyZ<Enter>", kStandard,
            "58 79 5A FF FF FF FF", 9);
        // A space opens the name editor like a letter and is kept as the first character.
        row("space on the name opens it", kStandard, "", 8, " a<Enter>", kStandard, "20 61 FF FF FF FF FF", 9);

        // Frequencies.
        row("RX change touches bytes 0-3 only", "14 65 25 00 14 65 25 00 70 06 23 80 34 0F 46 00", "AB", 1,
            "147.5<Enter>", "14 75 00 00 14 65 25 00 70 06 23 80 34 0F 46 00", "41 42 FF FF FF FF FF", 2);
        // Characters other than digits and the decimal point are dropped as they are typed, so the
        // result equals plain 146.525.
        row("frequency editor rejects other characters", "", "", 1, "14x6.5; y25<Enter>", kStandard, kNoName, 2);
        // The comma and the keypad's decimal key, whatever it types, are the decimal point.
        row("comma is the decimal point", "", "", 1, "146,52<Enter>", k14652, kNoName, 2);
        row("keypad decimal key typing a point", "", "", 1, "146<KP.>52<Enter>", k14652, kNoName, 2);
        row("keypad decimal key typing a comma", "", "", 1, "<KP1><KP4><KP6><KP,><KP5><KP2><Enter>", k14652,
            kNoName, 2);
        // Enter opens the cell with its text selected; End drops the selection, four Backspaces
        // remove the last digits, then 7 is typed.
        row("backspace edits the frequency", kStandard, "", 1, "<Enter><End><Back><Back><Back><Back>7<Enter>",
            "14 65 70 00 14 65 25 00 FF FF FF FF 04 00 46 00", kNoName, 2);
        // Emptying RX clears the whole channel, its name "AB" included.
        row("empty RX clears channel and name", kStandard, "AB", 1, "<Enter><Back><Enter>", kEmpty, kNoName, 2);
        // Emptying TX keeps RX; the result is exactly kRxOnly.
        row("empty TX removes TX and encode", "14 65 25 00 15 00 00 00 70 06 23 80 04 00 46 00", "", 2,
            "<Enter><Back><Enter>", kRxOnly, kNoName, 3);
        // Enter on Encode of a row without TX opens the TX Freq editor on column 2; after the
        // commit the current column is 3, the one after TX.
        row("Encode without TX opens TX", kRxOnly, "", 4, "<Enter>150<Enter>",
            "14 65 25 00 15 00 00 00 70 06 FF FF 04 00 46 00", kNoName, 3);
        // Esc drops the typed text and leaves the current column where the editor was opened.
        row("Esc restores", kStandard, "", 1, "<Enter>999<Esc>", kStandard, kNoName, 1);
        // A digit opens TX with that digit as its text; Esc restores the programmed frequency.
        row("Esc after opening by a digit", kStandard, "", 2, "9<Esc>", kStandard, kNoName, 2);

        // Names.
        row("name takes codes 32-122", kStandard, "", 8, "<Enter>Ab1 -z<Enter>", kStandard, "41 62 31 20 2D 7A FF", 9);
        // Characters above 122 are dropped as typed; the ones around them keep their order.
        row("name rejects codes above 122", kStandard, "", 8, "<Enter>a{b|c~<Enter>", kStandard,
            "61 62 63 FF FF FF FF", 9);
        // Typing stops taking characters after the seventh.
        row("name stops at 7 characters", kStandard, "", 8, "<Enter>abcdefghij<Enter>", kStandard,
            "61 62 63 64 65 66 67", 9);
        // Enter selects the whole 7-character name, yet typing does not replace the selection: the
        // name is unchanged.
        row("full name selected takes nothing", kStandard, "ABCDEFG", 8, "<Enter>x<Enter>", kStandard,
            "41 42 43 44 45 46 47", 9);
        // After End and one Backspace there is room for exactly one character, so x becomes the
        // seventh.
        row("full name shortened takes one", kStandard, "ABCDEFG", 8, "<Enter><End><Back>x<Enter>", kStandard,
            "41 42 43 44 45 46 78", 9);
        // An emptied name writes kNoName and leaves the record alone.
        row("name emptied", kStandard, "AB", 8, "<Enter><Back><Enter>", kStandard, kNoName, 9);
        // Esc keeps the old name and leaves the current column on the name.
        row("name Esc", kStandard, "AB", 8, "<Enter>xyz<Esc>", kStandard, "41 42 FF FF FF FF FF", 8);

        // Lists.
        row("tone list", kStandard, "", 3, "<Enter><Down><Down><Enter>",
            "14 65 25 00 14 65 25 00 93 06 FF FF 04 00 46 00", kNoName, 4);
        row("encode tone list", kStandard, "", 4, "<Enter><End><Enter>",
            "14 65 25 00 14 65 25 00 FF FF 54 C7 04 00 46 00", kNoName, 5);
        row("TX Power list", kStandard, "", 5, "<Enter><Up><Enter>",
            "14 65 25 00 14 65 25 00 FF FF FF FF 00 00 46 00", kNoName, 6);
        // The starting record has other bits set in the byte the BCL list shares, so the row
        // proves the list changes only its own.
        row("BCL list keeps the other bits", "14 65 25 00 14 65 25 00 FF FF FF FF 04 0C 46 00", "", 9,
            "<Enter><End><Enter>", "14 65 25 00 14 65 25 00 FF FF FF FF 04 0E 46 00", kNoName, 10);
        row("PTT ID list", kStandard, "", 10, "<Enter><Down><Down><Enter>",
            "14 65 25 00 14 65 25 00 FF FF FF FF 24 00 46 00", kNoName, 11);
        row("Scrambler list", kStandard, "", 13, "<Enter><Home><Enter>",
            "14 65 25 00 14 65 25 00 FF FF FF FF 04 00 40 00", kNoName, 14);
        // Esc on a list neither closes it nor writes: the list editor is still open afterwards and
        // the record unchanged.
        row("list Esc has no meaning", kStandard, "", 6, "<Enter><Up><Esc>", kStandard, kNoName, 6, "cboPowerScan");
    }

    void keySequences()
    {
        QFETCH(QString, record);
        QFETCH(QString, name);
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QString, expectRecord);
        QFETCH(QString, expectName);
        QFETCH(int, expectColumn);
        QFETCH(QString, expectEditor);

        // An empty record column leaves channel 5 as the fresh fixture has it; otherwise record
        // and name are programmed before typing.
        if (!record.isEmpty())
            f->program(5, hex(record.toLatin1().constData()), name.toLatin1().constData());
        f->grid->setCurrentCell(5, column);
        // The grid needs the focus so the typed keys reach the table and go through its opening
        // rules.
        f->grid->setFocus();
        f->type(keys);

        QCOMPARE(hexText(f->record(5)), expectRecord);
        QCOMPARE(hexText(f->name(5)), expectName);
        // No key sequence moves the current channel, only the current column.
        QCOMPARE(f->grid->currentChannel(), 5);
        QCOMPARE(f->grid->currentColumn(), expectColumn);
        // An empty expectEditor means every editor opened by the keys was closed again.
        QCOMPARE(f->openEditor(), expectEditor);
        // Untouched neighbours.
        QCOMPARE(hexText(f->record(4)), QString::fromLatin1(kEmpty));
        QCOMPARE(hexText(f->record(6)), QString::fromLatin1(kEmpty));
    }

    // What the text editor holds while keys are typed.
    void editorText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expectText");
        QTest::addColumn<int>("expectColumn");

        // The first digit typed on a cell opens the editor with that digit as its whole text and
        // the caret after it.
        QTest::newRow("opening digit replaces the text, caret after it") << "" << 1 << "75" << "75" << 1;
        // The frequency editor takes 9 characters; the tenth is refused.
        QTest::newRow("9 characters at most") << "" << 1 << "<Enter>1234567890" << "123456789" << 1;
        // The programmed text "146.52500" already has 9 characters; End drops the selection, so
        // the 5 is refused.
        QTest::newRow("9 characters and nothing selected") << "" << 1 << "<Enter><End>5" << "146.52500" << 1;
        // Enter selects all the text, and a typed character replaces the selection even at the
        // limit.
        QTest::newRow("9 characters with a selection") << "" << 1 << "<Enter>5" << "5" << 1;
        // Delete at Home removes the first character, which makes room for the 2.
        QTest::newRow("Delete makes room") << "" << 1 << "<Enter><Home><Del>2" << "246.52500" << 1;
        // Backspace empties the selected text; the pastes done afterwards in editorText must leave
        // it empty.
        QTest::newRow("desktop paste is refused") << "" << 1 << "<Enter><Back>" << "" << 1;
        // A letter opening the name editor is taken as a capital.
        QTest::newRow("letter on the name, capital") << "" << 8 << "a" << "A" << 8;
        QTest::newRow("name 7 at most") << "" << 8 << "<Enter>abcdefgh" << "abcdefg" << 8;
        // The full selected name is kept; typed characters are refused.
        QTest::newRow("full name selected") << "ABCDEFG" << 8 << "<Enter>x" << "ABCDEFG" << 8;
    }

    void editorText()
    {
        QFETCH(QString, name);
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QString, expectText);
        QFETCH(int, expectColumn);

        // Neither the desktop clipboard (Shift+Insert) nor, where the desktop has one, the
        // selection (middle button) gets past the character rules.
        QApplication::clipboard()->setText(QStringLiteral("999"));
        // The selection clipboard exists only on some desktops (QClipboard::supportsSelection), so
        // the middle-button paste is prepared only there.
        if (QApplication::clipboard()->supportsSelection())
            QApplication::clipboard()->setText(QStringLiteral("12345678901 xyz"), QClipboard::Selection);
        f->program(5, standardRecord(), name.toLatin1().constData());
        // Taking a snapshot here lets the isModified check at the end tell whether the keys or
        // pastes wrote anything.
        f->image.takeSnapshot();
        f->grid->setCurrentCell(5, column);
        f->type(keys);
        // Both paste gestures run after the keys: the expected text is what the keys alone give,
        // so any pasted character would fail the comparison.
        QTest::keyClick(f->textEditor(), Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseClick(f->textEditor(), Qt::MiddleButton, {}, QPoint(4, 4));
        // Frequency and name columns share the one text editor, named txtMemChannel.
        QCOMPARE(f->openEditor(), QStringLiteral("txtMemChannel"));
        QCOMPARE(f->textEditor()->text(), expectText);
        QCOMPARE(f->grid->currentColumn(), expectColumn);
        QVERIFY2(!f->image.isModified(), "nothing is written while the editor is open");
    }

    // C, V and D without Ctrl, and I, are what a user types when Ctrl slips off Ctrl+C/V/D: on no
    // cell of an empty or a programmed row, in either case, do they open an editor or change a byte.
    void channelCommandLettersWithoutCtrlDoNothing()
    {
        f->program(5, standardRecord(), "HOME");
        f->image.takeSnapshot();
        const Bytes record5 = f->record(5);
        const Bytes name5 = f->name(5);
        // Channel 5 is programmed and channel 9 is empty, so both kinds of row are covered.
        for (int channel : {5, 9}) {
            // All 15 columns, 0 to 14, including the number and More columns.
            for (int column = 0; column < 15; ++column) {
                for (const QString key : {"c", "v", "d", "i", "C", "V", "D", "I"}) {
                    const QString where = QStringLiteral("channel %1, column %2, key %3").arg(channel).arg(column).arg(key);
                    f->grid->setCurrentCell(channel, column);
                    f->grid->setFocus();
                    f->type(key);
                    QVERIFY2(f->openEditor().isEmpty(), qPrintable(where));
                    QVERIFY2(f->grid->currentColumn() == column, qPrintable(where));
                    // Committing after each key makes any editor the letter opened write its
                    // value, which isModified would then report.
                    f->grid->commitCellEdit();
                    QVERIFY2(!f->image.isModified(), qPrintable(where));
                }
            }
        }
        QCOMPARE(hexText(f->record(5)), hexText(record5));
        QCOMPARE(hexText(f->name(5)), hexText(name5));
        // None of the three counted shortcuts fired either: the plain letters never reach the Ctrl
        // commands.
        QCOMPARE(f->shortcutsFired, (std::array<int, 3>{0, 0, 0}));
    }

    void emptyRowLetterOpensRxWithTheCapital()
    {
        // Cell (9, 8) is the name column of an empty row; the letter must move the edit to RX,
        // column 1.
        f->grid->setCurrentCell(9, 8);
        f->type(QStringLiteral("m"));
        QCOMPARE(f->grid->currentColumn(), 1);
        QCOMPARE(f->textEditor()->text(), QStringLiteral("M"));
        f->type(QStringLiteral("<Enter>"));
        // The committed "M" shows as 136.00000 in RX.
        QCOMPARE(f->cell(9, 1), QStringLiteral("136.00000"));
        // Every cell of the newly created channel after that commit, from the number column to
        // More.
        const QStringList expected = {"9", "136.00000", "136.00000", "None", "None", "High", "Add", "Wide", "",
                                      "Off", "Off", "Off", "Off", "7", ">>"};
        for (int c = 0; c < 15; ++c)
            QCOMPARE(f->cell(9, c), expected[c]);
    }

    void singleClickOpensTheEditorOfTheCell()
    {
        f->program(5, standardRecord());
        f->program(6, hex(kRxOnly));
        QSignalSpy more(f->grid, &ChannelGrid::moreRequested);

        // For each clicked cell: the editor expected, the column it opens on and the text it
        // shows.
        struct Case {
            int channel, column;
            const char *editor;
            int openColumn;
            const char *shows;
        };
        const Case cases[] = {
            {6, 4, "txtMemChannel", 2, ""},          // Encode without TX: the TX Freq editor
            {9, 6, "txtMemChannel", 1, ""},          // any cell of an empty row: RX Freq
            {9, 14, "txtMemChannel", 1, ""},
            {5, 2, "txtMemChannel", 2, "146.52500"},
            {5, 3, "cboQtDqt", 3, "None"},
            {6, 3, "cboQtDqt", 3, "67.0"},
            {5, 5, "cboPowerScan", 5, "High"},
            {5, 13, "cboPowerScan", 13, "7"},
            {5, 0, "", 0, ""},
            {9, 0, "", 0, ""},
        };
        for (const Case &c : cases) {
            const QString tag = QStringLiteral("cell %1,%2").arg(c.channel).arg(c.column);
            f->click(c.channel, c.column);
            QVERIFY2(f->openEditor() == QLatin1String(c.editor), qPrintable(tag + QLatin1String(": ") + f->openEditor()));
            QVERIFY2(f->grid->currentColumn() == c.openColumn, qPrintable(tag));
            // The text editor must show the cell text fully selected, take the focus and cover the
            // cell of the column it opened on.
            if (QString::fromLatin1(c.editor) == QLatin1String("txtMemChannel")) {
                QCOMPARE(f->textEditor()->text(), QString::fromLatin1(c.shows));
                QCOMPARE(f->textEditor()->selectedText(), QString::fromLatin1(c.shows));
                QVERIFY(f->textEditor()->hasFocus());
                // Model rows count from 0 while channels count from 1, hence channel - 1.
                QCOMPARE(f->textEditor()->geometry(), f->grid->visualRect(f->grid->model()->index(c.channel - 1, c.openColumn)));
            } else if (*c.editor) {
                auto *list = f->grid->findChild<QComboBox *>(QString::fromLatin1(c.editor));
                QCOMPARE(list->currentText(), QString::fromLatin1(c.shows));
                QVERIFY(list->hasFocus());
            }
            // Closing the editor before the next click keeps each case independent.
            f->grid->commitCellEdit();
        }
        // No case clicked More on a programmed row; More on empty row 9 opened RX instead of
        // asking for More.
        QCOMPARE(more.count(), 0);
        // Row 9 was opened twice on RX and committed with nothing typed, which must not create a
        // channel.
        QCOMPARE(f->record(9), Bytes(16, 0xFF)); // opened and committed empty: still empty

        // More on a programmed row opens no editor but asks for More; Enter on that cell asks
        // again.
        f->click(5, 14);
        QCOMPARE(more.count(), 1);
        QCOMPARE(f->openEditor(), QString());
        f->type(QStringLiteral("<Enter>"));
        QCOMPARE(more.count(), 2);
    }

    void doubleClickOpensWhenSingleClickIsOff()
    {
        f->program(5, standardRecord());
        f->grid->setSingleClickEditing(false);
        // With single-click editing off a click only moves the current cell.
        f->click(5, 2);
        QCOMPARE(f->openEditor(), QString());
        QCOMPARE(f->grid->currentColumn(), 2);
        f->doubleClick(5, 5);
        QCOMPARE(f->openEditor(), QStringLiteral("cboPowerScan"));
        f->grid->commitCellEdit();
        // Enter opens in either mode.
        f->grid->setCurrentCell(5, 1);
        f->type(QStringLiteral("<Enter>"));
        QCOMPARE(f->openEditor(), QStringLiteral("txtMemChannel"));
        f->grid->commitCellEdit();

        f->grid->setSingleClickEditing(true);
        // Even with single click back on, a double click on the number column only moves.
        f->doubleClick(5, 0); // the number column: the double click only moves
        QCOMPARE(f->openEditor(), QString());
    }

    void valueListsInBothLanguages()
    {
        // Programmed so the TX Power list opens on its first entry, as the check in Chinese below
        // expects.
        f->program(5, hex("14 65 25 00 14 65 25 00 FF FF FF FF 00 00 46 00"));
        f->grid->setCurrentCell(5, 5);
        f->type(QStringLiteral("<Enter>"));
        QCOMPARE(f->valueList()->count(), 2);
        QCOMPARE(f->valueList()->itemText(0), QStringLiteral("Low"));
        QCOMPARE(f->valueList()->itemText(1), QStringLiteral("High"));
        f->grid->commitCellEdit();
        f->grid->setCurrentCell(5, 12);
        f->type(QStringLiteral("<Enter>"));
        QCOMPARE(f->valueList()->count(), 3);
        QCOMPARE(f->valueList()->itemText(2), QStringLiteral("Scramble"));
        f->grid->commitCellEdit();

        // The language is switched globally; applyLanguageTexts refills the grid's lists and
        // captions in it.
        SetLanguageIndex(kChinese);
        f->grid->applyLanguageTexts();
        QCOMPARE(f->toneList()->itemText(0), QStringLiteral("无"));
        f->grid->setCurrentCell(5, 5);
        f->type(QStringLiteral("<Enter>"));
        QCOMPARE(f->valueList()->itemText(0), QStringLiteral("低"));
        QCOMPARE(f->valueList()->itemText(1), QStringLiteral("高"));
        QCOMPARE(f->valueList()->currentText(), QStringLiteral("低"));
        f->type(QStringLiteral("<Down><Enter>"));
        QCOMPARE(f->record(5)[12], std::uint8_t{0x04});
        QCOMPARE(f->cell(5, 5), QStringLiteral("高"));
        f->grid->setCurrentCell(5, 3);
        f->type(QStringLiteral("<Enter>"));
        QCOMPARE(f->toneList()->count(), 261);
        QCOMPARE(f->toneList()->currentText(), QStringLiteral("无"));
    }

    void enterMovesToTheNextVisibleColumn_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("expectColumn");

        // Hidden holds the columns switched off before the first Enter opens the editor and the
        // second commits and moves.
        QTest::newRow("decode with TX to encode") << kStandard << QList<int>{} << 3 << 4;
        // On a row without TX, Encode (4) is skipped along with hidden columns.
        QTest::newRow("decode without TX to TX Power") << kRxOnly << QList<int>{} << 3 << 5;
        QTest::newRow("decode without TX, TX Power hidden") << kRxOnly << QList<int>{5} << 3 << 6;
        QTest::newRow("encode, TX Power hidden") << kStandard << QList<int>{5} << 4 << 6;
        QTest::newRow("RX, TX Freq hidden") << kStandard << QList<int>{2} << 1 << 3;
        QTest::newRow("scrambler to More") << kStandard << QList<int>{} << 13 << 14;
        QTest::newRow("name over hidden columns to More") << kStandard << QList<int>{9, 10, 11, 12, 13} << 8 << 14;
        // With nothing visible to the right of the name the current column stays on 8.
        QTest::newRow("name, everything right hidden") << kStandard << QList<int>{9, 10, 11, 12, 13, 14} << 8 << 8;
        // With More hidden, Scrambler is the last visible column, so Enter stays on it.
        QTest::newRow("scrambler, More hidden") << kStandard << QList<int>{14} << 13 << 13;
    }

    void enterMovesToTheNextVisibleColumn()
    {
        QFETCH(QString, record);
        QFETCH(QList<int>, hidden);
        QFETCH(int, column);
        QFETCH(int, expectColumn);

        f->program(5, hex(record.toLatin1().constData()));
        for (int c : hidden)
            f->grid->setColumnVisible(c, false);
        f->grid->setCurrentCell(5, column);
        f->type(QStringLiteral("<Enter>"));
        QVERIFY(f->grid->isEditing());
        f->type(QStringLiteral("<Enter>"));
        QVERIFY(!f->grid->isEditing());
        QCOMPARE(f->grid->currentColumn(), expectColumn);
        QCOMPARE(f->openEditor(), QString());
        // After the move the focus is back on the table, not on a closed editor.
        QVERIFY(f->grid->hasFocus());
    }

    void focusLossCommits()
    {
        f->grid->setCurrentCell(5, 1);
        // Typing opens the RX editor; nothing is written until it commits.
        f->type(QStringLiteral("146.525"));
        QCOMPARE(f->record(5), Bytes(16, 0xFF));
        // Clicking another widget takes the focus and commits; the current column stays on 1, with
        // no move as after Enter.
        QTest::mouseClick(f->elsewhere, Qt::LeftButton);
        QVERIFY(f->elsewhere->hasFocus());
        QCOMPARE(f->openEditor(), QString());
        QCOMPARE(hexText(f->record(5)), QString::fromLatin1(kStandard));
        QCOMPARE(f->grid->currentColumn(), 1);
    }

    void clickOnAnotherCellCommitsFirst()
    {
        f->program(5, standardRecord());
        f->grid->setCurrentCell(5, 8);
        f->type(QStringLiteral("<Enter>ABC"));
        // The click first commits the name of channel 5, then opens the RX editor of empty row 7.
        f->click(7, 3); // empty row: opens its RX editor
        QCOMPARE(f->cell(5, 8), QStringLiteral("ABC"));
        QCOMPARE(f->grid->currentChannel(), 7);
        QCOMPARE(f->grid->currentColumn(), 1);
        QCOMPARE(f->openEditor(), QStringLiteral("txtMemChannel"));
    }

    void commitCellEditCommitsWithoutMoving()
    {
        f->program(5, standardRecord());
        // With no editor open commitCellEdit does nothing.
        f->grid->commitCellEdit(); // nothing open: nothing happens
        QVERIFY(!f->grid->isEditing());

        f->grid->setCurrentCell(5, 7);
        // Down changes the list's choice, but the byte is written only when the edit commits.
        f->type(QStringLiteral("<Enter><Down>"));
        QCOMPARE(f->record(5)[13], std::uint8_t{0x00});
        f->grid->commitCellEdit();
        QCOMPARE(f->record(5)[13], std::uint8_t{0x08});
        QCOMPARE(f->cell(5, 7), QStringLiteral("Narrow"));
        QCOMPARE(f->grid->currentColumn(), 7);
        QCOMPARE(f->openEditor(), QString());
        QVERIFY(f->grid->hasFocus());

        // The edit belongs to the cell it was opened on, even if the current cell moves meanwhile.
        f->grid->setCurrentCell(5, 8);
        f->type(QStringLiteral("q"));
        f->grid->setCurrentCell(20, 8);
        f->grid->commitCellEdit();
        QCOMPARE(f->cell(5, 8), QStringLiteral("Q"));
        QCOMPARE(f->name(20), Bytes(7, 0xFF));
    }

    void scrollingCommits()
    {
        f->grid->setCurrentCell(2, 1);
        f->type(QStringLiteral("146.525"));
        // Scrolling the table closes the open editor and commits what was typed.
        f->grid->verticalScrollBar()->setValue(f->grid->verticalScrollBar()->maximum());
        QCOMPARE(f->openEditor(), QString());
        QCOMPARE(hexText(f->record(2)), QString::fromLatin1(kStandard));
    }

    void rightButtonOnTheTextEditorAsksForTheEditMenu()
    {
        f->program(5, standardRecord());
        f->grid->setCurrentCell(5, 1);
        f->type(QStringLiteral("<Enter>"));
        QSignalSpy menu(f->grid, &ChannelGrid::editMenuRequested);
        const QPoint at(5, 5);
        // The press alone asks for nothing; the release asks for the edit menu at the global
        // position of the click.
        QTest::mousePress(f->textEditor(), Qt::RightButton, {}, at);
        QCOMPARE(menu.count(), 0);
        QTest::mouseRelease(f->textEditor(), Qt::RightButton, {}, at);
        QCOMPARE(menu.count(), 1);
        QCOMPARE(menu.at(0).at(0).toPoint(), f->textEditor()->mapToGlobal(at));
        // No context menu of the editor itself pops up, and the editor stays open.
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(f->grid->isEditing());
    }

    // A pending edit is lost with the image it was opened on: a replaced document never gets it.
    void replacedDocumentDropsAnOpenEditor()
    {
        f->grid->setCurrentCell(5, 1);
        f->type(QStringLiteral("146"));
        // Reloading replaces the document: the editor closes without writing and the focus returns
        // to the table.
        f->reload();
        QVERIFY(!f->grid->isEditing());
        QCOMPARE(f->record(5), Bytes(16, 0xFF));
        QVERIFY(f->grid->hasFocus());
    }

private:
    std::unique_ptr<GridFixture> f;
};

// Returns a new ChannelEditingTest for the test runner to execute.
std::unique_ptr<QObject> makeChannelEditingTest()
{
    return std::make_unique<ChannelEditingTest>();
}

#include "channelediting_test.moc"
