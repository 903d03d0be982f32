// The single-channel panel: loading, the channel selector, the boxes and lists and what they
// leave in the image, byte for byte.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <random>

#include "gridfixture.h"
#include "model/channelrecord.h"
#include "ui/channels/panelbox.h"
#include "ui/channels/picgui.h"
#include "ui/common/tests/uitestsupport.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// The same as the standard record except in bytes 13 to 15. The panel shows this record's type as
// 5-Tone with auto response On.
const char *const kFiveToneAutoOn = "14 65 25 00 14 65 25 00 FF FF FF FF 04 80 C6 5A";
// Every byte is 0xFF, which is what Clear leaves in a record.
const char *const kEmptyRecord = "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";

// The image with channel `channel`'s record replaced.
MemoryImage::Bytes withRecord(MemoryImage::Bytes bytes, int channel, const char *record)
{
    // Only the record's bytes at the channel's address change, in a copy of the image; every other
    // byte, names included, stays as it was.
    const Bytes values = hex(record);
    std::copy(values.begin(), values.end(), bytes.begin() + Channels::recordAddress(channel));
    return bytes;
}

} // namespace

class PicGuiTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        f = std::make_unique<GridFixture>();
        // The panel is a child of the test window and is placed over the grid's area, so the
        // window deletes it when the fixture goes.
        panel = new PicGUI(f->document, *f->grid, f->window.get());
        panel->setGeometry(f->grid->geometry());
    }
    void cleanup()
    {
        // Only the pointer is dropped here; resetting the fixture destroys the window and the
        // panel with it.
        panel = nullptr;
        f.reset();
    }

    // With no current cell, showing the panel selects channel 1 in the grid too, and showing it
    // writes nothing.
    void showingWithoutCurrentChannelShowsChannelOne()
    {
        f->grid->setCurrentIndex(QModelIndex());
        QCOMPARE(f->grid->currentChannel(), 0);
        const auto before = f->image.bytes();
        panel->setShown(true);
        QCOMPARE(box("TxtChannelGUI")->text(), QStringLiteral("1"));
        QCOMPARE(f->grid->currentChannel(), 1);
        compareImages(f->image.bytes(), before);
    }

    void emptyChannelTakesOnlySelectorRxAndButtons()
    {
        panel->setShown(true);
        const QStringList enabled = {"TxtChannelGUI", "TxtRxFreqGUI", "CmdClearGUI", "CmdCloseGUI"};
        // Only line edits and combo boxes are checked: each must be enabled exactly when its name
        // is in the list.
        for (QWidget *control : panel->findChildren<QWidget *>()) {
            if (!qobject_cast<QLineEdit *>(control) && !qobject_cast<QComboBox *>(control))
                continue;
            QCOMPARE(control->isEnabled(), enabled.contains(control->objectName()));
        }
        QVERIFY(!list("CboSignalGUI1")->isVisible());
        // A list on an empty channel shows no entry at all rather than a value left over from
        // another channel.
        QCOMPARE(list("CboDecodeGUI")->currentIndex(), -1);
    }

    // Typing an RX frequency into an empty channel creates the whole record. Enter moves on to TX,
    // which gets the same frequency, and both the box and the table's column 1 show it with five
    // decimals.
    void rxBoxCreatesChannel()
    {
        panel->setShown(true);
        const auto before = f->image.bytes();
        box("TxtRxFreqGUI")->setFocus();
        f->type(QStringLiteral("146.525<Enter>"));
        QCOMPARE(QApplication::focusWidget(), box("TxtTxFreqGUI"));
        compareImages(f->image.bytes(), withRecord(before, 1, "14 65 25 00 14 65 25 00 FF FF FF FF 04 00 46 00"));
        QVERIFY(list("CboTxPowerGUI")->isEnabled());
        QCOMPARE(list("CboTxPowerGUI")->currentText(), QStringLiteral("High"));
        QCOMPARE(list("CboSCRGroupGUI")->currentText(), QStringLiteral("7"));
        QCOMPARE(box("TxtTxFreqGUI")->text(), QStringLiteral("146.52500"));
        QCOMPARE(f->cell(1, 1), QStringLiteral("146.52500"));
    }

    // The comma and the keypad's decimal key, whatever it types, are the decimal point.
    void frequencyBoxesTakeDecimalSeparators_data()
    {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::newRow("comma") << "146,52" << "146,8";
        QTest::newRow("keypad point") << "146<KP.>52" << "146<KP.>8";
        QTest::newRow("keypad comma") << "<KP1><KP4><KP6><KP,><KP5><KP2>" << "<KP1><KP4><KP6><KP,><KP8>";
    }
    // All three rows spell the same two frequencies with different separators, and every row must
    // leave the same bytes. A separator that was dropped or misread would give a different
    // frequency in bytes 0 to 3 or 4 to 7.
    void frequencyBoxesTakeDecimalSeparators()
    {
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        panel->setShown(true);
        const auto before = f->image.bytes();
        box("TxtRxFreqGUI")->setFocus();
        f->type(rx + QStringLiteral("<Enter>"));
        compareImages(f->image.bytes(), withRecord(before, 1, "14 65 20 00 14 65 20 00 FF FF FF FF 04 00 46 00"));
        // Enter went on to the TX box, which holds the TX frequency all selected.
        f->type(tx + QStringLiteral("<Enter>"));
        compareImages(f->image.bytes(), withRecord(before, 1, "14 65 20 00 14 68 00 00 FF FF FF FF 04 00 46 00"));
    }

    void emptyingTxDisablesEncode()
    {
        // Channel 4 has its own TX frequency and its own tone bytes, so emptying TX shows which
        // other bytes go with it.
        f->program(4, hex("14 65 25 00 15 00 00 00 70 06 23 80 04 00 46 00"));
        f->grid->setCurrentCell(4, 1);
        panel->setShown(true);
        QCOMPARE(list("CboEncodeGUI")->currentText(), QStringLiteral("D023N"));
        const auto before = f->image.bytes();
        box("TxtTxFreqGUI")->setFocus();
        // End and then nine backspaces empty the whole TX text before Enter commits it.
        f->type(QStringLiteral("<End><Back><Back><Back><Back><Back><Back><Back><Back><Back><Enter>"));
        QVERIFY(!list("CboEncodeGUI")->isEnabled());
        QCOMPARE(list("CboEncodeGUI")->currentIndex(), -1);
        QCOMPARE(f->cell(4, 2), QString());
        QCOMPARE(f->cell(4, 4), QString());
        // Bytes 4 to 7 and 10 to 11 become 0xFF, while bytes 8 to 9 keep their values: emptying TX
        // also clears the encode tone, and the decode tone stays.
        compareImages(f->image.bytes(), withRecord(before, 4, "14 65 25 00 FF FF FF FF 70 06 FF FF 04 00 46 00"));
    }

    void channelSelectorWrapsAndClamps()
    {
        panel->setShown(true);
        PanelBox *channel = static_cast<PanelBox *>(box("TxtChannelGUI"));
        channel->setFocus();
        f->type(QStringLiteral("<Down>"));
        // Down from channel 1 wraps round to 128, and Up from 128 wraps round to 1.
        QCOMPARE(channel->text(), QStringLiteral("128"));
        QCOMPARE(f->grid->currentChannel(), 128);
        f->type(QStringLiteral("<Up>"));
        QCOMPARE(f->grid->currentChannel(), 1);
        // While typing, the grid follows only a number in range. With 300 in the box it stays at
        // 30, and Enter then clamps the box to 128.
        f->type(QStringLiteral("<Back>x300"));
        QCOMPARE(channel->text(), QStringLiteral("300"));
        QCOMPARE(f->grid->currentChannel(), 30);
        f->type(QStringLiteral("<Enter>"));
        QCOMPARE(channel->text(), QStringLiteral("128"));
        QCOMPARE(f->grid->currentChannel(), 128);
        // The up-down arrows stop at the ends.
        panel->findChild<QWidget *>(QStringLiteral("UDChannelGUI"))->findChildren<QToolButton *>().at(0)->click();
        QCOMPARE(channel->text(), QStringLiteral("128"));
        // Not a number counts as 0; an empty box left gives 1.
        channel->setFocus();
        f->type(QStringLiteral("<Back><Back><Back><Down>"));
        QCOMPARE(channel->text(), QStringLiteral("128"));
        f->type(QStringLiteral("<Back><Back><Back><Tab>"));
        QCOMPARE(channel->text(), QStringLiteral("1"));
    }

    void fiveToneAutoResponseShownWithoutWriting()
    {
        // Showing the panel reads both signal lists from the stored bytes; the image comparison
        // shows that nothing was written to bring CboSignalGUI1 up.
        f->program(2, hex(kFiveToneAutoOn));
        f->grid->setCurrentCell(2, 1);
        const auto before = f->image.bytes();
        panel->setShown(true);
        QCOMPARE(list("CboSignalGUI0")->currentText(), QStringLiteral("5-Tone"));
        QVERIFY(list("CboSignalGUI1")->isVisible());
        QCOMPARE(list("CboSignalGUI1")->currentText(), QStringLiteral("On"));
        compareImages(f->image.bytes(), before);
    }

    void choosingMskLeavesFiveTone()
    {
        f->program(2, hex(kFiveToneAutoOn));
        f->grid->setCurrentCell(2, 1);
        panel->setShown(true);
        const auto before = f->image.bytes();
        // Entry 1 changes the type bits of byte 13, clears bit 7 of byte 14 and zeroes byte 15, as
        // the expected record shows.
        choose("CboSignalGUI0", 1);
        QVERIFY(!list("CboSignalGUI1")->isVisible());
        compareImages(f->image.bytes(), withRecord(before, 2, "14 65 25 00 14 65 25 00 FF FF FF FF 04 10 46 00"));
        // Back to 5-Tone: auto response shown as Off, byte 15 stays 0.
        choose("CboSignalGUI0", 4);
        QCOMPARE(list("CboSignalGUI1")->currentText(), QStringLiteral("Off"));
        compareImages(f->image.bytes(), withRecord(before, 2, "14 65 25 00 14 65 25 00 FF FF FF FF 04 80 46 00"));
        // On sets bit 7 of byte 14 and nothing else, so byte 15, zeroed by MSK, stays 0.
        choose("CboSignalGUI1", 1);
        QCOMPARE(f->record(2), hex("14 65 25 00 14 65 25 00 FF FF FF FF 04 80 C6 00"));
    }

    void listsWriteOnlyTheirBits()
    {
        f->program(3, hex("14 65 25 00 14 65 25 00 FF FF FF FF 04 03 46 00"));
        f->grid->setCurrentCell(3, 1);
        panel->setShown(true);
        // BCL bits 11 show Off and stay until BCL itself is chosen.
        QCOMPARE(list("CboBCLGUI")->currentText(), QStringLiteral("Off"));
        const auto before = f->image.bytes();
        choose("CboVoxGUI", 1);
        choose("CboPttIDGUI", 3);
        choose("CboOptionGUI", 2);
        choose("CboSCRGroupGUI", 0);
        choose("CboDecodeGUI", 1);
        // The changes add up byte by byte. In byte 12, 0x04 | 0x30 (PTT ID entry 3) | 0x02 (Option
        // entry 2) gives 0x36. In byte 13, 0x03 | 0x04 (Vox) gives 0x07. In byte 14, 0x46 with the
        // group bits cleared gives 0x40.
        compareImages(f->image.bytes(), withRecord(before, 3, "14 65 25 00 14 65 25 00 70 06 FF FF 36 07 40 00"));
        choose("CboBCLGUI", 1);
        // Choosing BCL entry 1 replaces only the low two bits: (0x07 & ~0x03) | 0x01 gives 0x05.
        QCOMPARE(f->record(3), hex("14 65 25 00 14 65 25 00 70 06 FF FF 36 05 40 00"));
        QCOMPARE(f->cell(3, 9), QStringLiteral("Carrier"));
    }

    void nameCommitsOnFocusLossAndEscRestores()
    {
        f->program(5, standardRecord(), "OLD");
        f->grid->setCurrentCell(5, 1);
        panel->setShown(true);
        box("TxtChNameGUI")->setFocus();
        // Esc puts back the stored name without writing anything.
        f->type(QStringLiteral("<End>XY<Esc>"));
        QCOMPARE(box("TxtChNameGUI")->text(), QStringLiteral("OLD"));
        // The typed "{~" does not reach the name while "Z" does; Tab commits, and the seven name
        // bytes are padded with 0xFF after "OLDZ".
        f->type(QStringLiteral("<End>{~Z<Tab>"));
        QCOMPARE(f->name(5), hex("4F 4C 44 5A FF FF FF"));
        QCOMPARE(f->cell(5, 8), QStringLiteral("OLDZ"));
    }

    void clearEmptiesChannelAndCloseShowsTable()
    {
        f->program(6, standardRecord(), "AB");
        f->grid->setCurrentCell(6, 1);
        panel->setShown(true);
        // Clear empties both the record and the name and disables the TX box.
        QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("CmdClearGUI")), Qt::LeftButton);
        QCOMPARE(f->record(6), hex(kEmptyRecord));
        QCOMPARE(f->name(6), hex("FF FF FF FF FF FF FF"));
        QVERIFY(!box("TxtTxFreqGUI")->isEnabled());
        box("TxtRxFreqGUI")->setFocus();
        // 150 is typed without Enter; Close still commits it, which programs the channel again
        // with scan set to Add.
        f->type(QStringLiteral("150"));
        QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("CmdCloseGUI")), Qt::LeftButton);
        QVERIFY(!panel->isShown());
        QCOMPARE(f->cell(6, 1), QStringLiteral("150.00000"));
        QCOMPARE(f->cell(6, 6), QStringLiteral("Add"));
    }

    // Every kind of write of the panel is one step of the document: undo puts back the whole
    // image and the panel shows it again; redo brings the write back.
    void everyWriteIsOneUndoStep_data()
    {
        QTest::addColumn<QString>("write");
        for (const char *write : {"rx", "tx", "name", "decode", "power", "type", "autoResponse", "clear", "close"})
            QTest::newRow(write) << QString::fromLatin1(write);
    }
    void everyWriteIsOneUndoStep()
    {
        QFETCH(QString, write);
        f->program(2, hex(kFiveToneAutoOn), "AB");
        f->grid->setCurrentCell(2, 1);
        panel->setShown(true);
        const auto before = f->image.bytes();
        // Counted after the panel is shown, so exactly one new step shows that the write was
        // grouped as one.
        const std::size_t steps = f->document.undoCount();

        // Each frequency box is selected as a whole first. "tx" empties it with one backspace,
        // "rx" and "close" type 147.5, and "close" commits with the Close button instead of Enter.
        if (write == "rx" || write == "tx" || write == "close") {
            QLineEdit *frequency = box(write == "tx" ? "TxtTxFreqGUI" : "TxtRxFreqGUI");
            frequency->setFocus();
            frequency->selectAll();
            f->type(write == "tx" ? QStringLiteral("<Back>") : QStringLiteral("147.5"));
            if (write == "close")
                QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("CmdCloseGUI")), Qt::LeftButton);
            else
                f->type(QStringLiteral("<Enter>"));
        } else if (write == "name") {
            box("TxtChNameGUI")->setFocus();
            f->type(QStringLiteral("<End>Z<Enter>"));
        } else if (write == "decode") {
            choose("CboDecodeGUI", 1);
        } else if (write == "power") {
            choose("CboTxPowerGUI", 0);
        } else if (write == "type") {
            choose("CboSignalGUI0", 3);
        } else if (write == "autoResponse") {
            choose("CboSignalGUI1", 0);
        } else if (write == "clear") {
            QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("CmdClearGUI")), Qt::LeftButton);
        }
        const auto after = f->image.bytes();
        QVERIFY(after != before);
        QCOMPARE(f->document.undoCount(), steps + 1);

        QVERIFY(f->document.undo());
        compareImages(f->image.bytes(), before);
        QCOMPARE(f->cell(2, 1), QStringLiteral("146.52500"));
        // Close hides the panel, so in that case only the table and the image are checked after
        // undo.
        if (panel->isShown()) {
            QCOMPARE(box("TxtRxFreqGUI")->text(), QStringLiteral("146.52500"));
            QCOMPARE(box("TxtChNameGUI")->text(), QStringLiteral("AB"));
            QCOMPARE(list("CboSignalGUI0")->currentText(), QStringLiteral("5-Tone"));
            QCOMPARE(list("CboSignalGUI1")->currentText(), QStringLiteral("On"));
            QCOMPARE(list("CboTxPowerGUI")->currentText(), QStringLiteral("High"));
        }
        QVERIFY(f->document.redo());
        compareImages(f->image.bytes(), after);
        if (panel->isShown())
            QCOMPARE(box("TxtRxFreqGUI")->text(), f->cell(2, 1));
    }

    // The panel is a view of the document: another window's write shows at once, and a box
    // committed with a text that changes no byte writes no step and shows the stored form.
    void followsTheDocument()
    {
        f->program(2, standardRecord(), "AB");
        f->grid->setCurrentCell(2, 1);
        panel->setShown(true);
        {
            // The edit group stands for a write from outside the panel; the checks below run once
            // the group has closed at the end of this block.
            auto group = f->document.edit({});
            WriteChannelName(group.image(), 2, "CD");
            SetTxFrequency(group.image(), group.bands(), 2, "147");
        }
        QCOMPARE(box("TxtChNameGUI")->text(), QStringLiteral("CD"));
        QCOMPARE(box("TxtTxFreqGUI")->text(), QStringLiteral("147.00000"));

        const std::size_t steps = f->document.undoCount();
        // Typing the values already stored, 146.525 into RX and 147 into TX, must show 146.52500
        // and 147.00000 and add no undo step, as the count after the loop shows.
        for (const char *name : {"TxtRxFreqGUI", "TxtTxFreqGUI"}) {
            QLineEdit *frequency = box(name);
            frequency->setFocus();
            frequency->selectAll();
            f->type(name == QLatin1String("TxtRxFreqGUI") ? QStringLiteral("146.525<Enter>")
                                                          : QStringLiteral("147<Enter>"));
            QCOMPARE(frequency->text(), name == QLatin1String("TxtRxFreqGUI") ? QStringLiteral("146.52500")
                                                                             : QStringLiteral("147.00000"));
        }
        QCOMPARE(f->document.undoCount(), steps);
    }

    // Random images, opened as a file would be: stepping through every channel shows each one as
    // the table does and writes nothing; then every entry of every list of a programmed channel
    // writes exactly the bits of its field.
    void randomImages()
    {
        // Fixed seeds keep the random images the same on every run.
        for (unsigned seed : {1u, 2u, 3u}) {
            std::mt19937 random(seed);
            for (int n = 1; n <= Channels::kCount; ++n) {
                Bytes record(Channels::kRecordSize), name(Channels::kNameSize);
                // A quarter of the channels stay empty.
                const bool empty = random() % 4 == 0;
                for (auto &b : record)
                    b = empty ? 0xFF : static_cast<std::uint8_t>(random());
                // Most programmed channels get frequencies in band 1 (TX now and then empty); the
                // others keep random bytes there too.
                if (!empty && random() % 4 != 0) {
                    for (int at : {0, 4}) {
                        // Each byte holds two decimal digits, filled from the last byte back, two
                        // digits at a time. For example, 14652500 gives byte 3 = 0x00, byte 2 =
                        // 0x25, byte 1 = 0x65 and byte 0 = 0x14.
                        std::uint32_t tens = 13600000 + random() % 3800000; // 136-174 MHz in 10 Hz
                        for (int i = 3; i >= 0; --i, tens /= 100)
                            record[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>((tens / 10 % 10) << 4 | tens % 10);
                    }
                    // In about a quarter of these channels the TX bytes are made 0xFF, so TX is
                    // empty.
                    if (random() % 4 == 0)
                        std::fill(record.begin() + 4, record.begin() + 8, 0xFF);
                }
                for (auto &b : name)
                    b = static_cast<std::uint8_t>(random());
                f->image.write(Channels::recordAddress(n), record.data(), Channels::kRecordSize);
                f->image.write(Channels::nameAddress(n), name.data(), Channels::kNameSize);
            }
            // Reloading hands the whole image to the document as a newly opened file, so the panel
            // and the table read it fresh.
            f->reload();
            f->grid->setCurrentCell(Channels::kCount, 1);
            panel->setShown(true);
            // The panel opens in the RX box; leaving it commits channel 128's RX Freq, which
            // moves a random frequency onto the raster. Only then does the stepping begin.
            box("TxtChannelGUI")->setFocus();
            const auto before = f->image.bytes();
            int programmed = 0;
            for (int step = 1; step <= Channels::kCount; ++step) {
                // The first Up wraps from 128 round to 1, so at step n the panel shows channel n.
                f->type(QStringLiteral("<Up>")); // from 128 round to 1, then up to 128 again
                const int n = step;
                QCOMPARE(box("TxtChannelGUI")->text(), QString::number(n));
                QCOMPARE(box("TxtRxFreqGUI")->text(), f->cell(n, 1));
                // Its text is selected once it has the focus, not drawn selected before.
                QVERIFY(!box("TxtRxFreqGUI")->hasSelectedText());
                if (f->cell(n, 1).isEmpty()) {
                    QVERIFY(!list("CboTxPowerGUI")->isEnabled());
                    continue;
                }
                QCOMPARE(box("TxtTxFreqGUI")->text(), f->cell(n, 2));
                QCOMPARE(list("CboDecodeGUI")->currentText(), f->cell(n, 3));
                // Encode shows nothing when TX is empty, whatever the table has in column 4.
                QCOMPARE(list("CboEncodeGUI")->currentText(), f->cell(n, 2).isEmpty() ? QString() : f->cell(n, 4));
                // Columns 5 to 13, except 8, each have a list named in kListOfColumn, whose text
                // must match the table's cell.
                for (int column = 5; column <= 13; ++column)
                    if (column != 8)
                        QCOMPARE(list(kListOfColumn[column])->currentText(), f->cell(n, column));
                QCOMPARE(box("TxtChNameGUI")->text(), f->cell(n, 8));
                const int typeBits = f->record(n)[13] >> 4;
                // The high nibble of byte 13 picks the entry: 1, 2, 4 and 8 give entries 1 to 4,
                // and any other value gives 0. For example, 0x8F gives 8, which is entry 4, and
                // only then is CboSignalGUI1 shown.
                const int typeIndex = typeBits == 1 ? 1 : typeBits == 2 ? 2 : typeBits == 4 ? 3 : typeBits == 8 ? 4 : 0;
                QCOMPARE(list("CboSignalGUI0")->currentIndex(), typeIndex);
                QCOMPARE(list("CboSignalGUI1")->isVisible(), typeIndex == 4);
                if (typeIndex == 4)
                    QCOMPARE(list("CboSignalGUI1")->currentIndex(), f->record(n)[14] >> 7);
                ++programmed;
            }
            // Makes sure the random data produced enough programmed channels to test something;
            // the count is printed if it fails.
            QVERIFY2(programmed > 48, qPrintable(QString::number(programmed)));
            compareImages(f->image.bytes(), before);
            box("TxtRxFreqGUI")->setFocus();
            // Only once it has the focus does the RX box have its whole text selected.
            QCOMPARE(box("TxtRxFreqGUI")->selectedText(), f->cell(Channels::kCount, 1));

            // The lists of channel 1 (programmed for the purpose), with the other bits random.
            Bytes record(Channels::kRecordSize);
            for (auto &b : record)
                b = static_cast<std::uint8_t>(random());
            // Fixed frequencies make channel 1 programmed, while the other bytes stay random, so
            // each list meets random neighbouring bits.
            const Bytes frequencies = hex("14 65 25 00 14 65 25 00");
            std::copy(frequencies.begin(), frequencies.end(), record.begin());
            f->program(1, record);
            f->grid->setCurrentCell(1, 1);
            // The record was written straight into the image, so the panel is told to read its
            // channel again.
            panel->reloadIfShown();
            struct Field {
                const char *list;
                int byte;
                int mask;
                std::vector<int> values; // the field's bits for each entry
            };
            const Field fields[] = {
                {"CboScanGUI", 14, 0x40, {0x00, 0x40}},
                {"CboTxPowerGUI", 12, 0x04, {0x00, 0x04}},
                {"CboWNGUI", 13, 0x08, {0x00, 0x08}},
                {"CboBCLGUI", 13, 0x03, {0x00, 0x01, 0x02}},
                {"CboVoxGUI", 13, 0x04, {0x00, 0x04}},
                {"CboPttIDGUI", 12, 0x30, {0x00, 0x10, 0x20, 0x30}},
                {"CboOptionGUI", 12, 0x03, {0x00, 0x01, 0x02}},
                {"CboSCRGroupGUI", 14, 0x07, {0, 1, 2, 3, 4, 5, 6, 7}},
            };
            for (const Field &field : fields) {
                for (int entry = static_cast<int>(field.values.size()) - 1; entry >= 0; --entry) {
                    // The expected image is built from the image as it is just before the choice,
                    // so it differs only in the field's bits of one byte. For example, with mask
                    // 0x30 and value 0x20, byte 0x5A becomes (0x5A & ~0x30) | 0x20 = 0x6A.
                    const auto expected = [&] {
                        auto bytes = f->image.bytes();
                        auto &b = bytes[static_cast<std::size_t>(Channels::recordAddress(1) + field.byte)];
                        b = static_cast<std::uint8_t>((b & ~field.mask) | field.values[static_cast<std::size_t>(entry)]);
                        return bytes;
                    }();
                    choose(field.list, entry);
                    compareImages(f->image.bytes(), expected);
                }
            }
            // Type: the bits 7-4 of byte 13; any type but 5-Tone clears byte 14 bit 7 and byte 15.
            const int typeBits[] = {0, 1, 2, 4, 8};
            // This order moves into and out of 5-Tone from several types and ends on 5-Tone, ready
            // for the auto response check.
            for (int entry : {4, 1, 3, 0, 2, 4}) {
                auto expected = f->image.bytes();
                const auto base = static_cast<std::size_t>(Channels::recordAddress(1));
                // Only the high nibble changes. For example, entry 3 puts 4 there, so byte 0x5B
                // becomes (0x5B & 0x0F) | 0x40 = 0x4B.
                expected[base + 13] = static_cast<std::uint8_t>((expected[base + 13] & 0x0F) | typeBits[entry] << 4);
                // Bit 7 of byte 14 is cleared even on entering 5-Tone, which shows auto response
                // as Off; only entry 4 keeps byte 15.
                expected[base + 14] &= 0x7F;
                if (entry != 4)
                    expected[base + 15] = 0;
                if (entry == 4) {
                    // Straight to the last entry: passing the others on the way would clear byte 15.
                    list("CboSignalGUI0")->setFocus();
                    QTest::keyClick(list("CboSignalGUI0"), Qt::Key_End);
                } else {
                    choose("CboSignalGUI0", entry);
                }
                compareImages(f->image.bytes(), expected);
                QCOMPARE(list("CboSignalGUI1")->isVisible(), entry == 4);
            }
            auto expected = f->image.bytes();
            // Auto response On must set bit 7 of byte 14 and nothing else.
            expected[static_cast<std::size_t>(Channels::recordAddress(1) + 14)] |= 0x80;
            choose("CboSignalGUI1", 1);
            compareImages(f->image.bytes(), expected);
            // Hiding the panel lets the next seed's setShown(true) start from a freshly loaded
            // image.
            panel->setShown(false);
        }
    }

    // A box typed in and then left by a gesture that moves no focus (the arrows of the channel
    // box, a click on a caption or on the panel itself) commits on the channel it was typed for,
    // as one step, before the panel moves on.
    void typedBoxCommitsHoweverItIsLeft_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("leaving");
        QTest::addColumn<int>("shownAfter");
        for (const char *leaving : {"up arrow", "down arrow", "caption", "panel"}) {
            // The up arrow moves on to channel 3 and the down arrow back to channel 1; a click on
            // a caption or on the panel leaves channel 2.
            const int shown = QByteArray(leaving) == "up arrow" ? 3 : QByteArray(leaving) == "down arrow" ? 1 : 2;
            QTest::addRow("RX, %s", leaving) << "TxtRxFreqGUI" << "149.5" << 1 << "149.50000" << leaving << shown;
            QTest::addRow("name, %s", leaving) << "TxtChNameGUI" << "NEWNAME" << 8 << "NEWNAME" << leaving << shown;
        }
        QTest::addRow("TX, up arrow") << "TxtTxFreqGUI" << "150.1" << 2 << "150.10000" << "up arrow" << 3;
    }
    void typedBoxCommitsHoweverItIsLeft()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, typed);
        QFETCH(int, column);
        QFETCH(QString, stored);
        QFETCH(QString, leaving);
        QFETCH(int, shownAfter);
        // Channels 1 to 3 are identical, so stepping either way from 2 lands on a programmed
        // channel.
        for (int n = 1; n <= 3; ++n)
            f->program(n, standardRecord(), "OLD");
        f->grid->setCurrentCell(2, 1);
        panel->setShown(true);
        QLineEdit *typedBox = box(boxName.toLatin1().constData());
        typedBox->setFocus();
        // The focus can arrive late on some platforms, so the test waits for it before typing.
        QTRY_VERIFY(typedBox->hasFocus());
        typedBox->selectAll();
        QTest::keyClicks(typedBox, typed);
        // Counted after typing and before leaving, so the gesture alone must add exactly one step.
        const std::size_t steps = f->document.undoCount();

        auto arrows = panel->findChild<QWidget *>(QStringLiteral("UDChannelGUI"))->findChildren<QToolButton *>();
        QCOMPARE(arrows.size(), 2);
        QWidget *target = panel;
        // By default the click goes near the panel's bottom-right corner, where the check below
        // requires that no child widget lies.
        QPoint at(panel->width() - 4, panel->height() - 4);
        if (leaving == QLatin1String("up arrow") || leaving == QLatin1String("down arrow")) {
            const Qt::ArrowType arrow = leaving == QLatin1String("up arrow") ? Qt::UpArrow : Qt::DownArrow;
            // The arrow is picked by its arrowType, not by where it stands in the child list.
            target = arrows[0]->arrowType() == arrow ? arrows[0] : arrows[1];
            at = target->rect().center();
        } else if (leaving == QLatin1String("caption")) {
            for (QLabel *caption : panel->findChildren<QLabel *>()) {
                if (caption->text() == QLatin1String("W/N"))
                    target = caption;
            }
            QVERIFY(target != panel);
            at = target->rect().center();
        }
        // Makes sure the click lands on the intended widget: on that caption or arrow, or on bare
        // panel when the target is the panel itself.
        QCOMPARE(panel->childAt(target->mapTo(panel, at)), target == panel ? nullptr : target);
        QTest::mouseClick(target, Qt::LeftButton, {}, at);

        QCOMPARE(f->cell(2, column), stored);
        QCOMPARE(f->document.undoCount(), steps + 1);
        QCOMPARE(box("TxtChannelGUI")->text(), QString::number(shownAfter));
        QCOMPARE(f->grid->currentChannel(), shownAfter);
        // The box keeps showing the stored text only when the panel is still on the channel it was
        // typed for.
        if (shownAfter == 2)
            QCOMPARE(typedBox->text(), stored);
        // Leaving the box for real afterwards writes nothing more.
        box("TxtChannelGUI")->setFocus();
        QTRY_VERIFY(!typedBox->hasFocus());
        QCOMPARE(f->document.undoCount(), steps + 1);
    }

