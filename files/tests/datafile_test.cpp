#include "files/datafile.h"

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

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

// 186 bytes that are a valid encoding of 255 passes: ten passes grow it to 64 MiB of 0x7F, which
// reads as a pass that gives itself back 3 bytes shorter, 245 times (minutes of work).
TEST(DataFile, ExpandingPassesAreRejectedAtOnce)
{
    std::ifstream in(QUILLON_FILES_TEST_DATA "/expanding_passes.dat", std::ios::binary);
    const Bytes crafted{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(crafted.size(), 186u);
    ASSERT_EQ(crafted.back(), 255);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(DecodeDataFile(crafted));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::milliseconds(500));
}

TEST(DataFile, RealFilesStayWithinTheLimits)
{
    // Images of runs of many values make the encoder keep a pass for almost every value: more
    // than a hundred passes, each decoding to at most the plain form.
    std::mt19937 random(5);
    int mostPasses = 0;
    for (const auto &[run, values] : {std::pair{6, 92}, {5, 98}, {1, 256}, {14, 40}}) {
        MemoryImage::Bytes image;
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<std::uint8_t>(random() % values);
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = image[i - i % run];
        const auto content = EncodeDataFile(image);
        ASSERT_TRUE(content);
        EXPECT_LE(content->size(), static_cast<std::size_t>(DataFile::kMaxFileSize));
        mostPasses = std::max<int>(mostPasses, content->back());
        const auto back = DecodeDataFile(*content);
        ASSERT_TRUE(back) << run << " " << values;
        EXPECT_EQ(*back, image);
    }
    EXPECT_GT(mostPasses, 100);

    // One byte beyond the largest data file is refused before decoding, whatever it holds.
    Bytes oversized = *EncodeDataFile(defaultImage());
    oversized.resize(DataFile::kMaxFileSize + 1, 0x00);
    EXPECT_FALSE(DecodeDataFile(oversized));
}

TEST(Document, TitleShowsTheFileNameOnly)
{
    EXPECT_EQ(DocumentTitle("Untitled"), "Quillon[ File Name: Untitled]");
    EXPECT_EQ(DocumentTitle("/home/u/club.dat"), "Quillon[ File Name: club.dat]");
    EXPECT_EQ(DocumentTitle("C:\\radio\\club.dat"), "Quillon[ File Name: club.dat]");
}

} // namespace quillon
