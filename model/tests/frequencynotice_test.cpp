#include "model/frequencynotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/channeledit.h"
#include "model/document.h"
#include "text/stringtable.h"

namespace quillon {
namespace {

// Channel 1 exists (RX and TX 146.52500); channel 2 is empty.
MemoryImage imageWithChannelOne(const BandTable &bands)
{
    MemoryImage image;
    image.fill(0, MemoryImage::kSize, 0xFF);
    SetRxFrequency(image, bands, 1, "146.525");
    return image;
}

} // namespace

// What each commit tells, in English, with the default bands. Channel 1 exists, channel 2 is
// empty (an RX commit there creates it with TX = RX).
TEST(FrequencyNotice, CommitsTellWhatWasStoredAndWhy)
{
    using Field = FrequencyNotice::Field;
    struct Case {
        Field field;
        int channel;
        const char *typed;
        const char *stored;
        const char *text; // empty: nothing to tell
    } cases[] = {
        {Field::Rx, 1, "146.52", "146.52000", ""},
        {Field::Rx, 1, "145.503", "145.50500", ""},  // onto the raster only
        {Field::Rx, 1, "135.99999", "136.00000", ""}, // pulled, but to its own raster neighbour
        {Field::Rx, 1, "173.999", "174.00000", ""},   // the raster point is the upper limit itself
        {Field::Rx, 1, "14652", "470.00000",
         "CH 1, RX Freq: \"14652\" is stored as 470.00000, moved onto the lower edge of band 4 (470-520 MHz)"},
        {Field::Rx, 1, "1465.2", "470.00000",
         "CH 1, RX Freq: \"1465.2\" is stored as 470.00000, moved onto the lower edge of band 4 (470-520 MHz)"},
        {Field::Rx, 1, "4461", "470.00000",
         "CH 1, RX Freq: \"4461\" is stored as 470.00000, moved onto the lower edge of band 4 (470-520 MHz)"},
        {Field::Rx, 1, "224.5", "136.00000",
         "CH 1, RX Freq: \"224.5\" is stored as 136.00000, moved onto the lower edge of band 1 (136-174 MHz)"},
        {Field::Rx, 1, "174", "173.99500",
         "CH 1, RX Freq: \"174\" is stored as 173.99500, moved into band 1 (136-174 MHz)"},
        {Field::Rx, 1, "480", "480.00000", ""}, // receiving there is what the band is for
        {Field::Tx, 1, "446.00625", "446.00625", ""},
        {Field::Tx, 1, "480", "480.00000",
         "CH 1, TX Freq: \"480\" is stored as 480.00000, in band 4 (470-520 MHz), where the radio only receives"},
        {Field::Tx, 1, "360.0125", "360.01250",
         "CH 1, TX Freq: \"360.0125\" is stored as 360.01250, in band 3 (350-390 MHz), where the radio only "
         "receives"},
        {Field::Tx, 1, "4461", "470.00000",
         "CH 1, TX Freq: \"4461\" is stored as 470.00000, moved onto the lower edge of band 4 (470-520 MHz), "
         "where the radio only receives"},
        {Field::Tx, 1, "", "", ""},
        {Field::Tx, 2, "480", "", ""}, // an empty channel takes no TX frequency
        {Field::Rx, 2, "480", "480.00000",
         "CH 2, RX Freq: \"480\" is stored as 480.00000; the new channel's TX Freq is the same, in band 4 "
         "(470-520 MHz), where the radio only receives"},
        {Field::Rx, 2, "1465.2", "470.00000",
         "CH 2, RX Freq: \"1465.2\" is stored as 470.00000, moved onto the lower edge of band 4 (470-520 MHz); the "
         "new channel's TX Freq is the same, where the radio only receives"},
        {Field::Rx, 2, "A", "136.00000",
         "CH 2, RX Freq: \"A\" is stored as 136.00000, moved onto the lower edge of band 1 (136-174 MHz)"},
        {Field::Rx, 1, "", "", ""}, // clears the channel
    };
    const BandTable bands;
    for (const auto &c : cases) {
        MemoryImage image = imageWithChannelOne(bands);
        FrequencyNotice notice;
        notice.moved = true; // every commit sets the notice afresh
        const std::string stored = c.field == Field::Rx ? SetRxFrequency(image, bands, c.channel, c.typed, &notice)
                                                        : SetTxFrequency(image, bands, c.channel, c.typed, &notice);
        EXPECT_EQ(stored, c.stored) << c.typed;
        EXPECT_EQ(notice.any() ? FrequencyNoticeText(notice, kEnglish) : std::string(), c.text) << c.typed;
    }
}

// A TX frequency where the radio only receives is told when it is set, not each time the same
// value is committed again (a cell or box left unchanged); a moved value is told every time.
TEST(FrequencyNotice, ReceiveOnlyToldWhenTheTxFrequencyChanges)
{
    const BandTable bands;
    MemoryImage image = imageWithChannelOne(bands);
    FrequencyNotice notice;
    SetTxFrequency(image, bands, 1, "480", &notice);
    EXPECT_TRUE(notice.receiveOnly);
    SetTxFrequency(image, bands, 1, "480.00000", &notice);
    EXPECT_FALSE(notice.any());
    SetTxFrequency(image, bands, 1, "4461", &notice);
    EXPECT_TRUE(notice.receiveOnly);
    SetTxFrequency(image, bands, 1, "4461", &notice);
    EXPECT_TRUE(notice.moved);
    EXPECT_FALSE(notice.receiveOnly);
    SetTxFrequency(image, bands, 1, "", &notice);
    SetTxFrequency(image, bands, 1, "470", &notice); // no TX before: set anew
    EXPECT_TRUE(notice.receiveOnly);
}

TEST(FrequencyNotice, TextsInChineseAndWithTheImportLine)
{
    const BandTable bands;
    MemoryImage image = imageWithChannelOne(bands);
    FrequencyNotice notice;
    SetTxFrequency(image, bands, 1, "14652", &notice);
    EXPECT_EQ(FrequencyNoticeText(notice, kChinese),
              "信道 1，发射频率：\"14652\" 保存为 470.00000，已移到频段 4（470-520 MHz）的下限，对讲机在此频段只能接收");
    notice.line = 7;
    EXPECT_EQ(FrequencyNoticeText(notice, kEnglish),
              "line 7: CH 1, TX Freq: \"14652\" is stored as 470.00000, moved onto the lower edge of band 4 (470-520 "
              "MHz), where the radio only receives");
}

// A frequency that also lies in band 1 or 2 can be transmitted on, however the bands overlap;
// limits changed in the service window move the receive-only range with them.
TEST(FrequencyNotice, ReceiveOnlyFollowsTheBandTable)
{
    BandTable bands;
    bands.bands[2] = {420, 450}; // band 3 inside band 2
    bands.bands[3] = {150, 180}; // band 4 overlapping band 1
    struct Case {
        std::uint32_t units;
        int receiveOnly;
    } cases[] = {{43000000, 0}, {16000000, 0}, {17500000, 4}, {18000000, 0}, {39000000, 0}, {47000000, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(ReceiveOnlyBandOf(bands, c.units), c.receiveOnly) << c.units;
}

// Notices reach the document's listeners once the outermost group has closed, in order, also
// when the group changed no byte; undo and redo tell nothing again.
TEST(FrequencyNotice, DocumentTellsWhenTheGroupCloses)
{
    Document document;
    std::vector<std::string> heard;
    bool groupOpen = false;
    const Subscription subscription = document.subscribeNotices([&](const FrequencyNotice &notice) {
        EXPECT_FALSE(groupOpen);
        EXPECT_FALSE(document.isEditing());
        heard.push_back(notice.typed + ">" + notice.stored);
    });
    {
        auto group = document.edit({});
        groupOpen = true;
        SetRxFrequency(group, 5, "146.52");
        {
            auto inner = document.edit({});
            SetTxFrequency(inner, 5, "4461");
        }
        SetRxFrequency(group, 6, "224.5");
        EXPECT_TRUE(heard.empty());
        groupOpen = false;
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"4461>470.00000", "224.5>136.00000"}));
    EXPECT_EQ(document.undoCount(), 1u);

    heard.clear();
    {
        auto group = document.edit({});
        SetTxFrequency(group, 5, "4461"); // the same value again: no step, but still told
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"4461>470.00000"}));
    EXPECT_EQ(document.undoCount(), 1u);

    heard.clear();
    document.undo();
    document.redo();
    EXPECT_TRUE(heard.empty());
}

TEST(FrequencyNotice, CountChangedChannelsByRecordOrName)
{
    const BandTable bands;
    const MemoryImage before = imageWithChannelOne(bands);
    MemoryImage after = before;
    EXPECT_EQ(CountChangedChannels(before, after), 0);
    SetTxFrequency(after, bands, 1, "147");
    WriteChannelName(after, 2, "NAME");     // a name alone counts
    SetRxFrequency(after, bands, 128, "440"); // the last channel counts
    EXPECT_EQ(CountChangedChannels(before, after), 3);
}

} // namespace quillon