private:
    // The value list of each table column 5-13 (8, the name, has a box).
    static constexpr const char *kListOfColumn[14] = {nullptr,       nullptr,         nullptr,     nullptr,
                                                      nullptr,       "CboTxPowerGUI", "CboScanGUI", "CboWNGUI",
                                                      nullptr,       "CboBCLGUI",     "CboPttIDGUI", "CboVoxGUI",
                                                      "CboOptionGUI", "CboSCRGroupGUI"};

    // Looked up by object name on each call, so a test always gets the panel's current widget.
    QLineEdit *box(const char *name) const { return panel->findChild<QLineEdit *>(QLatin1String(name)); }
    QComboBox *list(const char *name) const { return panel->findChild<QComboBox *>(QLatin1String(name)); }

    // The user picks entry `index` of a list with the keyboard.
    void choose(const char *name, int index)
    {
        QComboBox *combo = list(name);
        QVERIFY(combo->isEnabled());
        combo->setFocus();
        // A list showing no entry first gets one Down. It then moves one key at a time, and every
        // entry passed on the way is chosen in turn, which can write its own bits.
        if (combo->currentIndex() < 0)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() < index)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > index)
            QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(combo->currentIndex(), index);
    }

    std::unique_ptr<GridFixture> f;
    PicGUI *panel = nullptr;
};

std::unique_ptr<QObject> makePicGuiTest()
{
    return std::make_unique<PicGuiTest>();
}

#include "picgui_test.moc"
