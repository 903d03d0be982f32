// Every page's fallback items and key rules: stored bytes -> shown values -> saved bytes, and
// keystrokes -> text.

#include <QTest>

#include "ui/signalling/frmopsign.h"
#include "ui/signalling/tests/signallingtest.h"

using namespace quillon;
using namespace quillon::test;

namespace {

/// Focuses `control` ("Name" or "Grid:row:column") on its page.
void FocusControl(FrmOpSign &window, const QString &node, const QString &control)
{
    // The page node is chosen before the widget is looked up; `control` is split on ':', so
    // "GridDTMF:1:1" gives the name GridDTMF with row 1 and column 1, and a plain name gives a
    // single part.
    ChooseNode(&window, node);
    const QStringList parts = control.split(QLatin1Char(':'));
    QWidget *widget = Find<QWidget>(&window, parts.at(0));
    // Only a SignalGrid reads the row and column parts, so a grid name must always carry both;
    // other widgets are focused as they are.
    if (auto *grid = qobject_cast<SignalGrid *>(widget))
        grid->setCurrentCell(parts.at(1).toInt(), parts.at(2).toInt());
    // A Tab focus reason makes a QLineEdit select all its text, which is why the keys rows can
    // replace the whole box by typing.
    widget->setFocus(Qt::TabFocusReason);
}

} // namespace

// Holds two data-driven checks: fallbacks loads bytes, reads one control and saves, and keys types
// into one focused control and reads it back.
class PagesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every row, so texts such as "Off", "Time" or "Auto" are always compared in
    // English.
    void init() { SetLanguageIndex(kEnglish); }

    void fallbacks_data();
    void fallbacks();
    void keys_data();
    void keys();
};

