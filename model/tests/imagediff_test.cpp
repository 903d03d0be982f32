// What a comparison of two images lists (quillon-cli diff and the Backups window), on a table of
// image pairs.

#include <gtest/gtest.h>

#include <functional>

#include "model/imagediff.h"
#include "model/bandtable.h"
#include "model/channelrecord.h"
#include "model/defaultimage.h"
#include "text/stringtable.h"

namespace quillon {
namespace {

constexpr int kChannel = 5;

/// A new document with channel 5 at 146.52500 MHz, High, Add, named "HOME".
MemoryImage baseImage()
{
    MemoryImage image;
    LoadDefaultImage(image, BandTable());
    const int record = Channels::recordAddress(kChannel);
    const std::uint8_t bytes[16] = {0x14, 0x65, 0x25, 0x00, 0x14, 0x65, 0x25, 0x00,
                                    0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x00, 0x40, 0xFF};
    image.write(record, bytes, 16);
    image.write(Channels::nameAddress(kChannel), reinterpret_cast<const std::uint8_t *>("HOME\xFF\xFF\xFF"), 7);
    return image;
}

struct Case {
    const char *name;
    std::function<void(MemoryImage &)> change;
    /// The lines expected, as "channel|field|first-last|a|b".
    std::vector<std::string> lines;
};

std::string describe(const DiffLine &line)
{
    char range[24];
    std::snprintf(range, sizeof range, "%03X-%03X", line.first, line.last);
    return std::to_string(line.channel) + "|" + line.field + "|" + range + "|" + line.a + "|" + line.b;
}

const int kRecord = Channels::recordAddress(kChannel); // 0x050
const int kName = Channels::nameAddress(kChannel);     // 0x8DC

const Case kCases[] = {
    {"equal", [](MemoryImage &) {}, {}},
    {"one cell", [](MemoryImage &m) { m.setByte(kRecord + 12, 0x00); },
     {"5|TX Power|050-05F|High|Low"}},
    {"name", [](MemoryImage &m) { m.setByte(kName + 3, 'e'); }, {"5|CH.Name|8DC-8E2|HOME|HOMe"}},
    {"field the table does not show",
     [](MemoryImage &m) { m.setByte(kRecord + 13, 0x20); },
     {"5|signalling type (byte 13 bits 4-7)|05D-05D|0x00|0x20"}},
    {"two empty channels with other bytes",
     [](MemoryImage &m) { m.setByte(0x0A3, 0x12); },
     {"10|record bytes|0A3-0A3|FF|12"}},
    {"a channel that only one image has",
     [](MemoryImage &m) { m.write(Channels::recordAddress(2), m.bytes().data() + kRecord, 16); },
     {"2|RX Freq|020-02F||146.52500", "2|TX Freq|020-02F||146.52500", "2|Decode|020-02F||None",
      "2|Encode|020-02F||None", "2|TX Power|020-02F||High", "2|Scan Add|020-02F||Add", "2|W/N|020-02F||Wide",
      "2|BCL|020-02F||Off", "2|PTT ID|020-02F||Off", "2|VOX|020-02F||Off", "2|Option|020-02F||Off",
      "2|Scrambler|020-02F||1"}},
    {"runs within named fields, by address",
     [](MemoryImage &m) {
         m.setByte(0x834, 0x07);
         m.setByte(0xD10, 'A');
         m.setByte(0xD11, 'B');
         m.setByte(0xD0F, 0x01); // band limits end where the message begins: two lines
         m.setByte(0xF05, 0x01);
         m.setByte(0x83C, 0x00);
         m.setByte(0xDBF, 0x01); // the last byte of DTMF code 0 and the first of code 1
         m.setByte(0xDC0, 0x01);
     },
     {"0|squelch level|834-834|5|7", "0|unused|83C-83C|FF|00",
      "0|band upper limit 4|D0E-D0F|520 MHz (stored 52 00)|520 MHz (stored 52 01)",
      "0|embedded message|D10-D1F|\"\"|\"AB\"", "0|DTMF code 0|DBF-DBF|FF|01", "0|DTMF code 1|DC0-DC0|FF|01",
      "0|narrowband audio output gain|F05-F05|0db|-19.2db"}},
    {"bit fields by value; bits without a field by the part's name",
     [](MemoryImage &m) {
         m.setByte(0x831, m.byte(0x831) ^ 0x41); // battery save and one bit of the lamp
         m.setByte(0x830, m.byte(0x830) ^ 0x01); // no field
         m.setByte(0x836, 0x13);                 // VOX delay index 0 to 1, gain unchanged
     },
     {"0|function settings|830-830|00|01", "0|battery save|831-831|On|Off", "0|lamp|831-831|Off|On",
      "0|VOX delay time|836-836|2 s (stored 0)|2 s"}},
    {"values in their units",
     [](MemoryImage &m) {
         m.setByte(0x835, 0x02);                                                // time-out 60 s
         m.setByte(0x836, 0x23);                                                // VOX delay 3 s
         m.write(0x850, reinterpret_cast<const std::uint8_t *>("\x08\x85\0\0"), 4); // preset 1
         m.setByte(0xD24, 0x5F);                                                // digit delay past 1000 ms
         m.setByte(0xD21, 0x0F);                                                // DTMF digit time
         m.setByte(0xC40, 0x27);                                                // tone A 1000.1 Hz
         m.setByte(0xC41, 0x11);
     },
     {"0|time-out timer|835-835|Off|60 s", "0|VOX delay time|836-836|2 s (stored 0)|3 s",
      "0|broadcast-radio preset 1|850-853||88.50000 MHz", "0|2-tone tone A|C40-C41|321.7 Hz|1000.1 Hz",
      "0|DTMF digit time|D21-D21|50 ms|200 ms", "0|digit delay|D24-D24|400 ms|400 ms (stored 95)"}},
    // Texts as texts, read as the radio reads them: the power-on message ends at its first 0xFF,
    // the embedded message and the MSK EOT text skip every 0xFF; codes stay bytes.
    {"texts", [](MemoryImage &m) {
         m.write(0x840, reinterpret_cast<const std::uint8_t *>("HELLO\xFF\xFF"), 7);
         m.write(0xD10, reinterpret_cast<const std::uint8_t *>("Caf\xE9 1"), 6);
         m.write(0xDA8, reinterpret_cast<const std::uint8_t *>("E\xFFND"), 4);
         m.setByte(0xDA0, 0x01);
     },
     {"0|power-on message|840-846|\"\"|\"HELLO\"", "0|embedded message|D10-D1F|\"\"|\"Caf\u00e9 1\"",
      "0|PTT ID MSK BOT|DA0-DA0|FF|01", "0|PTT ID MSK EOT|DA8-DAD|\"\"|\"END\""}},
    {"texts that read the same add their bytes", [](MemoryImage &m) {
         m.setByte(0x846, 'X'); // after the end of the empty text
     },
     {"0|power-on message|840-846|\"\" (stored FF FF FF FF FF FF FF)|\"\" (stored FF FF FF FF FF FF 58)"}},
};

TEST(ImageDiff, ListsWhatDiffersByColumnFieldOrAddress)
{
    const MemoryImage a = baseImage();
    for (const Case &c : kCases) {
        MemoryImage b = a;
        c.change(b);
        std::vector<std::string> got;
        for (const DiffLine &line : DiffImages(a, b, kEnglish))
            got.push_back(describe(line));
        EXPECT_EQ(got, c.lines) << c.name;
    }
}

TEST(ImageDiff, EmbeddedMessagesWithPadsElsewhereAddTheirBytes)
{
    MemoryImage a = baseImage();
    MemoryImage b = a;
    a.write(0xD10, reinterpret_cast<const std::uint8_t *>("AB"), 2);
    b.write(0xD10, reinterpret_cast<const std::uint8_t *>("A\xFF" "B"), 3);
    const auto lines = DiffImages(a, b, kChinese);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].a, "\"AB\" (stored 41 42 FF FF FF FF FF FF FF FF FF FF FF FF FF FF)");
    EXPECT_EQ(lines[0].b, "\"AB\" (stored 41 FF 42 FF FF FF FF FF FF FF FF FF FF FF FF FF)");
}

