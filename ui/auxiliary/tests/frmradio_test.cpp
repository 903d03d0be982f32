// The broadcast radio presets window: loading, the editor's rules and bounds, the Enter paths,
// and the image after OK or Cancel, byte for byte.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "model/radiopresets.h"
#include "text/stringtable.h"
#include "ui/auxiliary/frmradio.h"
#include "ui/common/celleditor.h"
#include "ui/common/gridview.h"
#include "ui/common/tests/uitestsupport.h"
#include "ui/common/tests/documentimage.h"
#include "ui/common/tests/scriptedprompter.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// The image after OK: 0x839 = `current`, every preset 0xFF but those given.
MemoryImage::Bytes afterOk(MemoryImage::Bytes bytes, int current, std::initializer_list<std::pair<int, const char *>> presets)
{
    // The byte holds the channel list's index, so CH3 is 2 and CH1 is 0.
    bytes[RadioPresets::kCurrentAddress] = static_cast<std::uint8_t>(current);
    // Every preset slot from kFirstAddress up to kEndAddress is erased first, so a preset left out
    // of `presets` is expected as 0xFF; the listed ones are then written over the erased bytes.
    std::fill(bytes.begin() + RadioPresets::kFirstAddress, bytes.begin() + RadioPresets::kEndAddress, 0xFF);
    for (const auto &[preset, hex] : presets) {
        // Each preset is four hex bytes split by single spaces; each byte carries two of the eight
        // digits shown, so 10 79 75 00 is 107.97500.
        const QStringList parts = QString::fromLatin1(hex).split(QLatin1Char(' '));
        for (int i = 0; i < 4; ++i)
            bytes[static_cast<std::size_t>(RadioPresets::presetAddress(preset) + i)] =
                static_cast<std::uint8_t>(parts[i].toUInt(nullptr, 16));
    }
    return bytes;
}

} // namespace

class FrmRadioTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The header, list and warning texts below are compared in English.
        SetLanguageIndex(kEnglish);
        // The default image with preset 2 at 100.1 MHz, preset 25 at 107.975 MHz, CH3 current.
        document = std::make_unique<Document>();
        {
            // The inner braces end the edit group before `before` is read from the image.
            auto group = document->edit(test::kTestSetUp);
            const std::uint8_t p2[] = {0x10, 0x01, 0x00, 0x00};
            const std::uint8_t p25[] = {0x10, 0x79, 0x75, 0x00};
            group.image().write(RadioPresets::presetAddress(2), p2, 4);
            group.image().write(RadioPresets::presetAddress(25), p25, 4);
            group.image().setByte(RadioPresets::kCurrentAddress, 2);
        }
        // The baseline that every expected image is built from, and what Cancel and undo must give
        // back.
        before = image().bytes();
        dialog = std::make_unique<frmRadio>(*document);
        // Shown active, so the typed keys reach the dialog's focused widget.
        showActive(dialog.get());
    }
    void cleanup()
    {
        // The dialog works on the document, so it goes first.
        dialog.reset();
        document.reset();
    }

    void loads()
    {
        QCOMPARE(dialog->channelList()->currentText(), QStringLiteral("CH3"));
        QCOMPARE(dialog->channelList()->count(), 25);
        // Presets fill ten rows per number and frequency column pair: preset 25 is row (24 % 10) +
        // 1 = 5, frequency column 2 * (24 / 10) + 1 = 5, and its number sits in column 4.
        QCOMPARE(cell(1, 1), QString());
        QCOMPARE(cell(2, 1), QStringLiteral("100.10000"));
        QCOMPARE(cell(5, 5), QStringLiteral("107.97500"));
        QCOMPARE(cell(5, 4), QStringLiteral("25"));
        QCOMPARE(cell(6, 4), QString());
        QCOMPARE(dialog->grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("RadioCH"));
        QCOMPARE(dialog->grid()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Frequency(MHz)"));
    }

    void typedFrequencies_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("message");
        QTest::newRow("87.5") << "87.5" << "87.50000" << "08 75 00 00" << false;
        // Frequencies snap to the nearest 0.005 MHz: 88.123 goes up to 88.125, while 88.122 goes
        // down to 88.120.
        QTest::newRow("88.123") << "88.123" << "88.12500" << "08 81 25 00" << false;
        QTest::newRow("88.122") << "88.122" << "88.12000" << "08 81 20 00" << false;
        // Out of range, the value is clamped to 107.975 or 70 MHz and the warning is shown.
        QTest::newRow("108") << "108" << "107.97500" << "10 79 75 00" << true;
        QTest::newRow("65") << "65" << "70.00000" << "07 00 00 00" << true;
        // Only digits and the decimal point reach the text.
        QTest::newRow("letters ignored") << "9x8;.5" << "98.50000" << "09 85 00 00" << false;
        // The comma and the keypad's decimal key, whatever it types, are the decimal point.
        QTest::newRow("comma") << "98,5" << "98.50000" << "09 85 00 00" << false;
        QTest::newRow("keypad point") << "<KP9><KP8><KP.><KP5>" << "98.50000" << "09 85 00 00" << false;
        QTest::newRow("keypad comma") << "<KP9><KP8><KP,><KP5>" << "98.50000" << "09 85 00 00" << false;
    }
    void typedFrequencies()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QFETCH(bool, message);
        // Records each question the dialog asks, with its text, title and icon.
        ScriptedPrompter prompter;
        // Typing starts on cell (1, 1), preset 1; Enter commits it and moves down to (2, 1).
        type(typed + QStringLiteral("<Enter>"));
        QCOMPARE(cell(1, 1), shown);
        QCOMPARE(current(), qMakePair(2, 1));
        QCOMPARE(prompter.questions.size(), std::size_t(message ? 1 : 0));
        if (message) {
            QCOMPARE(prompter.questions[0].text, QStringLiteral("Frequency is out of range."));
            QCOMPARE(prompter.questions[0].title, QStringLiteral("Quillon"));
            QCOMPARE(prompter.questions[0].icon, Icon::Warning);
        }
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        // Preset 1 takes the stored bytes; the two set-up presets and CH3 stay as they were.
        compareImages(image().bytes(), afterOk(before, 2, {{1, qPrintable(stored)}, {2, "10 01 00 00"}, {25, "10 79 75 00"}}));
    }

    void emptiedCellDeletesPreset()
    {
        dialog->grid()->setCurrentCell(2, 1);
        // Typing then erasing leaves the editor empty; committing the empty text removes preset 2,
        // which the expected image leaves at 0xFF.
        type(QStringLiteral("1<Back><Enter>"));
        QCOMPARE(cell(2, 1), QString());
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        compareImages(image().bytes(), afterOk(before, 2, {{25, "10 79 75 00"}}));
    }

    void currentAboveRangeSavedAsFirst()
    {
        // 200 is past the 25 entries of the channel list.
        document->edit(test::kTestSetUp).image().setByte(RadioPresets::kCurrentAddress, 200);
        before = image().bytes();
        // A second dialog is needed: the one from init loaded the image before this byte changed.
        frmRadio other(*document);
        QCOMPARE(other.channelList()->currentIndex(), 0);
        other.okButton()->click();
        // The fallback to the first entry is written on OK as 0.
        compareImages(image().bytes(), afterOk(before, 0, {{2, "10 01 00 00"}, {25, "10 79 75 00"}}));
    }

    void cancelWritesNothing()
    {
        ScriptedPrompter prompter;
        // 108 raises the range warning, which the prompter answers; both edits and the channel
        // change must all be dropped.
        type(QStringLiteral("99<Enter>108<Enter>"));
        dialog->channelList()->setCurrentIndex(9);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        compareImages(image().bytes(), before);
    }

    void okIsOneUndoStep()
    {
        ScriptedPrompter prompter;
        // Two cell edits and a channel change must add exactly one undo step once OK is pressed.
        const std::size_t steps = document->undoCount();
        type(QStringLiteral("87.5<Enter>"));
        dialog->grid()->setCurrentCell(2, 1);
        type(QStringLiteral("1<Back><Enter>"));
        dialog->channelList()->setCurrentIndex(24);
        dialog->okButton()->click();
        const auto after = afterOk(before, 24, {{1, "08 75 00 00"}, {25, "10 79 75 00"}});
        compareImages(image().bytes(), after);
        QCOMPARE(document->undoCount(), steps + 1);

        // Undo and redo move the whole image between the baseline and the OK result.
        QVERIFY(document->undo());
        compareImages(image().bytes(), before);
        QVERIFY(document->redo());
        compareImages(image().bytes(), after);
    }

    void enterPaths()
    {
        // The list leads to the first frequency.
        dialog->channelList()->setFocus();
        // Enter on the channel list moves the focus into the grid at preset 1.
        type(QStringLiteral("<Enter>"));
        QCOMPARE(QApplication::focusWidget(), dialog->grid());
        QCOMPARE(current(), qMakePair(1, 1));
        // Down the first column, over to the second and the third.
        dialog->grid()->setCurrentCell(10, 1);
        // Enter on the last row of a frequency column goes to the top of the next frequency
        // column, preset 10 to 11, without opening the editor.
        type(QStringLiteral("<Enter>"));
        QCOMPARE(current(), qMakePair(1, 3));
        dialog->grid()->setCurrentCell(10, 3);
        type(QStringLiteral("<Enter>"));
        QCOMPARE(current(), qMakePair(1, 5));
        QVERIFY(!dialog->editor()->isOpen());
        // From preset 25 the focus leaves the grid.
        dialog->grid()->setCurrentCell(5, 5);
        // Preset 25 is the last one; Enter there moves the focus to OK without accepting the
        // dialog.
        type(QStringLiteral("<Enter>"));
        QCOMPARE(QApplication::focusWidget(), dialog->okButton());
        QVERIFY(dialog->isVisible());
        // Number columns and the empty rows of the last column open nothing.
        dialog->grid()->setFocus();
        dialog->grid()->setCurrentCell(3, 0);
        // Enter and a digit on a number column neither move the current cell nor open the editor.
        type(QStringLiteral("<Enter>5"));
        QCOMPARE(current(), qMakePair(3, 0));
        QVERIFY(!dialog->editor()->isOpen());
        // Row 7 of the last frequency column holds no preset, since only 25 exist.
        dialog->grid()->setCurrentCell(7, 5);
        type(QStringLiteral("5"));
        QVERIFY(!dialog->editor()->isOpen());
    }

    void escapeRestoresEditorText()
    {
        dialog->grid()->setCurrentCell(2, 1);
        // A click on the current cell opens its editor with the whole text selected.
        QTest::mouseClick(dialog->grid()->viewport(), Qt::LeftButton, {},
                          dialog->grid()->visualRect(dialog->grid()->currentIndex()).center());
        QVERIFY(dialog->editor()->isOpen());
        QCOMPARE(dialog->editor()->selectedText(), QStringLiteral("100.10000"));
        // Esc puts back the starting text but leaves both the editor and the dialog open.
        type(QStringLiteral("77<Esc>"));
        QVERIFY(dialog->editor()->isOpen());
        QCOMPARE(dialog->editor()->text(), QStringLiteral("100.10000"));
        QVERIFY(dialog->isVisible());
        // Leaving the editor commits it.
        type(QStringLiteral("<Tab>"));
        QVERIFY(!dialog->editor()->isOpen());
        // The restored text is what gets committed.
        QCOMPARE(cell(2, 1), QStringLiteral("100.10000"));
    }

private:
    // Cell at the window's own numbering: row 1-10 below the heading row.
    QString cell(int row, int column) const
    {
        // Model row 0 is the window's row 1.
        return dialog->grid()->model()->index(row - 1, column).data().toString();
    }
    QPair<int, int> current() const
    {
        const QModelIndex index = dialog->grid()->currentIndex();
        // The row is shifted back to the window's numbering, so (1, 1) is preset 1.
        return qMakePair(index.row() + 1, index.column());
    }

    const MemoryImage &image() const { return document->image(); }

    std::unique_ptr<Document> document;
    MemoryImage::Bytes before{};
    std::unique_ptr<frmRadio> dialog;
};

// The factory that main registers under frmradio_test.
std::unique_ptr<QObject> makeFrmRadioTest()
{
    return std::make_unique<FrmRadioTest>();
}

#include "frmradio_test.moc"
