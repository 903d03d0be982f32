// The channel clipboard and the row operations: Copy, Paste, Clear, CH-Up, CH-Down, Insert,
// Delete and the Clear channel button, from the grid's functions and from the keyboard.

#include <QSignalSpy>
#include <QTest>

#include "gridfixture.h"
#include "text/stringtable.h"
#include "ui/common/tests/scriptedprompter.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// A recognisable channel n: RX 140 + n MHz (n < 30), name "CHn".
Bytes numberedRecord(int n)
{
    // Writes the frequency as BCD digits into RX bytes 0-2 and the same value into bytes 4-6; byte
    // 3 and bytes 7 on stay as standardRecord() has them. For n = 3, mhz = 143.
    const int mhz = 140 + n;
    Bytes record = standardRecord();
    // Hundreds digit in the high nibble, tens digit in the low one: 143 gives (1 << 4) | 4 = 0x14.
    record[0] = record[4] = static_cast<std::uint8_t>(((mhz / 100) << 4) | ((mhz / 10) % 10));
    // Units digit in the high nibble and zero below it, so 143 gives 0x30 and the fractional
    // digits start at zero; the cell reads 143.00000.
    record[1] = record[5] = static_cast<std::uint8_t>((mhz % 10) << 4);
    record[2] = record[6] = 0x00;
    return record;
}

QByteArray numberedName(int n)
{
    // Gives "CH3" for 3 and "CH128" for 128, short enough for the 7-byte name field.
    return QByteArray("CH") + QByteArray::number(n);
}

} // namespace

class ChannelRowsTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets its own GridFixture, and cleanup destroys it, so no test sees another's
    // channels, selection or current cell.
    void init() { f = std::make_unique<GridFixture>(); }
    void cleanup() { f.reset(); }

    void copyOfAnEmptyRowChangesNothing()
    {
        QSignalSpy copied(f->grid->rowCommands(), &ChannelRowCommands::channelCopied);
        // Channel 4 is never programmed, so the copy finds an empty row. Unlike a successful copy,
        // it leaves the current column where it was.
        f->grid->setCurrentCell(4, 6);
        f->grid->rowCommands()->copyChannel();
        QCOMPARE(copied.count(), 0);
        QVERIFY(!f->grid->rowCommands()->clipboardHasChannel());
        QCOMPARE(f->grid->currentColumn(), 6);
        f->grid->rowCommands()->pasteChannel(); // nothing to paste
        // An empty channel record is 16 bytes of 0xFF, and the failed paste leaves it that way.
        QCOMPARE(f->record(4), Bytes(16, 0xFF));
    }

    void copyAndPasteAChannel()
    {
        f->program(3, numberedRecord(3), "CH3");
        // Channel 10 gets a name of its own so the paste can be seen to overwrite it.
        f->program(10, numberedRecord(10), "X");
        QSignalSpy copied(f->grid->rowCommands(), &ChannelRowCommands::channelCopied);
        f->grid->setCurrentCell(3, 7);
        f->grid->rowCommands()->copyChannel();
        QCOMPARE(copied.count(), 1);
        QVERIFY(f->grid->rowCommands()->clipboardHasChannel());
        // A successful copy moves the current cell to column 1, RX Freq.
        QCOMPARE(f->grid->currentColumn(), 1);

        // The clipboard holds the channel as it was when copied.
        f->program(3, numberedRecord(4), "LATER");
        f->grid->setCurrentCell(10, 9);
        f->grid->rowCommands()->pasteChannel();
        // Channel 3 was reprogrammed after the copy, yet channel 10 gets the copied bytes: 140 + 3
        // shows as 143.00000.
        QCOMPARE(hexText(f->record(10)), hexText(numberedRecord(3)));
        QCOMPARE(f->cell(10, 8), QStringLiteral("CH3"));
        QCOMPARE(f->cell(10, 1), QStringLiteral("143.00000"));
        QCOMPARE(f->grid->currentChannel(), 10);
        QCOMPARE(f->grid->currentColumn(), 1);

        // Again, over an empty channel.
        f->grid->setCurrentCell(11, 0);
        f->grid->rowCommands()->pasteChannel();
        QCOMPARE(hexText(f->record(11)), hexText(numberedRecord(3)));
        // The name travels with the record, so channel 11 also shows "CH3".
        QCOMPARE(hexText(f->name(11)), hexText(f->name(10)));
    }

    void pasteAfterALanguageSwitchShowsTheNewLanguage()
    {
        f->program(3, numberedRecord(3));
        f->grid->setCurrentCell(3, 1);
        f->grid->rowCommands()->copyChannel();
        // The clipboard holds bytes and not texts. The pasted row is rendered in the language
        // current at paste time, so columns 5 and 3 show Chinese.
        SetLanguageIndex(kChinese);
        f->grid->applyLanguageTexts();
        f->grid->setCurrentCell(20, 1);
        f->grid->rowCommands()->pasteChannel();
        QCOMPARE(f->cell(20, 5), QStringLiteral("高"));
        QCOMPARE(f->cell(20, 3), QStringLiteral("无"));
    }

    void keysCopyPasteAndClearInTableAndEditors()
    {
        f->program(3, numberedRecord(3), "CH3");
        f->grid->setCurrentCell(3, 5);
        f->type(QStringLiteral("<^C>"));
        QVERIFY(f->grid->rowCommands()->clipboardHasChannel());

        // From the name editor of channel 6: the typed name is committed first, then overwritten.
        f->program(6, numberedRecord(6));
        f->grid->setCurrentCell(6, 8);
        // Enter opens the name editor and NEW is typed into it. Ctrl+V commits that name, closes
        // the editor and then pastes, so the cell ends as CH3 and not NEW.
        f->type(QStringLiteral("<Enter>NEW<^V>"));
        QVERIFY(!f->grid->isEditing());
        QCOMPARE(hexText(f->record(6)), hexText(numberedRecord(3)));
        QCOMPARE(f->cell(6, 8), QStringLiteral("CH3"));

        // From a value list: the choice is committed, then the channel cleared.
        f->grid->setCurrentCell(6, 5);
        // Enter opens the value list and Up changes the choice. Ctrl+D commits the choice and then
        // empties both the record and the 7-byte name.
        f->type(QStringLiteral("<Enter><Up><^D>"));
        QVERIFY(!f->grid->isEditing());
        QCOMPARE(f->record(6), Bytes(16, 0xFF));
        QCOMPARE(f->name(6), Bytes(7, 0xFF));
        QCOMPARE(f->cell(6, 8), QString());

        // Ctrl+D in the table.
        f->grid->setCurrentCell(3, 9);
        f->type(QStringLiteral("<^D>"));
        QCOMPARE(f->record(3), Bytes(16, 0xFF));
        // Clearing from the keyboard keeps the current column; Insert, Delete and the moves select
        // the whole row instead.
        QCOMPARE(f->grid->currentColumn(), 9);

        // Ctrl+C from the RX editor copies the committed channel.
        f->grid->setCurrentCell(8, 1);
        // The RX text typed into empty channel 8 is committed before Ctrl+C copies, so channel 9
        // receives a full standardRecord().
        f->type(QStringLiteral("146.525<^C>"));
        f->grid->setCurrentCell(9, 1);
        f->type(QStringLiteral("<^V>"));
        QCOMPARE(hexText(f->record(9)), hexText(standardRecord()));

        // The window's own shortcuts never saw the keys.
        QCOMPARE(f->shortcutsFired, (std::array<int, 3>{0, 0, 0}));
    }

    void moveUpAndDown()
    {
        // n % 20 keeps every frequency below 160 MHz: channel 127 gets 147 and channel 128 gets
        // 148, while the names keep the full number.
        for (int n : {1, 4, 5, 127, 128})
            f->program(n, numberedRecord(n % 20), numberedName(n).constData());
        f->grid->setCurrentCell(5, 8);
        // Moving up swaps records and names with the channel above and follows the channel to row
        // 4, with the whole row selected.
        f->grid->rowCommands()->moveChannelUp();
        QCOMPARE(hexText(f->record(4)), hexText(numberedRecord(5)));
        QCOMPARE(hexText(f->record(5)), hexText(numberedRecord(4)));
        QCOMPARE(f->cell(4, 8), QStringLiteral("CH5"));
        QCOMPARE(f->cell(5, 8), QStringLiteral("CH4"));
        QCOMPARE(f->grid->currentChannel(), 4);
        verifyWholeRowSelected(4);

        f->grid->rowCommands()->moveChannelDown();
        QCOMPARE(f->cell(5, 8), QStringLiteral("CH5"));
        QCOMPARE(f->grid->currentChannel(), 5);
        verifyWholeRowSelected(5);

        // At the edges nothing happens, not even the selection.
        const MemoryImage::Bytes before = f->image.bytes();
        f->grid->setCurrentCell(1, 3);
        f->grid->rowCommands()->moveChannelUp();
        f->grid->setCurrentCell(128, 3);
        f->grid->rowCommands()->moveChannelDown();
        QVERIFY(f->image.bytes() == before);
        QCOMPARE(f->grid->currentColumn(), 3);
        QCOMPARE(f->grid->selectionModel()->selectedIndexes().size(), 1);
    }

    void insertWithChannel128Empty()
    {
        for (int n = 1; n <= 3; ++n)
            f->program(n, numberedRecord(n), numberedName(n).constData());
        // With channel 128 empty, nothing is lost, so the prompter must record no question.
        ScriptedPrompter prompter;
        f->grid->setCurrentCell(1, 5);
        // Channels 1-3 shift to 2-4 and channel 1 is left empty, record and name alike.
        f->grid->rowCommands()->insertChannel();
        QVERIFY(prompter.questions.empty());
        QCOMPARE(f->record(1), Bytes(16, 0xFF));
        QCOMPARE(f->name(1), Bytes(7, 0xFF));
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(hexText(f->record(n + 1)), hexText(numberedRecord(n)));
            QCOMPARE(f->cell(n + 1, 8), QString::fromLatin1(numberedName(n)));
        }
        verifyWholeRowSelected(1);
        // Column 0 is current: Enter opens no editor, even on the now empty row.
        f->type(QStringLiteral("<Enter>"));
        QVERIFY(!f->grid->isEditing());
    }

    void insertAsksBeforeLosingChannel128()
    {
        f->program(127, numberedRecord(7), "LAST1");
        // Channel 128 is programmed, so an insert at 127 would push it off the end and must ask
        // first.
        f->program(128, numberedRecord(8), "LAST");
        f->grid->setCurrentCell(127, 2);
        ScriptedPrompter prompter;
        prompter.answers = {Answer::No};
        const MemoryImage::Bytes before = f->image.bytes();
        f->grid->rowCommands()->insertChannel();
        QCOMPARE(int(prompter.questions.size()), 1);
        const auto &question = prompter.questions.front();
        QCOMPARE(question.title, QStringLiteral("Quillon"));
        QCOMPARE(question.text, QString::fromStdString(Text(1710)));
        QCOMPARE(question.icon, Icon::None);
        QCOMPARE(question.buttons, Buttons::YesNo);
        // Yes is the default button even though this first answer is No, which cancels without any
        // change.
        QCOMPARE(question.defaultButton, Answer::Yes);
        QVERIFY(f->image.bytes() == before);
        QCOMPARE(f->grid->currentColumn(), 2);

        prompter.answers = {Answer::Yes};
        // After Yes, channel 127 moves to 128 over LAST, and 127 is emptied.
        f->grid->rowCommands()->insertChannel();
        QCOMPARE(f->record(127), Bytes(16, 0xFF));
        QCOMPARE(hexText(f->record(128)), hexText(numberedRecord(7)));
        QCOMPARE(f->cell(128, 8), QStringLiteral("LAST1"));
        verifyWholeRowSelected(127);
    }

    void deleteAtChannel1()
    {
        // Deleting channel 1 pulls channels 2-128 up by one, so CH128 lands on row 127 and channel
        // 128 is emptied.
        for (int n : {1, 2, 3, 128})
            f->program(n, numberedRecord(n % 20), numberedName(n).constData());
        f->grid->setCurrentCell(1, 8);
        f->grid->rowCommands()->deleteChannel();
        QCOMPARE(hexText(f->record(1)), hexText(numberedRecord(2)));
        QCOMPARE(f->cell(2, 8), QStringLiteral("CH3"));
        QCOMPARE(f->cell(127, 8), QStringLiteral("CH128"));
        QCOMPARE(f->record(128), Bytes(16, 0xFF));
        QCOMPARE(f->name(128), Bytes(7, 0xFF));
        QCOMPARE(f->cell(128, 1), QString());
        verifyWholeRowSelected(1);
    }

    void clearEmptiesRecordNameAndCells()
    {
        f->program(5, numberedRecord(5), "NAMED");
        f->program(6, numberedRecord(6), "OTHER");
        f->grid->setCurrentCell(5, 8);
        // Clearing the current channel keeps the current cell at column 8 with one cell selected.
        // Column 0 keeps its number; columns 1-14 go blank.
        f->grid->rowCommands()->clearCurrentChannel();
        QCOMPARE(f->record(5), Bytes(16, 0xFF));
        QCOMPARE(f->name(5), Bytes(7, 0xFF));
        for (int c = 1; c < 15; ++c)
            QCOMPARE(f->cell(5, c), QString());
        QCOMPARE(f->grid->currentColumn(), 8);
        QCOMPARE(f->grid->selectionModel()->selectedIndexes().size(), 1);

        // The Clear channel button selects the row like the other channel operations.
        f->grid->setCurrentCell(6, 3);
        // The button variant empties the channel in the same way but selects the whole row.
        f->grid->rowCommands()->clearChannelRow();
        QCOMPARE(f->record(6), Bytes(16, 0xFF));
        QCOMPARE(f->name(6), Bytes(7, 0xFF));
        verifyWholeRowSelected(6);
    }

    // Every operation commits an open editor before it acts.
    void operationsCommitAnOpenEditorFirst()
    {
        // 146.525 is typed into the RX editor of empty channel 2 and not committed. The move
        // writes it first and then swaps channel 2 with channel 1, so the record ends up in
        // channel 1.
        f->grid->setCurrentCell(2, 1);
        f->type(QStringLiteral("146.525"));
        f->grid->rowCommands()->moveChannelUp();
        QCOMPARE(hexText(f->record(1)), hexText(standardRecord()));
        QCOMPARE(f->record(2), Bytes(16, 0xFF));
        QVERIFY(!f->grid->isEditing());
    }

private:
    // Checks that column 0 is current, and that the 15 selected indexes all lie on model row
    // channel - 1, since model rows count from zero. It also checks that the grid has the focus
    // and that the selected row is scrolled into view.
    void verifyWholeRowSelected(int channel)
    {
        QCOMPARE(f->grid->currentChannel(), channel);
        QCOMPARE(f->grid->currentColumn(), 0);
        const auto selected = f->grid->selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), 15);
        for (const QModelIndex &index : selected)
            QCOMPARE(index.row(), channel - 1);
        QVERIFY(f->grid->hasFocus());
        // A selected row outside the viewport would fail here even if the selection itself were
        // right.
        QVERIFY(f->grid->viewport()->rect().intersects(f->grid->visualRect(selected.front())));
    }

    std::unique_ptr<GridFixture> f;
};

// Hands out a new ChannelRowsTest as a plain QObject; its private slots are the test functions.
std::unique_ptr<QObject> makeChannelRowsTest()
{
    return std::make_unique<ChannelRowsTest>();
}

#include "channelrows_test.moc"
