#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/field.h"
#include "model/paddedtext.h"

#include "text/textids.h"

namespace quillon::layout {

/// One item of a list setting: a text of the string table by base id, a fixed text that is the
/// same in both languages, or a fixed text followed by a text of the table ("A" and "Tone").
struct ListEntry {
    int textId = 0;
    const char *fixed = nullptr;
};

/// The unit a number is counted in; shown after it as its symbol ("2 s", "400 ms").
enum class Unit { None, Milliseconds, Seconds, Hertz, Megahertz };

/// The kinds of value the layouts' fields hold.
enum class ValueKind {
    /// Bytes with no value of their own (digit codes, tuning bytes).
    Raw,
    /// Single-byte character codes with 0xFF after them, read by `ReadPaddedText` as `textEnd`
    /// says; no number of its own (`ReadValue` gives 0), shown as its text.
    Text,
    /// The index of a list entry; stored values from `low` to `high` read as themselves, others
    /// as `fallback`.
    List,
    /// A count in `unit`: offset + scale x (stored / storedStep), for stored values from `low` to
    /// `high`; others read as the count of `fallback`.
    Number,
    /// A tone frequency: 16 bits in 0.1 Hz, high byte first; a high byte above 125 means not set.
    Tone,
    /// A frequency: eight BCD digits in 10 Hz units, most significant first, shown in MHz with
    /// five decimals; the leading decimal digits count, and 0 (four 0xFF bytes) is empty.
    Frequency,
    /// A band limit: four BCD digits in 0.1 MHz, read as whole MHz (the tenths digit is dropped).
    BandLimit,
    /// A 16-bit number, high byte first, from 0 to `high`; a higher high byte reads as the highest
    /// high byte that the range allows.
    Word,
};

/// What a field's bits mean: its unit, range, conversion to and from the stored bits or bytes,
/// and its display text. Built by the functions below, beside each field of the layouts.
struct ValueType {
    ValueKind kind = ValueKind::Raw;
    const ListEntry *entries = nullptr; ///< List: the entries by index
    Unit unit = Unit::None;
    int scale = 1;          ///< Number: units per step
    int offset = 0;         ///< Number: the count of stored value 0
    int storedStep = 1;     ///< Number: stored values per step (the rest is dropped)
    int low = 0;            ///< lowest stored value that reads as itself
    int high = 0;           ///< highest stored value that reads as itself (Word: the highest number)
    int fallback = 0;       ///< stored value that a value outside `low`-`high` reads as
    int zeroTextId = 0;     ///< Number: text shown for the count 0 ("Off"); 0 for none
    int prefixId = 0;       ///< Number: text before the count ("CH"); 0 for none
    int suffixId = 0;       ///< Number: the unit as the window's list items spell it ("sec")
    long long minimum = 0;  ///< Tone, Frequency: lowest value a typed entry is brought to
    long long maximum = 0;  ///< Tone, Frequency: highest value a typed entry is brought to
    long long raster = 1;   ///< Frequency: the raster that a typed entry is rounded to
    TextEnd textEnd = TextEnd::SkipPads; ///< Text: where the text ends

