/*
 * Checks that LoadDefaultImage writes a fixed image for a given band table. The first test
 * compares every 16-byte row with kDefaultRows, where any row not listed must be all FF. The
 * second shows that the band bytes follow a changed table. The third checks that no channel has
 * texts or a name.
 */
#include "model/defaultimage.h"

#include <map>

#include <gtest/gtest.h>

#include "model/channeledit.h"
#include "model/tests/testutil.h"
#include "text/stringtable.h"

namespace quillon {
using test::get;

// The rows of a new document that are not sixteen 0xFF, with the default band table.
const std::map<int, const char *> kDefaultRows = {
    {0x810, "13 60 00 00 13 60 00 00 FF FF FF FF 04 00 46 00"},
    {0x820, "40 00 00 00 40 00 00 00 FF FF FF FF 04 00 46 00"},
    {0x830, "00 17 81 38 05 00 03 00 00 00 04 FF FF FF FF FF"},
    {0x8B0, "FF FF FF FF 08 75 00 00 FF FF FF FF FF FF FF FF"},
    {0xC40, "0C 91 24 41 17 79 00 00 00 FF FF FF FF FF FF FF"},
    {0xC50, "0C 91 24 41 64 FF FF FF FF FF FF FF FF FF FF FF"},
    {0xD00, "13 60 17 40 40 00 47 00 35 00 39 00 47 00 52 00"},
    {0xD20, "0A 00 00 00 1E 00 01 02 03 04 05 01 00 FF FF FF"},
    {0xE50, "64 AE 46 AE 46 AE 28 AE 21 AE 46 AE 46 AE 46 AE"},
    {0xF00, "00 07 00 04 00 07 00 03 00 07 00 07 00 06 00 06"},
    {0xF10, "00 00 00 00 00 00 2A F8 00 00 00 D2 0B B8 FF FF"},
    {0xF20, "96 78 5F 41 3C 3C 3C 41 46 5A 64 96 96 8C 6E 55"},
    {0xF30, "41 3C 3C 3C 41 4B 5A 64 8C 8C 8C 6E 5A 46 3C 3C"},
    {0xF40, "3C 41 4B 5A 64 8C 87 73 5F 50 46 41 46 46 4B 55"},
    {0xF50, "64 64 8C 82 55 4B 41 41 41 46 50 53 5F 73 64 8C"},
    {0xF60, "82 4B 4B 4B 4B 4B 55 55 5A 5F 64 82 50 41 50 4B"},
    {0xF70, "4B 46 46 50 55 5A 5F 73 78 50 3C 64 5A 50 46 46"},
    {0xF80, "4B 50 55 5A 6E 78 50 3C 6E 5A 50 46 46 4B 50 55"},
    {0xF90, "5A 69 78 50 37 73 5A 50 46 46 4B 50 50 6E 73 82"},
    {0xFA0, "46 37 5F 50 50 46 46 4B 50 55 64 78 82 46 37 50"},
    {0xFB0, "4B 4B 46 4B 55 5A 5F 6E 7D 82 46 37 FF FF FF FF"},
    {0xFD0, "4B 41 3C DC E6 E6 1E 94 76 50 4B 55 D2 D2 D2 34"},
    {0xFE0, "52 76 FF FF FF FF FF FF 0A 17 2A FF FF FF FF FF"},
    {0xFF0, "FF A0 BE F0 55 FF FF FF FF FF FF FF FF FF FF FF"},
};

TEST(DefaultImage, EqualsTheTableByteForByte)
{
    // Filling with 0x00 first means that any byte LoadDefaultImage leaves unwritten reads 00
    // rather than the FF or table value expected, so the test proves that every byte is set.
    MemoryImage image;
    image.fill(0, MemoryImage::kSize, 0x00);
    LoadDefaultImage(image, BandTable());
    for (int row = 0; row < MemoryImage::kRowCount; ++row) {
        const auto it = kDefaultRows.find(row * 16);
        // Rows absent from kDefaultRows must be sixteen FF.
        const std::string expected = it != kDefaultRows.end() ? it->second : "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";
        EXPECT_EQ(get(image, row * 16, 16), expected) << "row " << std::hex << row * 16;
    }
}

TEST(DefaultImage, FollowsTheBandTable)
{
    BandTable bands;
    // Changing bands 1 and 2 must change the band bytes at 0xD00 and the first bytes of rows 0x810
    // and 0x820, which differ from the default rows there.
    bands.bands[0] = {144, 148};
    bands.bands[1] = {430, 440};
    MemoryImage image;
    // Unlike the first test, the image is not pre-filled, because only the band-dependent bytes
    // are compared.
    LoadDefaultImage(image, bands);
    EXPECT_EQ(get(image, 0xD00, 8), "14 40 14 80 43 00 44 00");
    EXPECT_EQ(get(image, 0x810, 8), "14 40 00 00 14 40 00 00");
    EXPECT_EQ(get(image, 0x820, 8), "43 00 00 00 43 00 00 00");
}

TEST(DefaultImage, HasNoChannelsAndNoNames)
{
    MemoryImage image;
    LoadDefaultImage(image, BandTable());
    // Channels are numbered from 1 to kCount inclusive.
    for (int n = 1; n <= Channels::kCount; ++n) {
        EXPECT_EQ(RenderChannelTexts(image, n, kEnglish), ChannelTexts{});
        EXPECT_EQ(ReadChannelName(image, n), "");
    }
}

} // namespace quillon
