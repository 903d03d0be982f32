/*
 * Converts the signalling tables' one-byte-per-digit codes to and from the text the signalling
 * window shows. DTMF codes map "0"-"9", "A"-"D", "*" and "#" to 0x00-0x0F, and MSK codes take any
 * hexadecimal digit; both keep 0xFF after the digits. Reading turns each byte into text and drops
 * 0xFF. Writing goes through writeDigits, which keeps only the characters the digit function
 * accepts, cuts the code at the field length and pads the rest with 0xFF. The 5-tone names come
 * from the layout's standard entries, and frequencies are looked up as table[digit][standard].
 */
#include "model/signalcodes.h"

#include "model/signallinglayout.h"

namespace quillon {
namespace {

// The value of a hexadecimal digit, either case; -1 for any other character.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // Any character outside the three ranges gives -1, which writeDigits reads as "leave out".
    return -1;
}

// A byte in hexadecimal with capitals and no leading zero.
std::string hexText(std::uint8_t byte)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    // Bytes 0x00-0x0F give one character, so 0x0A gives "A" and 0x3C gives "3C".
    if (byte > 0x0F)
        text += digits[byte >> 4];
    text += digits[byte & 0x0F];
    return text;
}

// Writes the digit values of `code` that `digit` accepts, then 0xFF to the end of `length` bytes.
template <typename DigitOf>
void writeDigits(MemoryImage &image, int address, int length, const std::string &code, DigitOf digit)
{
    // Counts only the accepted digits. For example, the DTMF code "1x2" stores 01 02, and every
    // byte after that is 0xFF.
    int position = 0;
    for (char c : code) {
        // Once the field is full, the remaining characters are dropped.
        if (position == length)
            break;
        const int value = digit(c);
        if (value >= 0)
            image.setByte(address + position++, static_cast<std::uint8_t>(value));
    }
    // Pads from the first unused position, so an empty code turns the whole field into 0xFF.
    for (; position < length; ++position)
        image.setByte(address + position, 0xFF);
}

// One row per digit value, 0x0-0xF, which is also the range FiveToneFrequency accepts.
constexpr int kDigits = 16;

// Rows: digits 0-9, A-F; columns: CCIR1, CCIR2, CCITT, EEA, EIA, NATEL, ZVEI1, ZVEI2.
constexpr int kFiveToneTable[kDigits][kFiveToneStandardCount] = {
    {19810, 19810, 4000, 19810, 6000, 16330, 24000, 24000},
    {11240, 11240, 6970, 11240, 7410, 6310, 10600, 10600},
    {11970, 11970, 7700, 11970, 8820, 6970, 11600, 11600},
    {12750, 12750, 8520, 12750, 10230, 7700, 12700, 12700},
    {13580, 13580, 9410, 13580, 11640, 8520, 14000, 14000},
    {14460, 14460, 12090, 14460, 13050, 9410, 15300, 15300},
    {15400, 15400, 13350, 15400, 14460, 10400, 16700, 16700},
    {16400, 16400, 14770, 16400, 15870, 12090, 18300, 18300},
    {17470, 17470, 16330, 17470, 17280, 13360, 20000, 20000},
    {18600, 18600, 18000, 18600, 18690, 14770, 22000, 22000},
    {24000, 24000, 19000, 10550, 21510, 19950, 28000, 8850},
    {9300, 9300, 20000, 9300, 24330, 5710, 8100, 8100},
    {22470, 22470, 21000, 24000, 20100, 22050, 9700, 7400},
    {9910, 9910, 22000, 9910, 22920, 24370, 8850, 6800},
    {21100, 21100, 23000, 21100, 4590, 18050, 26000, 9700},
    {0, 0, 0, 0, 0, 0, 0, 0},
};

} // namespace

int DtmfDigit(char symbol)
{
    if (symbol >= '0' && symbol <= '9')
        return symbol - '0';
    // Only capitals count here, unlike hexValue, so "a" is no DTMF symbol and is left out on
    // write.
    if (symbol >= 'A' && symbol <= 'D')
        return symbol - 'A' + 0x0A;
    if (symbol == '*')
        return 0x0E;
    if (symbol == '#')
        return 0x0F;
    return -1;
}

std::string DtmfDigitText(std::uint8_t byte)
{
    switch (byte) {
    case kNoDtmfDigit:
        return {};
    case 0x0E:
        return "*";
    case 0x0F:
        return "#";
    // Bytes 0x0A-0x0D come out as "A"-"D" through hexText, which reverses DtmfDigit.
    default:
        return hexText(byte);
    }
}

std::string ReadDtmfCode(const MemoryImage &image, int address, int length)
{
    std::string code;
    // An empty 0xFF position gives no text, so bytes 01 FF 02 read as "12".
    for (int i = 0; i < length; ++i)
        code += DtmfDigitText(image.byte(address + i));
    return code;
}

void WriteDtmfCode(MemoryImage &image, int address, int length, const std::string &code)
{
    writeDigits(image, address, length, code, DtmfDigit);
}

std::string ReadMskCode(const MemoryImage &image, int address, int length)
{
    std::string code;
    for (int i = 0; i < length; ++i) {
        const std::uint8_t byte = image.byte(address + i);
        if (byte != 0xFF)
            code += hexText(byte);
    }
    return code;
}

void WriteMskCode(MemoryImage &image, int address, int length, const std::string &code)
{
    // hexValue accepts lower case, so "ab" stores 0A 0B and reads back as "AB".
    writeDigits(image, address, length, code, hexValue);
}

const std::array<const char *, kFiveToneStandardCount> &FiveToneStandardNames()
{
    // Built once on the first call, in the order of kStandardEntries, so index n names the
    // standard the radio numbers n.
    static const std::array<const char *, kFiveToneStandardCount> names = [] {
        std::array<const char *, kFiveToneStandardCount> all{};
        for (int i = 0; i < kFiveToneStandardCount; ++i)
            all[static_cast<std::size_t>(i)] = layout::FiveTone::kStandardEntries[i].fixed;
        return all;
    }();
    return names;
}

int FiveToneFrequency(int standard, int digit)
{
    // Out-of-range arguments give 0, and the digit F row of the table is all zeros as well.
    if (standard < 0 || standard >= kFiveToneStandardCount || digit < 0 || digit >= kDigits)
        return 0;
    return kFiveToneTable[digit][standard];
}

} // namespace quillon
