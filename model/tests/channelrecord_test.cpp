/*
 * Tests ChannelRecord's byte layout: where the 128 records and names lie, how 4-byte frequency
 * fields read and write as one decimal digit per nibble, and that single-field setters change only
 * their own bits. Channel names are also checked: reading skips 0xFF, writing pads with 0xFF, and
 * conversion goes between UTF-8 and one byte per character.
 */
#include "model/channelrecord.h"

#include <gtest/gtest.h>

#include "model/tests/testutil.h"

namespace quillon {
using test::get;
using test::put;

TEST(ChannelRecord, AddressesOfFirstAndLastChannel)
{
    EXPECT_EQ(Channels::recordAddress(1), 0x010);
    // 0x010 plus 127 × 16 gives 0x800; the names at 7 bytes each place channel 128's last byte at
    // 0x8C0 + 127 × 7 + 6 = 0xC3F.
    EXPECT_EQ(Channels::recordAddress(128), 0x800);
    EXPECT_EQ(Channels::nameAddress(1), 0x8C0);
    EXPECT_EQ(Channels::nameAddress(128) + 6, 0xC3F);
}

TEST(ChannelRecord, FrequencyFields)
{
    struct Case {
        const char *bytes;
        std::uint32_t value;
    } cases[] = {
        {"14 65 25 00", 14652500},
        {"FF FF FF FF", 0},          // erased
        {"00 00 00 00", 0},          // zero means no frequency
        {"14 6A 25 00", 146},        // leading digits only
        {"FF 65 25 00", 0},          // byte 0 0xFF: empty whatever follows
        {"99 99 99 99", 99999999},
    };
    for (const auto &c : cases) {
        MemoryImage image;
        put(image, 0x010, c.bytes);
        // The eight nibbles read as decimal digits. A nibble above 9 ends the number, so 14 6A
        // gives 146.
        EXPECT_EQ(ChannelRecord(image, 1).rxFrequency(), c.value) << c.bytes;
    }
    MemoryImage image;
    ChannelRecord record(image, 2);
    record.setTxFrequency(14652500);
    EXPECT_EQ(get(image, 0x024, 4), "14 65 25 00");
    record.setRxFrequency(4250);
    // A small value is written right-aligned with leading zeros.
    EXPECT_EQ(get(image, 0x020, 4), "00 00 42 50");
    // Five decimal places: 146 gives "0.00146".
    EXPECT_EQ(FormatFrequency(146), "0.00146");
    EXPECT_EQ(FormatFrequency(14652500), "146.52500");
}

TEST(ChannelRecord, FieldWritesKeepOtherBits)
{
    MemoryImage image;
    ChannelRecord record(image, 1);
    put(image, 0x010 + 12, "CB 35 38 7E"); // bits 3, 6, 7 of byte 12 set; option bits 3

    EXPECT_EQ(record.option(), OptionSignal::Off); // 3 reads as off
    record.setOption(OptionSignal::Compand);
    // Only the low two bits change, from 3 to 1: CB becomes C9.
    EXPECT_EQ(image.byte(0x01C), 0xC9);

    EXPECT_EQ(record.signalType(), SignalType::None); // high nibble 3 reads as none
    record.setSignalTypeBits(SignalType::Dtmf);
    // The high nibble goes from 3 to 2, and the low nibble 5 stays.
    EXPECT_EQ(image.byte(0x01D), 0x25);

    EXPECT_EQ(record.scramblerGroup(), 1);
    put(image, 0x01E, "06");
    // The group is the low three bits plus one: 38 gives 1, 06 gives 7.
    EXPECT_EQ(record.scramblerGroup(), 7);
    record.setScanAdd(true);
    record.setAutoResponse(true);
    // Scan add sets 0x40 and auto response sets 0x80, so 06 becomes C6.
    EXPECT_EQ(image.byte(0x01E), 0xC6);
    EXPECT_EQ(image.byte(0x01F), 0x7E); // byte 15 untouched
}

TEST(ChannelName, ReadSkipsErasedBytesAndWritePads)
{
    MemoryImage image;
    put(image, 0x8C0, "41 FF 42 FF FF FF FF");
    EXPECT_EQ(ReadChannelName(image, 1), "AB");
    WriteChannelName(image, 1, "AB");
    EXPECT_EQ(get(image, 0x8C0, 7), "41 42 FF FF FF FF FF");
    WriteChannelName(image, 1, "");
    EXPECT_EQ(get(image, 0x8C0, 7), "FF FF FF FF FF FF FF");

    // Channel 128's name ends at 0xC3F; the desktop character set is ISO-8859-1.
    put(image, 0xC39, "E9 74 E9 FF FF FF 7A");
    // The byte 0xE9 reads as the two UTF-8 bytes C3 A9.
    EXPECT_EQ(ReadChannelName(image, 128), "\xC3\xA9t\xC3\xA9z");
    WriteChannelName(image, 127, "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(get(image, 0xC32, 7), "E9 74 E9 FF FF FF FF");
    EXPECT_EQ(get(image, 0xC39, 7), "E9 74 E9 FF FF FF 7A"); // neighbour untouched
}

} // namespace quillon
