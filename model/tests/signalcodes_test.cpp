#include "model/signalcodes.h"

#include <gtest/gtest.h>

#include "model/tests/testutil.h"

namespace quillon {

using test::get;
using test::put;

// Each code is written over bytes that are not 0xFF, so that every byte of the field shows.
TEST(SignalCodes, DtmfCodesRoundTrip)
{
    struct Case {
        const char *typed;
        const char *stored;
        const char *shown;
    } cases[] = {
        {"", "FF FF FF FF", ""},
        {"*#AD", "0E 0F 0A 0D", "*#AD"},
        {"1x2 3", "01 02 03 FF", "123"},       // no stored form: left out
        {"12345", "01 02 03 04", "1234"},      // cut at the length
        {"ab\xE4\xB8\x80" "9", "09 FF FF FF", "9"}, // lower case and a Chinese character left out
    };
    for (const auto &c : cases) {
        MemoryImage image;
        put(image, 0xDB0, "55 55 55 55 55");
        WriteDtmfCode(image, 0xDB0, 4, c.typed);
        EXPECT_EQ(get(image, 0xDB0, 5), std::string(c.stored) + " 55") << c.typed;
        EXPECT_EQ(ReadDtmfCode(image, 0xDB0, 4), c.shown) << c.typed;
    }
    // Bytes the store never makes: above 0x0F as two digits, 0xFF as nothing, wherever it is.
    MemoryImage image;
    put(image, 0xDB0, "1F FF 0E 10");
    EXPECT_EQ(ReadDtmfCode(image, 0xDB0, 4), "1F*10");
}

TEST(SignalCodes, MskCodesRoundTrip)
{
    struct Case {
        const char *typed;
        const char *stored;
        const char *shown;
    } cases[] = {
        {"12E", "01 02 0E FF", "12E"},
        {"ab-c", "0A 0B 0C FF", "ABC"},
        {"98765", "09 08 07 06", "9876"},
        {"", "FF FF FF FF", ""},
    };
    for (const auto &c : cases) {
        MemoryImage image;
        put(image, 0xD38, "55 55 55 55 55");
        WriteMskCode(image, 0xD38, 4, c.typed);
        EXPECT_EQ(get(image, 0xD38, 5), std::string(c.stored) + " 55") << c.typed;
        EXPECT_EQ(ReadMskCode(image, 0xD38, 4), c.shown) << c.typed;
    }
    MemoryImage image;
    put(image, 0xD38, "FF 03 12 FF");
    EXPECT_EQ(ReadMskCode(image, 0xD38, 4), "312");
}

TEST(SignalCodes, FiveToneStandardTable)
{
    EXPECT_STREQ(FiveToneStandardNames()[0], "CCIR1");
    EXPECT_STREQ(FiveToneStandardNames()[7], "ZVEI2");
    EXPECT_EQ(FiveToneFrequency(0, 0), 19810);  // CCIR1 "0": 1981.0 Hz
    EXPECT_EQ(FiveToneFrequency(7, 10), 8850);  // ZVEI2 "A"
    EXPECT_EQ(FiveToneFrequency(4, 14), 4590);  // EIA "E"
    EXPECT_EQ(FiveToneFrequency(2, 15), 0);     // "F" has no tone
    EXPECT_EQ(FiveToneFrequency(8, 0), 0);
    EXPECT_EQ(FiveToneFrequency(0, -1), 0);
}

} // namespace quillon
