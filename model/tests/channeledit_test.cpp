/*
 * Tests the channel editing functions by the raw bytes they leave and the column texts they
 * render. Records are placed with put at 0x010 plus 16 per channel, and names at 0x8C0 plus 7 per
 * channel. RenderChannelTexts is checked first, then canonicalising, the RX and TX frequency
 * setters, the value-list commits and the signal type panel. Each of these is checked against
 * exact bytes.
 */
#include "model/channeledit.h"

#include <gtest/gtest.h>

#include "model/tests/testutil.h"
#include "text/stringtable.h"

namespace quillon {
using test::get;
using test::put;

namespace {
// Ends each column with "|", so a row of 14 columns gives 14 bars, an empty column shows as "||"
// and an empty ChannelTexts gives "".
std::string joined(const ChannelTexts &texts)
{
    std::string out;
    for (const auto &t : texts)
        out += t + "|";
    return out;
}
} // namespace

TEST(RenderChannelRow, OddRecords)
{
    struct Case {
        const char *record;
        int language;
        const char *texts; // columns 1-14
    } cases[] = {
        {"14 65 25 00 14 65 25 00 70 06 23 80 04 00 46 00", kEnglish,
         "146.52500|146.52500|67.0|D023N|High|Add|Wide||Off|Off|Off|Off|7|>>|"},
        {"14 6A 25 00 14 65 25 00 FF FF FF FF 34 0F 00 00", kEnglish, // RX digits stop at 0xA
         "0.00146|146.52500|None|None|High|Del|Narrow||Off|Both|On|Off|1|>>|"},
        {"14 65 25 00 00 00 00 00 00 07 54 C7 01 02 46 00", kEnglish, // no TX; 70.0 Hz not listed
         "146.52500||None||Low|Add|Wide||QT/DQT|Off|Off|Compand|7|>>|"},
        {"43 00 00 00 43 00 00 00 23 88 54 C7 12 01 47 00", kEnglish,
         "430.00000|430.00000|None|D754I|Low|Add|Wide||Carrier|BOT|Off|Scramble|8|>>|"},
        {"43 00 00 00 43 00 00 00 23 88 54 C7 26 FF 07 00", kEnglish,
         "430.00000|430.00000|None|D754I|High|Del|Narrow||Off|EOT|On|Scramble|8|>>|"},
    };
    // Each case starts from a fresh image, so no record leaks into the next case.
    for (const auto &c : cases) {
        MemoryImage image;
        put(image, 0x010, c.record);
        // The whole row is compared as one string; on failure, the record's bytes are printed.
        EXPECT_EQ(joined(RenderChannelTexts(image, 1, c.language)), c.texts) << c.record;
    }

    // The same record in Chinese: texts of the same ids; fixed texts and numbers unchanged.
    MemoryImage image;
    put(image, 0x010, "14 65 25 00 14 65 25 00 FF FF FF FF 04 02 46 00");
    // The expected Chinese texts come from the string table itself, so the test follows the table
    // rather than fixed translations.
    const auto zh = [](int id) { return StringTable::instance().text(id, kChinese); };
    EXPECT_EQ(joined(RenderChannelTexts(image, 1, kChinese)),
              "146.52500|146.52500|无|无|高|" + zh(1221) + "|" + zh(1217) + "||QT/DQT|关|关|关|7|>>|");
}

TEST(CanonicaliseChannel, WritesCanonicalForms)
{
    MemoryImage image;
    // Empty: RX 00 00 00 00 with other bytes set; the name stays.
    put(image, 0x010, "00 00 00 00 14 65 25 00 70 06 23 80 04 00 46 00");
    put(image, 0x8C0, "41 FF 42 FF FF FF FF");
    CanonicaliseChannel(image, 1);
    EXPECT_EQ(RenderChannelTexts(image, 1, kEnglish), ChannelTexts{});
    // All 16 record bytes are erased, while the name bytes below stay as they were.
    EXPECT_EQ(get(image, 0x010, 16), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    EXPECT_EQ(get(image, 0x8C0, 7), "41 FF 42 FF FF FF FF");

    // Receive only: TX, encode tone erased; decode still shown.
    put(image, 0x020, "14 65 25 00 00 00 00 00 70 06 23 80 04 00 46 00");
    // Channel 2's name starts 7 bytes after channel 1's, at 0x8C7.
    put(image, 0x8C7, "41 FF 42 FF FF FF FF");
    // The range passed here reaches channel 2, so its record is canonicalised.
    CanonicaliseChannels(image, 1, 2);
    const auto texts = RenderChannelTexts(image, 2, kEnglish);
    EXPECT_EQ(texts[2], "67.0");
    // The name skips the 0xFF between "A" and "B".
    EXPECT_EQ(texts[7], "AB");
    // Only TX (bytes 4-7) and the encode tone (bytes 10-11) become 0xFF; the decode tone and bytes
    // 12-15 stay.
    EXPECT_EQ(get(image, 0x020, 16), "14 65 25 00 FF FF FF FF 70 06 FF FF 04 00 46 00");
}

TEST(ChannelEdit, FirstRxFrequencyCreatesTheChannel)
{
    MemoryImage image;
    const BandTable bands;
    put(image, 0x8C0, "41 42 FF FF FF FF FF"); // a stale name is cleared on creation
    // A new channel copies RX into TX and gets 04 00 46 00 in bytes 12-15.
    EXPECT_EQ(SetRxFrequency(image, bands, 1, "146.525"), "146.52500");
    EXPECT_EQ(get(image, 0x010, 16), "14 65 25 00 14 65 25 00 FF FF FF FF 04 00 46 00");
    EXPECT_EQ(get(image, 0x8C0, 7), "FF FF FF FF FF FF FF");
    EXPECT_EQ(joined(RenderChannelTexts(image, 1, kEnglish)),
              "146.52500|146.52500|None|None|High|Add|Wide||Off|Off|Off|Off|7|>>|");

    // Changing the RX of an existing channel changes bytes 0-3 only.
    put(image, 0x01C, "37 9C C5 12");
    WriteChannelName(image, 1, "CALL");
    // "174" is band 1's upper limit and is pulled just below it.
    EXPECT_EQ(SetRxFrequency(image, bands, 1, "174"), "173.99500");
    EXPECT_EQ(get(image, 0x010, 16), "17 39 95 00 14 65 25 00 FF FF FF FF 37 9C C5 12");
    EXPECT_EQ(ReadChannelName(image, 1), "CALL");

    // A text that is not a number creates a channel at band 1's lower limit.
    EXPECT_EQ(SetRxFrequency(image, bands, 2, "A"), "136.00000");

    // Empty text clears record and name.
    EXPECT_EQ(SetRxFrequency(image, bands, 1, ""), "");
    // Clearing RX erases the record and the name alike.
    EXPECT_EQ(get(image, 0x010, 16), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    EXPECT_EQ(get(image, 0x8C0, 7), "FF FF FF FF FF FF FF");
}

TEST(ChannelEdit, TxFrequencyAndEncodeTone)
{
    MemoryImage image;
    const BandTable bands;
    SetRxFrequency(image, bands, 3, "446.00625");
    ToneTextToCode(image, "D023N", ToneSlot::Encode, 3);
    // An empty TX erases TX and the encode tone together, so both columns render empty.
    EXPECT_EQ(SetTxFrequency(image, bands, 3, ""), "");
    EXPECT_EQ(get(image, 0x030, 12), "44 60 06 25 FF FF FF FF FF FF FF FF");
    auto texts = RenderChannelTexts(image, 3, kEnglish);
    EXPECT_EQ(texts[1], "");
    EXPECT_EQ(texts[3], "");
    // Setting TX again writes bytes 4-7 only; the encode tone stays 0xFF and now renders as "None"
    // instead of empty.
    EXPECT_EQ(SetTxFrequency(image, bands, 3, "440.1"), "440.10000");
    texts = RenderChannelTexts(image, 3, kEnglish);
    EXPECT_EQ(texts[3], "None");
    EXPECT_EQ(get(image, 0x034, 8), "44 01 00 00 FF FF FF FF");

    // An empty channel has no TX to set.
    EXPECT_EQ(SetTxFrequency(image, bands, 4, "440"), "");
    // Channel 4 was never created, so nothing is written.
    EXPECT_EQ(get(image, 0x040, 16), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
}

TEST(ChannelEdit, ValueListCommitsSetOnlyTheirBits)
{
    struct Case {
        Column column;
        const char *text;
        int language;
        const char *before; // bytes 12-14
        const char *after;
    } cases[] = {
        {Column::TxPower, "High", kEnglish, "C8 00 00", "CC 00 00"},
        {Column::TxPower, "Low", kEnglish, "FF FF FF", "FB FF FF"},
        {Column::TxPower, "高", kChinese, "00 00 00", "04 00 00"},
        {Column::TxPower, "High", kChinese, "04 00 00", "00 00 00"}, // not a text of the language
        {Column::ScanAdd, "Add", kEnglish, "00 00 80", "00 00 C0"},
        {Column::ScanAdd, "Del", kEnglish, "00 00 FF", "00 00 BF"},
        {Column::WideNarrow, "Narrow", kEnglish, "00 F0 00", "00 F8 00"},
        {Column::Bcl, "QT/DQT", kChinese, "00 F3 00", "00 F2 00"},
        {Column::Bcl, "Carrier", kEnglish, "00 F0 00", "00 F1 00"},
        {Column::Bcl, "Off", kEnglish, "00 FF 00", "00 FC 00"},
        {Column::PttId, "Both", kEnglish, "C8 00 00", "F8 00 00"},
        {Column::PttId, "EOT", kEnglish, "FF 00 00", "EF 00 00"},
        {Column::Vox, "On", kEnglish, "00 00 00", "00 04 00"},
        {Column::Option, "Compand", kEnglish, "CB 00 00", "C9 00 00"},
        {Column::Option, "Scramble", kEnglish, "00 00 00", "02 00 00"},
        {Column::Option, "Off", kEnglish, "03 00 00", "00 00 00"},
        {Column::Option, "Whatever", kEnglish, "03 00 00", "03 00 00"},
        {Column::Scrambler, "8", kEnglish, "00 00 C0", "00 00 C7"},
        {Column::Scrambler, "1", kEnglish, "00 00 FF", "00 00 F8"},
    };
    // Each case first makes channel 1 exist, then places the case's bytes 12-14.
    for (const auto &c : cases) {
        MemoryImage image;
        put(image, 0x010, "14 65 25 00 14 65 25 00 FF FF FF FF");
        put(image, 0x01C, c.before);
        CommitValueText(image, 1, c.column, c.text, c.language);
        // For example, TxPower "High" turns C8 into CC and "Low" turns FF into FB: only the 0x04
        // bit of byte 12 changes. "Whatever" matches no entry, so the bytes stay.
        EXPECT_EQ(get(image, 0x01C, 3), c.after) << static_cast<int>(c.column) << " " << c.text;
    }
    // FindValueEntry reports which language a text belongs to, and gives nothing for a text no
    // language lists.
    EXPECT_EQ(FindValueEntry(Column::TxPower, "高")->index, 1);
    EXPECT_EQ(FindValueEntry(Column::TxPower, "高")->language, kChinese);
    EXPECT_FALSE(FindValueEntry(Column::TxPower, "Medium"));
}

TEST(ChannelEdit, SignalTypeAsThePanelSetsIt)
{
    MemoryImage image;
    // Bytes 13 and 14 hold the signal type and the auto response bit that the following calls
    // change.
    put(image, 0x010, "14 65 25 00 14 65 25 00 FF FF FF FF 04 8A C6 5A");
    SetSignalType(image, 1, SignalType::Msk); // leaving 5-Tone clears auto response and byte 15
    EXPECT_EQ(get(image, 0x01D, 3), "1A 46 00");
    SetAutoResponse(image, 1, true); // not 5-Tone: nothing written
    EXPECT_EQ(image.byte(0x01E), 0x46);
    SetSignalType(image, 1, SignalType::FiveTone);
    SetAutoResponse(image, 1, true);
    // Auto response on sets the 0x80 bit of byte 14: 46 becomes C6.
    EXPECT_EQ(get(image, 0x01D, 3), "8A C6 00");
    SetSignalType(image, 1, SignalType::FiveTone); // choosing 5-Tone starts with auto response off
    EXPECT_EQ(get(image, 0x01D, 3), "8A 46 00");
}

} // namespace quillon