// Each row puts `stored` (hex address, colon, hex bytes, with ';' between runs) into the image,
// expects `control` to show `shown`, and expects `saved` to be the only change after save.
void PagesTest::fallbacks_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");

    // Function Setting.
    QTest::newRow("squelch 10") << "834: 0A" << "cboSqLevel" << "5" << "834: 05";
    // With the row above, 0x09 is the largest squelch byte kept: 0x0A shows the fallback 5 and is
    // saved as 05.
    QTest::newRow("squelch 9") << "834: 09" << "cboSqLevel" << "9" << "834: 09";
    // A time-out byte of 0x0A falls back to Off and is saved as 00, while 0x09 stays and shows
    // 270sec.
    QTest::newRow("time-out 10") << "835: 0A" << "cboTot" << "Off" << "835: 00";
    QTest::newRow("time-out 9") << "835: 09" << "cboTot" << "270sec" << "835: 09";
    // Only the top two bits change: 0xFF gives scan value 3, which falls back to Time, and the
    // save clears those bits, 0xFF becomes 0x3F.
    QTest::newRow("scan 3, other bits kept") << "830: FF" << "cboScanModes" << "Time" << "830: 3F";
    QTest::newRow("relay") << "830: 04" << "ChkRelay" << "checked" << "830: 04";
    // Lamp also sits in the top two bits: 0xC0 (value 3) falls back to Off and saves 00, while
    // 0x80 stays Auto.
    QTest::newRow("lamp 3") << "831: C0" << "cboLamp" << "Off" << "831: 00";
    QTest::newRow("lamp auto") << "831: 80" << "cboLamp" << "Auto" << "831: 80";
    QTest::newRow("channel display name") << "831: 08" << "cboChDis" << "Name" << "831: 08";
    QTest::newRow("TOT penalty") << "831: 20" << "ChkTOTPenalty" << "checked" << "831: 20";
    // Mode 3 in the top bits falls back to Off, giving 0xFF to 0x3F, while the low six bits
    // survive the save.
    QTest::newRow("message mode 3, bits 0-5 kept") << "833: FF" << "cboMsgMode" << "Off" << "833: 3F";
    QTest::newRow("message mode MSG") << "833: 80" << "cboMsgMode" << "MSG" << "833: 80";
    // Byte 0x832 is shared by several controls on more than one page, so each row expects every
    // bit it does not own to come back unchanged.
    QTest::newRow("0x832 all set") << "832: FF" << "cboRogerTone" << "On" << "832: FF";
    QTest::newRow("0x832 foreign bits kept") << "832: C0" << "chkRecStop" << "unchecked" << "832: C0";
    // The VOX byte holds delay in the high nibble and gain in the low one: 0x08 replaces both and
    // saves 0x15, 0x43 replaces only the delay and saves 0x13, and 0x37 is kept.
    QTest::newRow("VOX gain 8, delay 0") << "836: 08" << "cboVoxLevel" << "6" << "836: 15";
    QTest::newRow("VOX delay 4") << "836: 43" << "cboVoxDelay" << "2sec" << "836: 13";
    QTest::newRow("VOX delay 3, gain 7") << "836: 37" << "cboVoxDelay" << "4sec" << "836: 37";
    // An 0xFF byte ends the message, so only "AB" loads and the save pads the remaining five bytes
    // with 0xFF.
    QTest::newRow("message shortened on load") << "840: 41 42 FF 43 44 45 46" << "txtPoweronmsg" << "AB"
                                               << "840: 41 42 FF FF FF FF FF";
    // Lower-case bytes are shown as they are but saved as upper-case bytes.
    QTest::newRow("message lower case") << "840: 61 62 63 64 65 66 67" << "txtPoweronmsg" << "abcdefg"
                                        << "840: 41 42 43 44 45 46 47";
    // Common Set.
    QTest::newRow("digit delay 7") << "D24: 07" << "TxtOPSet0" << "150" << "D24: 05";
    // 0x5A is kept and shows 1000, while 0x07, 0x5F and 0x03 each show the value given here and
    // are saved as the byte in the last column.
    QTest::newRow("digit delay 90") << "D24: 5A" << "TxtOPSet0" << "1000" << "D24: 5A";
    QTest::newRow("digit delay 95") << "D24: 5F" << "TxtOPSet0" << "400" << "D24: 1E";
    QTest::newRow("digit delay 3") << "D24: 03" << "TxtOPSet0" << "100" << "D24: 00";
    QTest::newRow("auto reset 0") << "D20: 00" << "TxtOPSet1" << "Off" << "D20: 00";
    QTest::newRow("auto reset 15") << "D20: 0F" << "TxtOPSet1" << "15" << "D20: 0F";
    // 0x0F (15) is the largest auto reset kept; 0x14 (20) shows 10 and is saved as 0x0A.
    QTest::newRow("auto reset 20") << "D20: 14" << "TxtOPSet1" << "10" << "D20: 0A";
    // Side tone is bit 0x20 of the shared byte 0x832, read on the Common Set page.
    QTest::newRow("side tone kept") << "832: 20" << "ChkOPSet" << "checked" << "832: 20";
    // DTMF.
    QTest::newRow("first digit time 5") << "D23: 05" << "TxtDT2" << "100" << "D23: 05";
    // A first-digit time byte of 0x10 shows 50 and saves 00, while 0x05 is kept and shows 100.
    QTest::newRow("first digit time 16") << "D23: 10" << "TxtDT2" << "50" << "D23: 00";
    // TxtDT0 shows 200 from these bytes, and the save also writes 0x00 to 0xD22.
    QTest::newRow("hidden digit time") << "D21: 0F; D22: FF" << "TxtDT0" << "200" << "D21: 0F 00";
    // Gaps of 0xFF inside a code are dropped: the digits move to the front and the rest of the 16
    // bytes is filled with 0xFF.
    QTest::newRow("code with gaps") << "DB0: 01 FF 02 FF" << "GridDTMF:1:1" << "12"
                                    << "DB0: 01 02 FF FF FF FF FF FF FF FF FF FF FF FF FF FF";
    // A full 16-byte code is kept, and the byte right after it, 0xDC0, is written as 0xFF.
    QTest::newRow("code of 16") << "DB0: 0E 0F 0A 0B 0C 0D 00 01 02 03 04 05 06 07 08 09" << "GridDTMF:1:1"
                                << "*#ABCD0123456789"
                                << "DB0: 0E 0F 0A 0B 0C 0D 00 01 02 03 04 05 06 07 08 09; DC0: FF";
    // Codes are 16 bytes apart: row 10 starts at 0xDB0 + 9 × 0x10 = 0xE40, and the save also
    // writes 0x64 at 0xE50.
    QTest::newRow("code 9 at 0xE40") << "E40: 09 08" << "GridDTMF:10:1" << "98" << "E40: 09 08 FF; E50: 64";
    // Bytes the store never makes read as two characters; symbols without a DtmfDigit are left
    // out and the code never outgrows its 16 bytes.
    QTest::newRow("code byte 0x1F") << "DB0: 1F 0E" << "GridDTMF:1:1" << "1F*" << "DB0: 01 0E FF";
    // Sixteen 0x12 bytes would show 32 characters, cut to 16; they are saved as eight 01 02 pairs,
    // and 0xDC0 and 0xDC1 become 0xFF.
    QTest::newRow("code of long bytes")
        << "DB0: 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12" << "GridDTMF:1:1" << "1212121212121212"
        << "DB0: 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02; DC0: FF FF";
    // MSK.
    QTest::newRow("MSK entry with gaps") << "D38: FF 03 FF 07" << "GridMSK:1:1" << "37" << "D38: 03 07 FF FF";
    QTest::newRow("MSK ID 12E") << "D30: 01 02 0E FF" << "TxtMSK0" << "12E" << "D30: 01 02 0E FF";
    // Each 0x12, 0x34… byte shows two characters, and the text is cut to four; the save writes 01
    // 02 03 04, and the four bytes at 0xD34 stay as they were.
    QTest::newRow("MSK ID of long bytes, 0xD34 kept") << "D30: 12 34 56 78; D34: 11 22 33 44" << "TxtMSK0"
                                                     << "1234" << "D30: 01 02 03 04 11 22 33 44";
    // Call list entries are 4 bytes apart: row 10 starts at 0xD38 + 9 × 4 = 0xD5C.
    QTest::newRow("MSK entry 9") << "D5C: 0A 0B FF FF" << "GridMSK:10:1" << "AB" << "D5C: 0A 0B FF FF";
    // 2-Tone.
    QTest::newRow("tone A not set") << "C40: 7E 00" << "Txt2Tone0" << "321.7" << "C40: 0C 91";
    QTest::newRow("tone C not set") << "C44: FF FF" << "Txt2Tone2" << "600.9" << "C44: 17 79";
    QTest::newRow("tone B high") << "C42: 7D FF" << "Txt2Tone1" << "3225.5" << "C42: 7D FF";
    // Out-of-range choices in these three combo boxes fall back to their first item and save 00,
    // while the largest value kept stays as stored.
    QTest::newRow("call format 6") << "C46: 06" << "Cbo2Tone0" << "A-B" << "C46: 00";
    QTest::newRow("call format 5") << "C46: 05" << "Cbo2Tone0" << "A-C" << "C46: 05";
    QTest::newRow("group call 4") << "C47: 04" << "Cbo2Tone1" << "None" << "C47: 00";
    QTest::newRow("group call 3") << "C47: 03" << "Cbo2Tone1" << "CTone" << "C47: 03";
    QTest::newRow("alert 3") << "C48: 03" << "Cbo2Tone2" << "None" << "C48: 00";
    QTest::newRow("alert 2") << "C48: 02" << "Cbo2Tone2" << "Transpond" << "C48: 02";
    // Grid rows are 5 bytes each: two tones and a gap byte. An empty row gets both fallback tones,
    // and its gap of 0xFF shows 255 and is kept.
    QTest::newRow("row 1 empty") << "C50: FF FF FF FF FF" << "Grid2Tone:1:3" << "255" << "C50: 0C 91 24 41 FF";
    QTest::newRow("row 2 low tone") << "C55: 00 64 0C 91 32" << "Grid2Tone:2:1" << "288.5" << "C55: 0B 45 0C 91 32";
    // Unlike the tone B row, the grid's second tone of 7D FF is replaced with 75 30 and shows
    // 3000.
    QTest::newRow("row 2 high tone") << "C55: 0C 91 7D FF 32" << "Grid2Tone:2:2" << "3000" << "C55: 0C 91 75 30 32";
    // Without a first tone the gap column shows empty and is saved as 0xFF.
    QTest::newRow("row 2 no first tone") << "C55: FF FF 0C 91 32" << "Grid2Tone:2:3" << ""
                                         << "C55: FF FF 0C 91 FF";
    // Row 10 starts at 0xC50 + 9 × 5 = 0xC7D, and a gap of 0 is kept.
    QTest::newRow("row 10 gap") << "C7D: 0C 91 24 41 00" << "Grid2Tone:10:3" << "0" << "C7D: 0C 91 24 41 00";
    // 5-Tone.
    QTest::newRow("standard 9") << "D25: 09" << "Cbo5Tone0" << "CCIR1" << "D25: 00";
    QTest::newRow("standard ZVEI2") << "D25: 07" << "txtTone10" << "885.0" << "D25: 07";
    QTest::newRow("respond wait 7") << "D2B: 07" << "Cbo5Tone1" << "10sec" << "D2B: 01";
    QTest::newRow("respond wait 3") << "D2B: 03" << "Cbo5Tone1" << "20sec" << "D2B: 03";
    QTest::newRow("fix digit 5") << "D2C: 05" << "Cbo5Tone2" << "0" << "D2C: 00";
    // The IID is five bytes: a 0xFF after four digits ends it, and the save writes 0x0B into the
    // fifth byte.
    QTest::newRow("IID short") << "D26: 01 02 03 04 FF" << "Txt5Tone" << "1234" << "D26: 01 02 03 04 0B";
    // 0x0E is dropped from inside the IID, so the later digits move up one place.
    QTest::newRow("IID byte 0x0E") << "D26: 01 0E 03 04 05" << "Txt5Tone" << "1345" << "D26: 01 03 04 05 0B";
    QTest::newRow("IID letters") << "D26: 0A 0B 0C 0D 00" << "Txt5Tone" << "ABCD0" << "D26: 0A 0B 0C 0D 00";
    // PTT ID.
    QTest::newRow("MSK BOT byte 0x0C") << "DA0: 0C FF FF FF" << "TxtPtt1" << "12" << "DA0: 01 02 FF FF";
    // Four 0x0C bytes are cut to four characters, and the byte 0x55 at 0xDA4 stays as it was.
    QTest::newRow("MSK BOT long") << "DA0: 0C 0C 0C 0C; DA4: 55" << "TxtPtt1" << "1212" << "DA0: 01 02 01 02 55";
    // MSK EOT keeps the case of its bytes and drops only the 0xFF gap.
    QTest::newRow("MSK EOT as stored") << "DA8: 61 42 FF 43 FF FF" << "TxtPtt2" << "aBC"
                                       << "DA8: 61 42 43 FF FF FF";
    // With 0x91 at 0x832, BOT is read from the DTMF bytes at 0xD90; the save adds an eighth 0xFF
    // byte, and 0xDA0 stays as it was.
    QTest::newRow("DTMF BOT") << "832: 91; D90: 01 02 0E FF FF FF FF; DA0: 05" << "TxtPtt1" << "12*"
                              << "832: 91; D90: 01 02 0E FF FF FF FF FF; DA0: 05";
    QTest::newRow("DTMF EOT long bytes") << "832: 91; D98: 12 12 12 12 FF FF FF" << "TxtPtt2" << "1212121"
                                         << "D98: 01 02 01 02 01 02 01";
    // ANI is a further bit of byte 0x832, and 0x85 is kept as it is.
    QTest::newRow("ANI") << "832: 85" << "ChkPTTID" << "checked" << "832: 85";
}

