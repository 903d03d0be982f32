#include "files/datafile.h"

#include <cstring>

#include <gtest/gtest.h>

#include "model/document.h"
#include "model/bandtable.h"
#include "model/defaultimage.h"

namespace quillon {

namespace {
MemoryImage::Bytes defaultImage()
{
    MemoryImage image;
    LoadDefaultImage(image, BandTable());
    return image.bytes();
}
} // namespace

TEST(DataFile, PlainFormLayout)
{
    const auto image = defaultImage();
    const Bytes plain = BuildPlainForm(image);
    ASSERT_EQ(plain.size(), 4112u);
    EXPECT_EQ(std::memcmp(plain.data(), "QOLMIR", 6), 0);
    for (int i = 6; i < 16; ++i)
        EXPECT_EQ(plain[i], 0xFF);
    EXPECT_EQ(plain[16 + 0x831], 0x17);
    EXPECT_EQ(plain[16 + 0xFF4], 0x55);
}

TEST(DataFile, DefaultDocumentRoundTrips)
{
    const auto image = defaultImage();
    const auto content = EncodeDataFile(image);
    ASSERT_TRUE(content);
    EXPECT_LT(content->size(), 700u); // mostly 0xFF: a few hundred bytes
    const auto back = DecodeDataFile(*content);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, image);
}

TEST(DataFile, RejectsWhatIsNotADataFile)
{
    const auto image = defaultImage();
    Bytes plain = BuildPlainForm(image);

    // Header bytes 6-15 are not examined.
    Bytes otherPadding = plain;
    std::fill(otherPadding.begin() + 6, otherPadding.begin() + 16, 0x00);
    EXPECT_TRUE(DecodeDataFile(*EncodeData(otherPadding)));

    Bytes wrongMagic = plain;
    wrongMagic[5] = 'X';
    Bytes shorter(plain.begin(), plain.end() - 1);
    Bytes longer = plain;
    longer.push_back(0xFF);
    const std::string text = "146.525,D023N\nthis is a text file\n";
    const Bytes cases[] = {
        *EncodeData(wrongMagic), *EncodeData(shorter), *EncodeData(longer), plain,
        Bytes(text.begin(), text.end()), Bytes{}, Bytes{0x00},
    };
    for (const auto &content : cases)
        EXPECT_FALSE(DecodeDataFile(content));
}

TEST(Document, TitleShowsTheFileNameOnly)
{
    EXPECT_EQ(DocumentTitle("Untitled"), "Quillon[ File Name: Untitled]");
    EXPECT_EQ(DocumentTitle("/home/u/club.dat"), "Quillon[ File Name: club.dat]");
    EXPECT_EQ(DocumentTitle("C:\\radio\\club.dat"), "Quillon[ File Name: club.dat]");
}

} // namespace quillon