TEST(ImageDiff, ChannelTextsFollowTheLanguageAndLineUpInColumns)
{
    const MemoryImage a = baseImage();
    MemoryImage b = a;
    b.setByte(kRecord + 12, 0x00);
    b.setByte(0x834, 0x07);
    const auto lines = DiffImages(a, b, kChinese);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].a, "高");
    EXPECT_EQ(lines[0].b, "低");
    EXPECT_EQ(FormatDiff(lines, "a.dat", "b.dat"),
              "                      a.dat | b.dat\n"
              "CH 5   发射功率       高    | 低\n"
              "0x834  squelch level  5     | 7\n"
              "1 channel, 1 other difference\n");
}

// The Backups window compares in its language: list values and the closing count follow it too.
TEST(ImageDiff, ValuesAndCountFollowTheLanguage)
{
    const MemoryImage a = baseImage();
    MemoryImage b = a;
    b.setByte(0x831, b.byte(0x831) ^ 0x01); // battery save
    const auto lines = DiffImages(a, b, kChinese);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(FormatDiff(lines, "a.dat", "b.dat", kChinese),
              "                     a.dat | b.dat\n"
              "0x831  battery save  开    | 关\n"
              "0 个信道，1 处其他差异\n");
    EXPECT_EQ(DiffImages(a, b, kEnglish)[0].a, "On");
}

} // namespace
} // namespace quillon
