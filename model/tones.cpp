/*
 * Builds the fixed list of selectable tones and converts between its texts and the two bytes a
 * channel record stores for each tone. A QT tone is stored as four decimal digits giving tenths of
 * a hertz, and a DQT code as a kind in the top two bits of the high byte plus three octal digits;
 * None is 0xFF 0xFF. Decoding goes through toneIndex, so any byte pair whose text is not in the
 * list reads as entry 0.
 */
#include "model/tones.h"

#include <array>
#include <unordered_map>

#include "model/channelrecord.h"
#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon {
namespace {

constexpr std::array<const char *, 50> kQtTones = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};

constexpr std::array<const char *, 105> kDqtCodes = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071",
    "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145",
    "152", "155", "156", "162", "165", "172", "174", "205", "212", "223", "225", "226", "243",
    "244", "245", "246", "251", "252", "255", "261", "263", "265", "266", "271", "274", "306",
    "311", "315", "325", "331", "332", "343", "346", "351", "356", "364", "365", "371", "411",
    "412", "413", "423", "431", "432", "445", "446", "452", "454", "455", "462", "464", "465",
    "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624", "627",
    "631", "632", "645", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743",
    "754"};

std::vector<std::string> buildToneList(int language)
{
    std::vector<std::string> list;
    // 1 + 50 + 2 × 105 = 261 entries; only entry 0 differs between the languages.
    list.reserve(1 + kQtTones.size() + 2 * kDqtCodes.size());
    list.push_back(StringTable::instance().text(text::None, language));
    for (const char *tone : kQtTones)
        list.emplace_back(tone);
    for (const char *code : kDqtCodes)
        list.push_back(std::string("D") + code + "N");
    for (const char *code : kDqtCodes)
        list.push_back(std::string("D") + code + "I");
    return list;
}

// Entries 1-260 are the same in both languages; used to check texts without a language.
const std::unordered_map<std::string, int> &toneIndex()
{
    // Built once, on first use, from the English list; entry 0 is left out because it differs by
    // language, and callers only ask whether a text is present.
    static const std::unordered_map<std::string, int> index = [] {
        std::unordered_map<std::string, int> map;
        const auto &list = ToneList(kEnglish);
        for (std::size_t i = 1; i < list.size(); ++i)
            map.emplace(list[i], static_cast<int>(i));
        return map;
    }();
    return index;
}

int digit(char c) { return c - '0'; }

} // namespace

const std::vector<std::string> &ToneList(int language)
{
    static const std::vector<std::string> english = buildToneList(kEnglish);
    static const std::vector<std::string> chinese = buildToneList(kChinese);
    return language == kChinese ? chinese : english;
}

bool IsToneText(const std::string &text)
{
    return text == ToneList(kEnglish)[0] || text == ToneList(kChinese)[0] || toneIndex().count(text) != 0;
}

std::pair<std::uint8_t, std::uint8_t> ToneCodeOf(const std::string &text)
{
    // Entry 0 in either language starts with "N" or "无".
    const std::string none = ToneList(kChinese)[0];
    // Entry 0 is recognised by its first letter 'N' or by the Chinese None prefix, so an empty
    // text also stores as None.
    if (text.empty() || text[0] == 'N' || text.compare(0, none.size(), none) == 0)
        return {0xFF, 0xFF};
    if (text[0] != 'D') {
        // A QT tone: "67.0" becomes "067.0"; digits 1, 2 give the high byte, 3 and 5 the low.
        const std::string t = text.size() == 4 ? "0" + text : text;
        if (t.size() < 5)
            return {0xFF, 0xFF};
        // Worked example: "67.0" becomes "067.0", giving high = 0×16+6 = 0x06 and low = 7×16+0 =
        // 0x70, with the '.' at t[3] skipped; "254.1" gives {0x41, 0x25}.
        const auto high = static_cast<std::uint8_t>(digit(t[0]) * 16 + digit(t[1]));
        const auto low = static_cast<std::uint8_t>(digit(t[2]) * 16 + digit(t[4]));
        return {low, high};
    }
    // A DQT code: "D" x y z then "N" (normal) or "I" (inverted).
    if (text.size() < 5)
        return {0xFF, 0xFF};
    // Worked example: "D754I" gives high = 0xC0 + 7 = 0xC7 and low = 5×16+4 = 0x54; any last
    // letter other than 'N' takes the inverted base.
    const int base = text.back() == 'N' ? 0x80 : 0xC0;
    const auto high = static_cast<std::uint8_t>(base + digit(text[1]));
    const auto low = static_cast<std::uint8_t>(digit(text[2]) * 16 + digit(text[3]));
    return {low, high};
}

void ToneTextToCode(MemoryImage &image, const std::string &text, ToneSlot slot, int channel)
{
    const auto [low, high] = ToneCodeOf(text);
    // Decode takes bytes 8-9 of the record and encode bytes 10-11, low byte first.
    const int address = Channels::recordAddress(channel) + (slot == ToneSlot::Decode ? 8 : 10);
    const std::uint8_t bytes[2] = {low, high};
    image.write(address, bytes, 2);
}

std::string ToneCodeToText(std::uint8_t low, std::uint8_t high, int language)
{
    const auto &list = ToneList(language);
    if (high == 0xFF)
        return list[0];
    auto nibbleChar = [](unsigned v) { return static_cast<char>(0x30 + v); };
    std::string text;
    // The top two bits choose the kind: 0 is a QT tone, 2 a normal DQT code and 3 an inverted one;
    // 1 reads as None.
    switch (high >> 6) {
    case 0: {
        // Four nibbles as characters, value of the leading decimal digits, in tenths of Hz.
        const unsigned nibbles[4] = {unsigned(high) >> 4u, high & 0x0Fu, unsigned(low) >> 4u, low & 0x0Fu};
        unsigned value = 0;
        // Reading stops at the first nibble above 9. {0x70, 0x06} gives 0,6,7,0 → 670 → "67.0",
        // while {0xA0, 0x06} stops after 0,6 → 6 → "0.6", which is not an entry.
        for (unsigned n : nibbles) {
            if (n > 9)
                break;
            value = value * 10 + n;
        }
        text = std::to_string(value / 10) + "." + std::to_string(value % 10);
        break;
    }
    case 2:
    case 3:
        // Bits 5-4 of the high byte are dropped, so 0x90 reads like 0x80. A nibble above 7 still
        // forms a text such as "D823N", which the index check below turns into None.
        text = std::string("D") + nibbleChar(high & 0x0Fu) + nibbleChar(low >> 4u)
               + nibbleChar(low & 0x0Fu) + ((high >> 6) == 2 ? "N" : "I");
        break;
    default:
        return list[0];
    }
    // Only texts that are list entries come through, so 70.0 Hz and malformed codes come back as
    // entry 0.
    return toneIndex().count(text) ? text : list[0];
}

} // namespace quillon
