#include "model/radiopresets.h"

#include <algorithm>

#include "model/bandtable.h"
#include "model/decimaltext.h"

namespace quillon {
namespace {

namespace bp = layout::BroadcastPresets;

constexpr int kLastIndex = RadioPresets::kCount - 1;

// Frequencies in 10 Hz units are MHz with five decimals.
constexpr int kUnitDecimals = 5;

} // namespace

RadioPresetTexts LoadRadioPresets(const MemoryImage &image)
{
    RadioPresetTexts presets;
    presets.current = static_cast<int>(layout::StoredOf(bp::kCurrentValue, layout::ReadValue(image, bp::kCurrent, bp::kCurrentValue).number));
    for (int n = 0; n < RadioPresets::kCount; ++n) {
        const layout::Value value = layout::ReadValue(image, bp::kPresets[n], bp::kPresetValue);
        if (!value.empty)
            presets.frequencies[static_cast<std::size_t>(n)] = layout::NumberText(bp::kPresetValue, value.number);
    }
    return presets;
}

PresetCommit CommitPresetText(const std::string &typed)
{
    PresetCommit result;
    if (typed.empty())
        return result;
    const layout::ValueType &type = bp::kPresetValue;
    const DecimalText number = DecimalText::Leading(typed);
    long long steps = 0; // raster steps
    if (number.compare(type.maximum, kUnitDecimals) > 0) {
        result.outOfRange = true;
        steps = type.maximum / type.raster;
    } else if (number.compare(type.minimum, kUnitDecimals) < 0) {
        result.outOfRange = true;
        steps = type.minimum / type.raster;
    } else {
        // The value in 10 Hz units with further digits cut off: a remainder of half a step or
        // more rounds up, and the cut digits can only add to a remainder that is already there.
        const long long units = number.truncated(kUnitDecimals);
        steps = units / type.raster;
        if (units % type.raster * 2 >= type.raster)
            ++steps;
    }
    result.text = layout::NumberText(type, steps * type.raster);
    return result;
}

void StoreRadioPresets(MemoryImage &image, const RadioPresetTexts &presets)
{
    layout::WriteValue(image, bp::kCurrent, bp::kCurrentValue, layout::ValueOf(std::clamp(presets.current, 0, kLastIndex) + 1));
    // Encoded aside, then written as one block: 0xFF for an empty preset.
    MemoryImage encoded;
    for (int n = 0; n < RadioPresets::kCount; ++n) {
        const std::string &text = presets.frequencies[static_cast<std::size_t>(n)];
        const layout::Value value{text.empty() ? 0 : static_cast<long long>(ParseFrequencyText(text)), text.empty(), false};
        layout::WriteValue(encoded, bp::kPresets[n], bp::kPresetValue, value);
    }
    image.write(RadioPresets::kFirstAddress, encoded.bytes().data() + RadioPresets::kFirstAddress,
                RadioPresets::kEndAddress - RadioPresets::kFirstAddress);
}

} // namespace quillon
