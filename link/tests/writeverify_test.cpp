// The places a differing read-back names: channels by number and name, settings by field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/writeverify.h"
#include "model/bandtable.h"
#include "model/channelrecord.h"
#include "model/defaultimage.h"
#include "text/stringtable.h"

namespace quillon {
namespace {

// The image both tests write: channel 5 named "REPEAT1" and channel 12 given an empty name, so the
// lines with and without a name can be told apart.
MemoryImage sentImage()
{
    MemoryImage image;
    LoadDefaultImage(image, BandTable());
    WriteChannelName(image, 5, "REPEAT1");
    WriteChannelName(image, 12, "");
    return image;
}

// Each case flips bytes of a copy of the sent image and checks both the lines in English and that
// Difference::empty agrees with there being none.
TEST(WriteVerifyDifference, NamesChannelsSettingsAndOtherRowsOfTheBytesThatCameBackDifferent)
{
    struct Case {
        const char *what;
        // Addresses are absolute; channel ones come from Channels so the cases follow the layout.
        std::vector<int> addresses; // bytes of the read-back flipped (XOR 0xFF, or the mask below)
        std::uint8_t flip;
        std::vector<std::string> english;
    };
    // 0x832 with mask 0x08 hits exactly one named field; 0x830 bit 0x01 lies in the function
    // settings part but in no field, so only the part's name appears. 0x005 is in no channel or
    // setting and reports its row. 0xF05 and 0xFFF lie past the last written row and are ignored.
    // The last case checks ordering: channel, then setting, then row, whatever the order of the
    // addresses.
    const Case cases[] = {
        {"record byte of a named channel", {Channels::recordAddress(5) + 3}, 0xFF, {"Channel 5 (REPEAT1)"}},
        {"name byte of a channel without a name", {Channels::nameAddress(12)}, 0x01, {"Channel 12"}},
        {"record and name of one channel count once", {Channels::recordAddress(5), Channels::nameAddress(5) + 6},
         0xFF, {"Channel 5 (REPEAT1)"}},
        {"a setting by its field", {0x834}, 0x01, {"Function settings: squelch level"}},
        {"one bit names only the field it belongs to", {0x832}, 0x08, {"Function settings: cancel code squelch on PTT"}},
        {"bits that no field names by the part's name", {0x830}, 0x01, {"Function settings"}},
        {"a byte outside channels and settings by its row", {0x005}, 0xFF, {"Row 0 (0x000)"}},
        {"rows beyond those written never count", {0xF05, 0xFFF}, 0xFF, {}},
        {"channels first, then settings, then rows", {0x834, 0x003, Channels::recordAddress(128)}, 0x01,
         {"Channel 128", "Function settings: squelch level", "Row 0 (0x000)"}},
    };
    const MemoryImage sent = sentImage();
    for (const Case &c : cases) {
        // A fresh copy per case, so only that case's flipped bytes differ.
        MemoryImage::Bytes readBack = sent.bytes();
        for (int address : c.addresses)
            readBack[static_cast<std::size_t>(address)] ^= c.flip;
        const WriteVerify::Difference difference = WriteVerify::Describe(sent, readBack);
        EXPECT_EQ(WriteVerify::DifferenceLines(difference, sent, kEnglish), c.english) << c.what;
        EXPECT_EQ(difference.empty(), c.english.empty()) << c.what;
    }
}

// The same difference rendered with kChinese: channel texts come from the string table, the
// written name stays as it is, and unnamed channel 12 has no name part.
TEST(WriteVerifyDifference, ChannelLinesFollowTheLanguage)
{
    const MemoryImage sent = sentImage();
    MemoryImage::Bytes readBack = sent.bytes();
    readBack[static_cast<std::size_t>(Channels::recordAddress(5))] ^= 0xFF;
    readBack[static_cast<std::size_t>(Channels::recordAddress(12))] ^= 0xFF;
    EXPECT_EQ(WriteVerify::DifferenceLines(WriteVerify::Describe(sent, readBack), sent, kChinese),
              (std::vector<std::string>{"信道 5 (REPEAT1)", "信道 12"}));
}

// The status lines of a verification: the count of rows in the singular for one (Chinese has one
// form), and a read-back without verdict by what ended it.
TEST(WriteVerifyText, CountsRowsAndNamesWhyThereIsNoVerdict)
{
    // English uses the one-row text for 1 and the plural template for any other count.
    EXPECT_EQ(WriteVerify::FailedRowsText(1, kEnglish), "Verification failed: 1 row differs.");
    EXPECT_EQ(WriteVerify::FailedRowsText(2, kEnglish), "Verification failed: 2 rows differ.");
    EXPECT_EQ(WriteVerify::FailedRowsText(1, kChinese), "校验失败：有 1 行不一致。");
    EXPECT_EQ(WriteVerify::FailedRowsText(240, kChinese), "校验失败：有 240 行不一致。");

    struct Case {
        LinkOutcome outcome;
        LinkFault fault;
        const char *english;
    };
    // Every failed outcome without a NAK or a short reply reads as no answer; a short reply quotes
    // its received and expected byte counts; cancelling wins even when a fault was recorded.
    const Case cases[] = {
        {LinkOutcome::Failed, {LinkFault::Kind::NoReply}, "Verification not possible: the radio did not answer."},
        {LinkOutcome::Failed, {LinkFault::Kind::WrongReply}, "Verification not possible: the radio did not answer."},
        {LinkOutcome::Failed, {}, "Verification not possible: the radio did not answer."}, // the port did not open
        {LinkOutcome::Failed, {LinkFault::Kind::Refused}, "Verification not possible: the radio refused the read-back (NAK)."},
        {LinkOutcome::Failed, {LinkFault::Kind::ShortReply, 15, 16},
         "Verification not possible: the radio's reply was cut short (15 of 16 bytes)."},
        {LinkOutcome::Cancelled, {LinkFault::Kind::NoReply}, "Verification cancelled: what the radio holds was not checked."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WriteVerify::NotPossibleText(c.outcome, c.fault, kEnglish), c.english);
    // The Chinese template places the two counts the other way round, the expected 20 before the
    // received 19, though they are passed in the same order.
    EXPECT_EQ(WriteVerify::NotPossibleText(LinkOutcome::Failed, {LinkFault::Kind::ShortReply, 19, 20}, kChinese),
              "无法校验：对讲机的应答不完整（应为 20 字节，只收到 19 字节）。");
}

} // namespace
} // namespace quillon
