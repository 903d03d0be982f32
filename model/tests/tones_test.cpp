/*
 * Tests of the tone list and of converting tone codes between stored bytes and text: the list's
 * size and order, the decoding of valid and invalid byte pairs, and writing every entry into a
 * channel record and reading it back.
 */
#include "model/tones.h"

#include <set>

#include <gtest/gtest.h>

#include "model/channelrecord.h"
#include "text/stringtable.h"

namespace quillon {

TEST(ToneList, ShapeAndOrder)
{
    const auto &en = ToneList(kEnglish);
    const auto &zh = ToneList(kChinese);
    // 1 None + 50 QT tones + 105 normal DQT + 105 inverted DQT = 261, so en[51] is the first
    // normal code and en[156] = 51 + 105 is the first inverted one.
    ASSERT_EQ(en.size(), 261u);
    EXPECT_EQ(en[0], "None");
    EXPECT_EQ(zh[0], "无");
    EXPECT_EQ(en[1], "67.0");
    EXPECT_EQ(en[13], "100.0");
    EXPECT_EQ(en[50], "254.1");
    EXPECT_EQ(en[51], "D023N");
    EXPECT_EQ(en[155], "D754N");
    EXPECT_EQ(en[156], "D023I");
    EXPECT_EQ(en[260], "D754I");
    for (std::size_t i = 1; i < en.size(); ++i)
        EXPECT_EQ(en[i], zh[i]);
    // Every entry is distinct, so each text maps back to a single code.
    EXPECT_EQ(std::set<std::string>(en.begin(), en.end()).size(), 261u);
}

TEST(ToneCode, TextOfStoredCodes)
{
    struct Case {
        std::uint8_t low, high;
        const char *text;
    } cases[] = {
        {0x70, 0x06, "67.0"},  {0x41, 0x25, "254.1"}, {0x00, 0x10, "100.0"},
        {0x23, 0x80, "D023N"}, {0x54, 0xC7, "D754I"}, {0x23, 0x90, "D023N"}, // bits 5-4 ignored
        {0x00, 0x07, "None"},  // 70.0 Hz is not in the list
        {0x23, 0x88, "None"},  // first digit 8
        {0x28, 0x80, "None"},  // octal nibble 8
        {0x23, 0x40, "None"},  {0x23, 0x7F, "None"}, // invalid kind
        {0x00, 0xFF, "None"},  {0x70, 0xFF, "None"},
        {0xA0, 0x06, "None"},  // "6:0" reads as 6 -> 0.6 Hz
        {0x5A, 0x06, "None"},  // tenths nibble not a digit -> 67 tenths = 6.7
    };
    // On a failure, the two bytes are printed in hex so the cases can be told apart.
    for (const auto &c : cases)
        EXPECT_EQ(ToneCodeToText(c.low, c.high, kEnglish), c.text) << std::hex << int(c.low) << " " << int(c.high);
    EXPECT_EQ(ToneCodeToText(0x70, 0xFF, kChinese), "无");
}

TEST(ToneCode, EveryEntryRoundTripsThroughTheRecord)
{
    // Both languages are covered so that the language-specific None entry also round trips, as
    // 0xFF 0xFF.
    for (int language : {kEnglish, kChinese}) {
        for (const auto &text : ToneList(language)) {
            MemoryImage image;
            ToneTextToCode(image, text, ToneSlot::Encode, 5);
            const ChannelRecord record(image, 5);
            EXPECT_EQ(ToneCodeToText(record.encodeLow(), record.encodeHigh(), language), text);
            EXPECT_EQ(image.byte(Channels::recordAddress(5) + 8), 0xFF); // decode untouched
        }
    }
}

TEST(ToneCode, StoredBytes)
{
    MemoryImage image;
    ToneTextToCode(image, "67.0", ToneSlot::Decode, 1);
    EXPECT_EQ(image.byte(0x018), 0x70);
    EXPECT_EQ(image.byte(0x019), 0x06);
    ToneTextToCode(image, "D754I", ToneSlot::Decode, 1);
    EXPECT_EQ(image.byte(0x018), 0x54);
    EXPECT_EQ(image.byte(0x019), 0xC7);
    // D023N is written first each time so that the None write visibly replaces real bytes with
    // 0xFF 0xFF.
    for (const char *none : {"None", "无"}) {
        ToneTextToCode(image, "D023N", ToneSlot::Encode, 1);
        ToneTextToCode(image, none, ToneSlot::Encode, 1);
        EXPECT_EQ(image.byte(0x01A), 0xFF);
        EXPECT_EQ(image.byte(0x01B), 0xFF);
    }
    EXPECT_TRUE(IsToneText("无"));
    EXPECT_TRUE(IsToneText("D023I"));
    EXPECT_FALSE(IsToneText("70.0"));
    EXPECT_FALSE(IsToneText("d023n"));
}

} // namespace quillon