    /// The same number shown as `textId` when it is 0.
    constexpr ValueType zeroAs(int textId) const
    {
        ValueType type = *this;
        type.zeroTextId = textId;
        return type;
    }
    /// The same number written after `textId` ("CH1").
    constexpr ValueType prefixed(int textId) const
    {
        ValueType type = *this;
        type.prefixId = textId;
        return type;
    }
    /// The same number with `textId` after it in the window's list items ("30sec").
    constexpr ValueType listedWith(int textId) const
    {
        ValueType type = *this;
        type.suffixId = textId;
        return type;
    }
};

/// Bytes shown as they are.
constexpr ValueType Raw() { return {}; }

/// A 0xFF-padded text whose end is read as `end` says.
constexpr ValueType Text(TextEnd end = TextEnd::SkipPads)
{
    ValueType type;
    type.kind = ValueKind::Text;
    type.textEnd = end;
    return type;
}

/// A list of `N` entries; a stored value outside `low`-(N - 1) reads as `fallback`.
template <std::size_t N>
constexpr ValueType List(const ListEntry (&entries)[N], int fallback = 0, int low = 0)
{
    ValueType type;
    type.kind = ValueKind::List;
    type.entries = entries;
    type.low = low;
    type.high = static_cast<int>(N) - 1;
    type.fallback = fallback;
    return type;
}

/// The entries "Off" and "On": 0 off, 1 on.
inline constexpr ListEntry kOffOnEntries[] = {{text::Off}, {text::On}};
/// A switch: 0 "Off", 1 "On".
constexpr ValueType OnOff() { return List(kOffOnEntries); }

/// A count in `unit`: offset + scale x (stored / storedStep) for stored values from `low` to
/// `high`; any other stored value reads as `fallback`.
constexpr ValueType Number(Unit unit, int scale, int offset, int low, int high, int fallback, int storedStep = 1)
{
    ValueType type;
    type.kind = ValueKind::Number;
    type.unit = unit;
    type.scale = scale;
    type.offset = offset;
    type.storedStep = storedStep;
    type.low = low;
    type.high = high;
    type.fallback = fallback;
    return type;
}

/// A tone frequency in 0.1 Hz; a typed entry is brought into `minimum`-`maximum`.
constexpr ValueType Tone(long long minimum, long long maximum)
{
    ValueType type;
    type.kind = ValueKind::Tone;
    type.unit = Unit::Hertz;
    type.minimum = minimum;
    type.maximum = maximum;
    return type;
}

/// A BCD frequency in 10 Hz units; a typed entry is brought into `minimum`-`maximum` and onto
/// `raster`.
constexpr ValueType Frequency(long long minimum, long long maximum, long long raster)
{
    ValueType type;
    type.kind = ValueKind::Frequency;
    type.unit = Unit::Megahertz;
    type.minimum = minimum;
    type.maximum = maximum;
    type.raster = raster;
    return type;
}

/// A band limit in whole MHz.
constexpr ValueType BandLimit()
{
    ValueType type;
    type.kind = ValueKind::BandLimit;
    type.unit = Unit::Megahertz;
    return type;
}

/// A 16-bit number from 0 to `highest`.
constexpr ValueType Word(int highest)
{
    ValueType type;
    type.kind = ValueKind::Word;
    type.high = highest;
    return type;
}

/// A field or table of fields with the name it has in the product (as `quillon-cli diff` shows
/// it) and the kind of value it holds. A table's entries are named by `name`, a space and their
/// number from `firstNumber` on.
struct NamedField {
    const char *name;
    FieldTable table;
    ValueType value = Raw();
    int firstNumber = 0;
};

/// A field's value as the program reads it.
struct Value {
    /// List: the entry's index. Number: the count in its unit. Tone: 0.1 Hz. Frequency: 10 Hz.
    /// BandLimit: MHz. Word: the number. Raw: 0.
    long long number = 0;
    /// Tone and Frequency: nothing is set.
    bool empty = false;
    /// The stored value lies outside the range and reads as the fallback.
    bool fallback = false;

    bool operator==(const Value &o) const { return number == o.number && empty == o.empty; }
};

/// The value `field` holds under `type`.
Value ReadValue(const MemoryImage &image, Field field, const ValueType &type);
/// Writes `value` into `field`, changing only the field's bits. A number outside the range that
/// the stored form can hold is clamped into it.
void WriteValue(MemoryImage &image, Field field, const ValueType &type, const Value &value);
/// The value of `number` (List, Number, Word, BandLimit, or a set Tone or Frequency).
inline Value ValueOf(long long number) { return {number, false, false}; }
/// The stored value of a List or Number field that reads as `value`.
int StoredOf(const ValueType &type, long long number);

/// The value as text in `language`, with its unit: "2 s", "400 ms", "Off", "88.50000 MHz",
/// "321.7 Hz", "CH3". An empty Tone or Frequency gives the empty text.
std::string ValueText(const ValueType &type, const Value &value, int language);
/// The number alone, as a box shows it: "400", "88.50000", "321.7", "136".
std::string NumberText(const ValueType &type, long long number);

/// The items of the window's list for a List or Number field, stored value 0 first ("Off",
/// "30sec", ... "270sec"; "1sec" ... "4sec"; "Time", "Carrier", "Seek").
std::vector<std::string> ListItems(const ValueType &type, int language);

/// The list item (of `ListItems`) that `value` of a List or Number is.
int ItemOf(const ValueType &type, const Value &value);
/// The value of list item `item` of a List or Number.
Value ItemValue(const ValueType &type, int item);

/// A Number's counts from its lowest to its highest valid stored value, and its step.
struct NumberRange {
    long long lowest;
    long long highest;
    long long step;
};
NumberRange RangeOf(const ValueType &type);
/// A typed count made valid: clamped into the range, then down to a step from the lowest.
long long ValidNumber(const ValueType &type, long long number);
/// The valid count one step up (`direction` 1) or down (-1) from `from`: past an end it goes to
/// the other end when `wrap` is set, and stays at the end otherwise.
long long SteppedNumber(const ValueType &type, long long from, int direction, bool wrap);

} // namespace quillon::layout
