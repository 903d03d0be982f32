// Named memory layouts: every field lies where the radio keeps it, no two fields share a bit, and
// the one text codec for 0xFF-padded single-byte texts round-trips and pads.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/channelrecord.h"
#include "model/memorylayout.h"
#include "model/paddedtext.h"
#include "model/servicelayout.h"
#include "model/servicetables.h"
#include "model/settingslayout.h"
#include "model/signallinglayout.h"
#include "testutil.h"

namespace quillon {
namespace {

using layout::DescribedField;
using layout::LayoutRegions;

// Gathers the fields of every layout region into one map keyed by name, so the tests below can
// look a field up by its described name. A name used twice is reported as a failure; emplace
// leaves an existing key alone, so the first field with that name is the one kept.
std::map<std::string, layout::Field> allFields()
{
    std::map<std::string, layout::Field> fields;
    for (const auto &region : LayoutRegions())
        for (const DescribedField &f : region.fields)
            EXPECT_TRUE(fields.emplace(f.name, f.field).second) << "two fields named " << f.name;
    return fields;
}

// Each row pins one field by name to its first byte, last byte and the mask it occupies in every
// byte. Several one-bit fields and the two-bit "lamp" share 0x831, so a wrongly shifted mask fails
// here and again in the no-shared-bit test below.
TEST(Layout, FieldsLieWhereTheRadioKeepsThem)
{
    struct Expected {
        const char *name;
        int first;
        int last;
        unsigned mask; // bits of each byte
    };
    // Repeated groups are sampled at their first and last entries (preset 1 and 25, call tones 3
    // and 9, DTMF codes 0 and 9), so a wrong stride or count shows up in the address of the last
    // one.
    const Expected table[] = {
        // Function settings and the power-on message.
        {"scan mode", 0x830, 0x830, 0xC0},
        {"relay transfer", 0x830, 0x830, 0x04},
        {"battery save", 0x831, 0x831, 0x01},
        {"beep tone", 0x831, 0x831, 0x02},
        {"chord", 0x831, 0x831, 0x04},
        {"channel display", 0x831, 0x831, 0x08},
        {"manual", 0x831, 0x831, 0x10},
        {"TOT penalty", 0x831, 0x831, 0x20},
        {"lamp", 0x831, 0x831, 0xC0},
        {"inhibit receiver", 0x832, 0x832, 0x01},
        {"roger tone", 0x832, 0x832, 0x02},
        {"PTT ID ANI", 0x832, 0x832, 0x04},
        {"cancel code squelch on PTT", 0x832, 0x832, 0x08},
        {"PTT ID type", 0x832, 0x832, 0x10},
        {"DTMF side tone", 0x832, 0x832, 0x20},
        {"power-on message mode", 0x833, 0x833, 0xC0},
        {"squelch level", 0x834, 0x834, 0xFF},
        {"time-out timer", 0x835, 0x835, 0xFF},
        {"VOX gain level", 0x836, 0x836, 0x0F},
        {"VOX delay time", 0x836, 0x836, 0xF0},
        {"power-on message", 0x840, 0x846, 0xFF},
        // Broadcast presets.
        {"current broadcast-radio preset", 0x839, 0x839, 0xFF},
        {"broadcast-radio preset 1", 0x850, 0x853, 0xFF},
        {"broadcast-radio preset 25", 0x8B0, 0x8B3, 0xFF},
        // Signalling.
        {"2-tone tone A", 0xC40, 0xC41, 0xFF},
        {"2-tone tone C", 0xC44, 0xC45, 0xFF},
        {"2-tone alert tone / transpond", 0xC48, 0xC48, 0xFF},
        {"2-tone call first tone 3", 0xC5F, 0xC60, 0xFF},
        {"2-tone call second tone 9", 0xC7F, 0xC80, 0xFF},
        {"2-tone call gap 9", 0xC81, 0xC81, 0xFF},
        {"embedded message", 0xD10, 0xD1F, 0xFF},
        {"auto reset timer", 0xD20, 0xD20, 0xFF},
        {"DTMF digit time", 0xD21, 0xD21, 0xFF},
        {"DTMF first digit time", 0xD23, 0xD23, 0xFF},
        {"digit delay", 0xD24, 0xD24, 0xFF},
        {"5-tone standard", 0xD25, 0xD25, 0xFF},
        {"5-tone ID", 0xD26, 0xD2A, 0xFF},
        {"5-tone fix digit", 0xD2C, 0xD2C, 0xFF},
        {"MSK ID", 0xD30, 0xD33, 0xFF},
        {"MSK call code 0", 0xD38, 0xD3B, 0xFF},
        {"MSK call code 9", 0xD5C, 0xD5F, 0xFF},
        {"PTT ID DTMF BOT", 0xD90, 0xD96, 0xFF},
        {"PTT ID DTMF EOT", 0xD98, 0xD9E, 0xFF},
        {"PTT ID MSK BOT", 0xDA0, 0xDA3, 0xFF},
        {"PTT ID MSK EOT", 0xDA8, 0xDAD, 0xFF},
        {"DTMF code 0", 0xDB0, 0xDBF, 0xFF},
        {"DTMF code 9", 0xE40, 0xE4F, 0xFF},
        // Band limits and the service region.
        {"band lower limit 1", 0xD00, 0xD01, 0xFF},
        {"band upper limit 4", 0xD0E, 0xD0F, 0xFF},
        {"wideband disc input gain", 0xF00, 0xF00, 0xFF},
        {"narrowband audio output gain", 0xF05, 0xF05, 0xFF},
        {"compander narrowband mod output gain", 0xF0F, 0xF0F, 0xFF},
        {"fine output gain", 0xF10, 0xF11, 0xFF},
        {"tone TX level", 0xF1A, 0xF1B, 0xFF},
        {"fine output gain (mod, compander)", 0xF1C, 0xF1D, 0xFF},
        {"band 1 deviation column 1", 0xF20, 0xF2C, 0xFF},
        {"band 1 deviation column 5", 0xF54, 0xF60, 0xFF},
        {"band 2 deviation column 1", 0xF61, 0xF6D, 0xFF},
        {"band 2 deviation column 8", 0xFBC, 0xFC8, 0xFF},
        {"low power tuning, band 1", 0xFD0, 0xFD2, 0xFF},
        {"sensitivity tuning, band 1", 0xFD6, 0xFD8, 0xFF},
        {"high power tuning, band 3", 0xFE5, 0xFE7, 0xFF},
        {"sensitivity tuning, band 4", 0xFF1, 0xFF3, 0xFF},
    };
    // ASSERT_NE on a missing name ends the test before found is dereferenced at end().
    const auto fields = allFields();
    for (const Expected &e : table) {
        const auto found = fields.find(e.name);
        ASSERT_NE(found, fields.end()) << e.name;
        EXPECT_EQ(found->second.address, e.first) << e.name;
        EXPECT_EQ(found->second.last(), e.last) << e.name;
        EXPECT_EQ(found->second.mask(), e.mask) << e.name;
    }
    // The address helpers of the tuning and deviation grids agree with the tables.
    EXPECT_EQ(layout::Tuning::address(3, 2, 2), 0xFF3);
    // These address calls must match the table: Tuning::address(3, 2, 2) is the last byte of
    // "sensitivity tuning, band 4", so tuning bands count from 0. Deviation::address(2, 7, 12) is
    // the last byte of "band 2 deviation column 8", so deviation bands count from 1 while columns
    // and rows count from 0, with 13 rows per column running 0xFBC to 0xFC8.
    EXPECT_EQ(layout::Deviation::address(2, 7, 12), 0xFC8);
    EXPECT_EQ(layout::Deviation::kCleared.last(), 0xF8F);
}

// The service window's tables count deviation bands from 0 where the layout counts from 1, and
// interleave two gain entries per mode. Index 2*mode is the disc input and the audio output; index
// 2*mode+1 is the mic input and the mod output.
TEST(Layout, TheServiceWindowsTablesAgreeWithTheLayout)
{
    for (int mode = 0; mode < layout::Gains::kModeCount; ++mode) {
        EXPECT_EQ(GainTable::inputAddress(2 * mode), layout::Gains::kDiscInput[mode].address);
        EXPECT_EQ(GainTable::outputAddress(2 * mode), layout::Gains::kAudioOutput[mode].address);
        EXPECT_EQ(GainTable::inputAddress(2 * mode + 1), layout::Gains::kMicInput[mode].address);
        EXPECT_EQ(GainTable::outputAddress(2 * mode + 1), layout::Gains::kModOutput[mode].address);
    }
    for (int k = 0; k < layout::Gains::kFineCount; ++k)
        EXPECT_EQ(GainTable::fineAddress(k), layout::Gains::kFine[k].address);
    for (int band = 0; band < layout::Tuning::kBandCount; ++band)
        for (int row = 0; row < 3; ++row)
            for (int point = 0; point < 3; ++point)
                EXPECT_EQ(TuningTable::address(band, row, point), layout::Tuning::address(band, row, point));
    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < layout::Deviation::kRowCount; ++row) {
            // Band 1 has only five deviation columns (0xF20 up to 0xF60 in the table above), so it
            // is compared for columns 0 to 4, while band 2 is compared over all eight.
            if (column < 5) {
                EXPECT_EQ(DeviationTable::address(0, column, row), layout::Deviation::address(1, column, row));
            }
            EXPECT_EQ(DeviationTable::address(1, column, row), layout::Deviation::address(2, column, row));
        }
}

TEST(Layout, FieldsStayInTheirRegionAndShareNoBit)
{
    // Channel records and names are marked first as whole bytes taken, so any layout field that
    // lies over a channel fails the shared-bit check below.
    std::map<int, unsigned> used; // address -> bits taken
    for (int channel = 1; channel <= Channels::kCount; ++channel) {
        for (int i = 0; i < Channels::kRecordSize; ++i)
            used[Channels::recordAddress(channel) + i] = 0xFF;
        for (int i = 0; i < Channels::kNameSize; ++i)
            used[Channels::nameAddress(channel) + i] = 0xFF;
    }
    // Regions must come in ascending address order and not overlap; comparing each first byte with
    // the previous region's last byte checks both rules at once.
    int previousLast = -1;
    for (const auto &region : LayoutRegions()) {
        EXPECT_GT(region.first, previousLast) << region.name << " overlaps the region before it";
        EXPECT_LE(region.first, region.last) << region.name;
        previousLast = region.last;
        EXPECT_FALSE(region.fields.empty()) << region.name;
        for (const DescribedField &f : region.fields) {
            EXPECT_GE(f.field.address, region.first) << f.name;
            EXPECT_LE(f.field.last(), region.last) << f.name;
            // A field longer than one byte must use whole bytes; only a one-byte field may hold
            // part of a byte.
            EXPECT_TRUE(f.field.width == 8 || f.field.size == 1) << f.name << ": bit fields are one byte";
            EXPECT_LE(f.field.shift + f.field.width, 8) << f.name;
            // Each byte of the field must find its bits still free, whether against a channel or
            // an earlier field; the bits are then marked so later fields are checked against this
            // one.
            for (int address = f.field.address; address <= f.field.last(); ++address) {
                EXPECT_EQ(used[address] & f.field.mask(), 0u)
                    << f.name << " shares a bit of 0x" << std::hex << address;
                used[address] |= f.field.mask();
            }
        }
    }
    // The last region must end inside the image.
    EXPECT_LT(previousLast, MemoryImage::kSize);
}

TEST(Layout, FieldReadsAndWritesOnlyItsBits)
{
    MemoryImage image;
    image.setByte(0x836, 0x03);
    // 0x836 holds the VOX gain in its low nibble and the delay in its high nibble. Starting from
    // 0x03, the delay reads 0, setting it to 1 gives 0x13, and the gain still reads 3.
    const auto delay = layout::FunctionSettings::kVoxDelay;
    EXPECT_EQ(delay.get(image), 0u);
    delay.set(image, 1);
    EXPECT_EQ(image.byte(0x836), 0x13);
    EXPECT_EQ(layout::FunctionSettings::kVoxGain.get(image), 3u);
    // Words are stored high byte first: 3217 is 0x0C91, so 0C goes to 0xC40 and 91 to 0xC41.
    layout::WriteWord(image, layout::TwoTone::kTones[0], 3217);
    EXPECT_EQ(test::get(image, 0xC40, 2), "0C 91");
    EXPECT_EQ(layout::ReadWord(image, layout::TwoTone::kTones[0]), 3217u);
}

TEST(PaddedText, ReadsSkippingOrStoppingAtPads)
{
    struct Case {
        const char *stored;
        std::string skipping;
        std::string stopping;
    };
    // By default a read skips every 0xFF wherever it sits, while AtFirstPad stops at the first
    // one. So "41 FF 42 FF FF FF 43" reads as "ABC" one way and "A" the other, and a leading FF
    // gives "" when stopping.
    const Case cases[] = {
        {"FF FF FF FF FF FF FF", "", ""},
        {"41 42 FF FF FF FF FF", "AB", "AB"},
        {"41 FF 42 FF FF FF 43", "ABC", "A"},
        {"FF 41 42 43 44 45 46", "ABCDEF", ""},
        {"41 42 43 44 45 46 47", "ABCDEFG", "ABCDEFG"},
        {"E9 74 E9 FF FF FF FF", "\xE9t\xE9", "\xE9t\xE9"}, // single-byte codes, not UTF-8
    };
    // A seven-byte field at the power-on message address, the same size as that message in the
    // layout table.
    const layout::Field field = layout::Bytes(0x840, 7);
    for (const Case &c : cases) {
        MemoryImage image;
        test::put(image, 0x840, c.stored);
        EXPECT_EQ(ReadPaddedText(image, field), c.skipping) << c.stored;
        EXPECT_EQ(ReadPaddedText(image, field, TextEnd::AtFirstPad), c.stopping) << c.stored;
    }
}

TEST(PaddedText, WritesTheTextThenPadsAndRoundTrips)
{
    struct Case {
        std::string codes;
        const char *stored; // the 7 bytes, and one byte after the field that stays
    };
    const Case cases[] = {
        {"", "FF FF FF FF FF FF FF 00"},
        {"AB", "41 42 FF FF FF FF FF 00"},
        {"ABCDEFG", "41 42 43 44 45 46 47 00"},
        {"ABCDEFGHIJ", "41 42 43 44 45 46 47 00"}, // the field holds 7
        {"\xE9 z", "E9 20 7A FF FF FF FF 00"},
    };
    const layout::Field field = layout::Bytes(0x840, 7);
    for (const Case &c : cases) {
        MemoryImage image;
        // The byte after the field, at 0x847, is set to 00 and must stay 00, showing that writing
        // never spills past the field. The seven bytes before it start as non-pad values, so every
        // FF in the result was written by WritePaddedText.
        test::put(image, 0x840, "11 22 33 44 55 66 77 00");
        int changes = 0;
        // Counting listener calls checks that a whole text is written as a single change, not one
        // change per byte.
        const auto subscription = image.subscribe([&](int, int) { ++changes; });
        WritePaddedText(image, field, c.codes);
        EXPECT_EQ(test::get(image, 0x840, 8), c.stored) << c.codes;
        EXPECT_EQ(changes, 1) << "one change per text";
        // Reading back gives the first seven codes, because a longer text is cut to the field's
        // size before padding.
        EXPECT_EQ(ReadPaddedText(image, field), c.codes.substr(0, 7));
    }
    // Only a to z are raised; the hyphen and the code 0xE9 pass through unchanged.
    EXPECT_EQ(UpperCaseLetters("ok-z\xE9"), "OK-Z\xE9");
}

TEST(ChannelName, RuleTakesCodes32To122AndSevenCharacters)
{
    struct Case {
        std::string text;
        bool valid;
    };
    // Codes 32 through 122 are accepted: space (32) and z (122) pass, while { (123) and 0x1F fail,
    // as does an eighth character. The two-byte UTF-8 form of é fails because both of its bytes
    // lie above 122.
    const Case cases[] = {
        {"", true},         {"HOME 1", true}, {"abcdefz", true}, {"abcdefgh", false},
        {"{", false},       {"\x1F", false},  {" ", true},       {"\xC3\xA9", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsValidChannelName(c.text), c.valid) << c.text;
}

} // namespace
} // namespace quillon