void PagesTest::fallbacks()
{
    QFETCH(QString, stored);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    QFETCH(QString, saved);
    DocumentImage image(SavedDefaultImage());
    Put(image, stored);
    // The snapshot is taken after the stored bytes are put but before the window opens, so any
    // byte the window writes outside the `saved` runs shows up in Differences.
    const MemoryImage::Bytes before = image.bytes();
    FrmOpSign window(image);
    // The text is checked as loaded, before save can change the image.
    QCOMPARE(Shown(&window, control), shown);

    window.save();
    MemoryImage expected;
    expected.assign(before);
    Put(expected, saved);
    QCOMPARE(Differences(expected.bytes(), image.bytes()), QString());
}

void PagesTest::keys_data()
{
    // `keys` uses "\n" for Enter, "\b" for Backspace, "{^}" and "{v}" for the arrow keys and
    // "{kp,}" for the keypad comma, as the row names show; an empty `stored` keeps the saved
    // default.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");

    // Common Set: the focus selects the whole text, so typing replaces it.
    QTest::newRow("delay 1200") << "" << "C0" << "TxtOPSet0" << "1200\n" << "1000";
    QTest::newRow("delay 130") << "" << "C0" << "TxtOPSet0" << "130\n" << "100";
    QTest::newRow("delay 20") << "" << "C0" << "TxtOPSet0" << "20\n" << "100";
    QTest::newRow("delay 775") << "" << "C0" << "TxtOPSet0" << "775\n" << "750";
    // Letters, '-' and '.' are refused, leaving "500".
    QTest::newRow("delay refuses letters") << "" << "C0" << "TxtOPSet0" << "a5b0-0." << "500";
    QTest::newRow("delay holds 4") << "" << "C0" << "TxtOPSet0" << "123456" << "1234";
    QTest::newRow("delay empty") << "" << "C0" << "TxtOPSet0" << "\b\n" << "100";
    QTest::newRow("delay up") << "" << "C0" << "TxtOPSet0" << "{^}" << "450";
    // Steps wrap: up from 0x5A (1000) gives 100, and down from 0x00 gives 1000.
    QTest::newRow("delay up wraps") << "D24: 5A" << "C0" << "TxtOPSet0" << "{^}" << "100";
    QTest::newRow("delay down wraps") << "D24: 00" << "C0" << "TxtOPSet0" << "{v}" << "1000";
    // The step goes from the typed 130 without Enter, giving 150.
    QTest::newRow("delay up from 130") << "" << "C0" << "TxtOPSet0" << "130{^}" << "150";
    QTest::newRow("reset 20") << "" << "C0" << "TxtOPSet1" << "20\n" << "15";
    QTest::newRow("reset 0") << "" << "C0" << "TxtOPSet1" << "0\n" << "Off";
    QTest::newRow("reset empty") << "" << "C0" << "TxtOPSet1" << "\b\n" << "Off";
    QTest::newRow("reset Off stays") << "D20: 00" << "C0" << "TxtOPSet1" << "\n" << "Off";
    QTest::newRow("reset down") << "" << "C0" << "TxtOPSet1" << "{v}" << "9";
    // Off wraps both ways: down from Off gives 15, up from 15 gives Off, and up from Off gives 1.
    QTest::newRow("reset down from Off") << "D20: 00" << "C0" << "TxtOPSet1" << "{v}" << "15";
    QTest::newRow("reset up to Off") << "D20: 0F" << "C0" << "TxtOPSet1" << "{^}" << "Off";
    QTest::newRow("reset up from Off") << "D20: 00" << "C0" << "TxtOPSet1" << "{^}" << "1";
    // Function Setting: the message box (enabled by mode MSG).
    QTest::newRow("message ok") << "833: 80" << "B0" << "txtPoweronmsg" << "ok" << "OK";
    // '!' is refused and the box is full after seven characters, "AB C*+-", so '9' and '?' are not
    // taken.
    QTest::newRow("message set") << "833: 80" << "B0" << "txtPoweronmsg" << "a!b c*+-9?" << "AB C*+-";
    QTest::newRow("message holds 7") << "833: 80" << "B0" << "txtPoweronmsg" << "abcdefghij" << "ABCDEFG";
    // The focus selects "ABC", so the first Backspace clears it; then "xy", one Backspace and "y"
    // leave "XY".
    QTest::newRow("message backspace") << "833: 80; 840: 41 42 43" << "B0" << "txtPoweronmsg" << "\bxy\by"
                                       << "XY";
    // DTMF.
    QTest::newRow("code keys") << "" << "C1" << "GridDTMF:1:1" << "12*#ab\n" << "12*#AB";
    // Space, 'e', '-' and 'f' are refused in a code cell.
    QTest::newRow("code refuses space and others") << "" << "C1" << "GridDTMF:2:1" << "1 2e-f3\n" << "123";
    QTest::newRow("code holds 16") << "" << "C1" << "GridDTMF:3:1" << "0123456789ABCD*#1\n"
                                   << "0123456789ABCD*#";
    QTest::newRow("code key replaces") << "DB0: 01 02 03" << "C1" << "GridDTMF:1:1" << "d\n" << "D";
    // A key that is not a code key leaves the cell as it was.
    QTest::newRow("code other key on grid") << "DB0: 01" << "C1" << "GridDTMF:1:1" << "x\n" << "1";
    QTest::newRow("time 47") << "" << "C1" << "TxtDT2" << "47\n" << "50";
    QTest::newRow("time 199") << "" << "C1" << "TxtDT2" << "199\n" << "190";
    QTest::newRow("time 250") << "" << "C1" << "TxtDT2" << "250\n" << "200";
    QTest::newRow("time holds 3") << "" << "C1" << "TxtDT2" << "1234" << "123";
    QTest::newRow("time down wraps") << "" << "C1" << "TxtDT2" << "{v}" << "200";
    QTest::newRow("time up wraps") << "D23: 0F" << "C1" << "TxtDT2" << "{^}" << "50";
    QTest::newRow("time up") << "" << "C1" << "TxtDT2" << "{^}{^}" << "70";
    // From 185 one step up gives 190, and from 195 it wraps to 50.
    QTest::newRow("time up from 185") << "" << "C1" << "TxtDT2" << "185{^}" << "190";
    QTest::newRow("time up from 195 wraps") << "" << "C1" << "TxtDT2" << "195{^}" << "50";
    // MSK.
    QTest::newRow("ID keys") << "" << "C2" << "TxtMSK0" << "1e2Ef9a" << "1E2E";
    QTest::newRow("ID 12E") << "" << "C2" << "TxtMSK0" << "12e" << "12E";
    // A second 'b' is refused, while 'E' after 'b' is taken.
    QTest::newRow("call list b") << "" << "C2" << "GridMSK:1:1" << "bb\n" << "B";
    QTest::newRow("call list bE") << "" << "C2" << "GridMSK:1:1" << "bE\n" << "BE";
    QTest::newRow("call list holds 4") << "" << "C2" << "GridMSK:4:1" << "f1234\n" << "F123";
    QTest::newRow("call list refuses g") << "D38: 01" << "C2" << "GridMSK:1:1" << "g\n" << "1";
    // 2-Tone.
    QTest::newRow("tone 250") << "" << "C3" << "Txt2Tone0" << "250\n" << "288.5";
    // While typing, the text shows 3000; after Enter it shows 3000.0.
    QTest::newRow("tone 3500 while typing") << "" << "C3" << "Txt2Tone0" << "3500" << "3000";
    QTest::newRow("tone 3500") << "" << "C3" << "Txt2Tone0" << "3500\n" << "3000.0";
    QTest::newRow("tone 1000") << "" << "C3" << "Txt2Tone1" << "1000\n" << "1000.0";
    // The letter is dropped and 456.78 is shown as 456.8.
    QTest::newRow("tone 456.78") << "" << "C3" << "Txt2Tone1" << "456.7a8\n" << "456.8";
    QTest::newRow("tone holds 6") << "" << "C3" << "Txt2Tone2" << "1234.567" << "1234.5";
    QTest::newRow("tone empty") << "" << "C3" << "Txt2Tone2" << "\b\n" << "";
    // A comma, from the main keys or the keypad, is shown as a point.
    QTest::newRow("tone comma") << "" << "C3" << "Txt2Tone1" << "456,8\n" << "456.8";
    QTest::newRow("tone keypad comma") << "" << "C3" << "Txt2Tone1" << "456{kp,}8\n" << "456.8";
    QTest::newRow("tone cell comma") << "" << "C3" << "Grid2Tone:1:1" << "1000,5\n" << "1000.5";
    QTest::newRow("tone cell keypad comma") << "" << "C3" << "Grid2Tone:2:1" << "1000{kp,}5\n" << "1000.5";
    // 5-Tone.
    QTest::newRow("IID 7") << "" << "C4" << "Txt5Tone" << "7\n" << "7AAAA";
    QTest::newRow("IID empty") << "" << "C4" << "Txt5Tone" << "\b\n" << "12345";
    QTest::newRow("IID letters") << "" << "C4" << "Txt5Tone" << "abcdef" << "ABCD";
    QTest::newRow("IID holds 5") << "" << "C4" << "Txt5Tone" << "98765432" << "98765";
    // PTT ID.
    QTest::newRow("MSK BOT") << "" << "B1" << "TxtPtt1" << "12a3*45" << "1234";
    QTest::newRow("MSK EOT") << "" << "B1" << "TxtPtt2" << "ab1" << "AB1";
    // Characters that fit in one byte are kept and letters are shown in upper case, while '漢' is
    // refused.
    QTest::newRow("MSK EOT any single byte") << "" << "B1" << QStringLiteral("TxtPtt2")
                                             << QStringLiteral("é!漢z~xy") << QStringLiteral("é!Z~XY");
    // In DTMF mode 'e' and 'x' are refused and the box holds seven characters, so the final '0' is
    // not taken.
    QTest::newRow("DTMF BOT") << "832: 91" << "B1" << "TxtPtt1" << "12*ab#e9x0" << "12*AB#9";
    QTest::newRow("DTMF EOT") << "832: 91" << "B1" << "TxtPtt2" << "dcba" << "DCBA";
}

void PagesTest::keys()
{
    QFETCH(QString, stored);
    QFETCH(QString, node);
    QFETCH(QString, control);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    DocumentImage image(SavedDefaultImage());
    Put(image, stored);
    FrmOpSign window(image);
    window.show();
    // The window must be active before keys are typed into its focused control.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    FocusControl(window, node, control);
    Type(keys);
    QCOMPARE(Shown(&window, control), shown);
}

// main registers this under "pages_test".
std::unique_ptr<QObject> makePagesTest()
{
    return std::make_unique<PagesTest>();
}

#include "pages_test.moc"
