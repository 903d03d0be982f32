/*
 * Converts between a field's stored bits or bytes and the `Value` the program works with, under a
 * `ValueType`, and renders values as text and list items. `ReadValue` and `WriteValue` are the two
 * directions for each kind; `countOf`, `StoredOf`, `ItemOf` and `ItemValue` map a Number's counts
 * to stored values and list positions. `RangeOf`, `ValidNumber` and `SteppedNumber` keep typed or
 * stepped counts on valid steps. Texts come from the string table in the language passed in.
 */
#include "model/fieldvalue.h"

#include <algorithm>

#include "model/channelrecord.h"
#include "text/stringtable.h"

namespace quillon::layout {
namespace {

// A tone's high byte above this means that the tone is not set.
constexpr unsigned kHighestSetToneHighByte = 125;

const std::string &tr(int id, int language)
{
    return StringTable::instance().text(id, language);
}

const char *unitSymbol(Unit unit)
{
    switch (unit) {
    case Unit::Milliseconds:
        return " ms";
    case Unit::Seconds:
        return " s";
    case Unit::Hertz:
        return " Hz";
    case Unit::Megahertz:
        return " MHz";
    case Unit::None:
        break;
    }
    return "";
}

// The number formed by the leading decimal digits of the two-digit hexadecimal form of `b`.
int leadingDecimal(std::uint8_t b)
{
    // Example: 0x45 gives 45, 0x4F gives 4 (the low nibble is no digit), 0xA5 gives 0.
    const int high = b >> 4;
    const int low = b & 0x0F;
    if (high > 9)
        return 0;
    return low > 9 ? high : high * 10 + low;
}

// True when a stored List or Number value lies in the range that reads as itself.
bool readsAsItself(const ValueType &type, unsigned stored)
{
    return stored >= static_cast<unsigned>(type.low) && stored <= static_cast<unsigned>(type.high);
}

long long countOf(const ValueType &type, unsigned stored)
{
    // Stored values within one step are dropped: offset 0, scale 30, storedStep 2 and stored 5
    // give 5 / 2 = 2, then 60.
    return type.offset + static_cast<long long>(type.scale) * (static_cast<long long>(stored) / type.storedStep);
}

std::string entryText(const ListEntry &entry, int language)
{
    std::string result = entry.fixed ? entry.fixed : "";
    if (entry.textId)
        result += tr(entry.textId, language);
    return result;
}

std::string tenths(long long value)
{
    const long long magnitude = value < 0 ? -value : value;
    return (value < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

} // namespace

Value ReadValue(const MemoryImage &image, Field field, const ValueType &type)
{
    Value value;
    switch (type.kind) {
    case ValueKind::Raw:
    case ValueKind::Text:
        break;
    case ValueKind::List:
    case ValueKind::Number: {
        const unsigned stored = field.get(image);
        // A stored value outside `low`-`high` reads as `fallback`'s value, with the flag set so
        // callers can tell.
        value.fallback = !readsAsItself(type, stored);
        const unsigned shown = value.fallback ? static_cast<unsigned>(type.fallback) : stored;
        value.number = type.kind == ValueKind::List ? shown : countOf(type, shown);
        break;
    }
    case ValueKind::Tone:
        value.empty = image.byte(field.address) > kHighestSetToneHighByte;
        // Example: bytes 0x0C, 0x91 give 12 x 256 + 145 = 3217, shown as 321.7 Hz.
        value.number = value.empty ? 0 : ReadWord(image, field);
        break;
    case ValueKind::Frequency: {
        std::uint8_t bytes[4];
        image.read(field.address, bytes, 4);
        value.number = ReadBcdFrequency(bytes);
        value.empty = value.number == 0;
        break;
    }
    case ValueKind::BandLimit:
        // Bytes 0x14, 0x40 give 14 x 10 + 40 / 10 = 144 MHz; the tenths digit of the second byte
        // is dropped.
        value.number = leadingDecimal(image.byte(field.address)) * 10 + leadingDecimal(image.byte(field.address + 1)) / 10;
        break;
    case ValueKind::Word: {
        const unsigned highestHighByte = static_cast<unsigned>(type.high) / 256;
        unsigned highByte = image.byte(field.address);
        // With `high` 0x3FF the highest high byte is 3; a stored high byte of 5 reads as 3 with
        // its low byte kept, and the flag set.
        value.fallback = highByte > highestHighByte;
        highByte = std::min(highByte, highestHighByte);
        value.number = highByte * 256 + image.byte(field.address + 1);
        break;
    }
    }
    return value;
}

int StoredOf(const ValueType &type, long long number)
{
    if (type.kind == ValueKind::List)
        return static_cast<int>(std::clamp<long long>(number, 0, type.high));
    // Division truncates toward zero: offset 0, scale 30 and 95 give 3 steps, stored 3; a number
    // below the offset ends up negative and is clamped to 0.
    const long long steps = (number - type.offset) / type.scale;
    const long long maxStored = (1LL << 8) - 1;
    return static_cast<int>(std::clamp<long long>(steps * type.storedStep, 0, maxStored));
}

void WriteValue(MemoryImage &image, Field field, const ValueType &type, const Value &value)
{
    switch (type.kind) {
    case ValueKind::Raw:
    case ValueKind::Text:
        break;
    case ValueKind::List:
    case ValueKind::Number:
        // Capped again to the field's width: a 3-bit field takes at most 7, whatever `StoredOf`
        // gave.
        field.set(image, static_cast<unsigned>(std::min<long long>(StoredOf(type, value.number), (1LL << field.width) - 1)));
        break;
    case ValueKind::Tone:
        if (value.empty)
            image.fill(field.address, 2, 0xFF);
        else
            WriteWord(image, field, static_cast<unsigned>(std::clamp<long long>(value.number, 0, 0xFFFF)));
        break;
    case ValueKind::Frequency: {
        std::uint8_t bytes[4] = {0xFF, 0xFF, 0xFF, 0xFF};
        if (!value.empty)
            WriteBcdFrequency(static_cast<std::uint32_t>(std::clamp<long long>(value.number, 0, 99999999)), bytes);
        image.write(field.address, bytes, 4);
        break;
    }
    case ValueKind::BandLimit: {
        // Four BCD digits in tenths of MHz, the tenths digit 0.
        const auto v = static_cast<unsigned>(std::clamp<long long>(value.number, 0, 999));
        // Example 144: 1 and 4 make 0x14, then 4 in the high nibble makes 0x40, the inverse of the
        // read.
        image.setByte(field.address, static_cast<std::uint8_t>((v / 100) << 4 | (v / 10) % 10));
        image.setByte(field.address + 1, static_cast<std::uint8_t>((v % 10) << 4));
        break;
    }
    case ValueKind::Word:
        WriteWord(image, field, static_cast<unsigned>(std::clamp<long long>(value.number, 0, 0xFFFF)));
        break;
    }
}

std::string NumberText(const ValueType &type, long long number)
{
    switch (type.kind) {
    case ValueKind::Tone:
        // 3217 gives "321.7", and -5 gives "-0.5".
        return tenths(number);
    case ValueKind::Frequency:
        return FormatFrequency(static_cast<std::uint32_t>(number));
    default:
        return std::to_string(number);
    }
}

std::string ValueText(const ValueType &type, const Value &value, int language)
{
    switch (type.kind) {
    case ValueKind::Raw:
    case ValueKind::Text:
        return {};
    case ValueKind::List:
        // The index is clamped into the entries, so no number outside 0-`high` indexes past them.
        return entryText(type.entries[std::clamp<long long>(value.number, 0, type.high)], language);
    case ValueKind::Number:
        if (value.number == 0 && type.zeroTextId)
            return tr(type.zeroTextId, language);
        return (type.prefixId ? tr(type.prefixId, language) : std::string()) + std::to_string(value.number)
               + unitSymbol(type.unit);
    case ValueKind::Tone:
    case ValueKind::Frequency:
        if (value.empty)
            return {};
        break;
    case ValueKind::BandLimit:
    case ValueKind::Word:
        break;
    }
    return NumberText(type, value.number) + unitSymbol(type.unit);
}

std::vector<std::string> ListItems(const ValueType &type, int language)
{
    std::vector<std::string> items;
    if (type.kind == ValueKind::List) {
        for (int n = 0; n <= type.high; ++n)
            items.push_back(entryText(type.entries[n], language));
    } else if (type.kind == ValueKind::Number) {
        // Items start at stored 0, not `low`, one per `storedStep` up to `high`, so an item's
        // index times `storedStep` is its stored value.
        for (int stored = 0; stored <= type.high; stored += type.storedStep) {
            const long long count = countOf(type, static_cast<unsigned>(stored));
            if (count == 0 && type.zeroTextId)
                items.push_back(tr(type.zeroTextId, language));
            else
                items.push_back((type.prefixId ? tr(type.prefixId, language) : std::string())
                                + std::to_string(count) + (type.suffixId ? tr(type.suffixId, language) : ""));
        }
    }
    return items;
}

int ItemOf(const ValueType &type, const Value &value)
{
    // List has `storedStep` 1, so this is the clamped index; for a Number it inverts `ItemValue`.
    return StoredOf(type, value.number) / type.storedStep;
}

Value ItemValue(const ValueType &type, int item)
{
    if (type.kind == ValueKind::List)
        return ValueOf(item);
    // A negative item is taken as item 0.
    return ValueOf(countOf(type, static_cast<unsigned>(std::max(0, item) * type.storedStep)));
}

NumberRange RangeOf(const ValueType &type)
{
    // The step is `scale`, the count between consecutive valid stored values.
    return {countOf(type, static_cast<unsigned>(type.low)), countOf(type, static_cast<unsigned>(type.high)), type.scale};
}

long long ValidNumber(const ValueType &type, long long number)
{
    const NumberRange range = RangeOf(type);
    const long long clamped = std::clamp(number, range.lowest, range.highest);
    // Example: lowest 30, highest 270, step 30, number 100 gives 100 - 70 % 30 = 90.
    return clamped - (clamped - range.lowest) % range.step;
}

long long SteppedNumber(const ValueType &type, long long from, int direction, bool wrap)
{
    const NumberRange range = RangeOf(type);
    // Example: from 270 up with wrap gives 300, past 270, so 30.
    long long value = from + range.step * direction;
    if (value > range.highest)
        value = wrap ? range.lowest : range.highest;
    else if (value < range.lowest)
        value = wrap ? range.highest : range.lowest;
    return ValidNumber(type, value);
}

} // namespace quillon::layout
