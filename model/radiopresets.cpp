#include "model/radiopresets.h"

#include <algorithm>

#include "model/channelrecord.h"
#include "model/bandtable.h"
#include "model/decimaltext.h"

namespace quillon {
namespace {

constexpr int kLastIndex = RadioPresets::kCount - 1;

// Frequencies in 10 Hz units are MHz with five decimals.
constexpr int kUnitDecimals = 5;

} // namespace

RadioPresetTexts LoadRadioPresets(const MemoryImage &image)
{
    RadioPresetTexts presets;
    const int current = image.byte(RadioPresets::kCurrentAddress);
    presets.current = current > kLastIndex ? 0 : current;
    for (int n = 1; n <= RadioPresets::kCount; ++n) {
        std::uint8_t bytes[RadioPresets::kSize];
        image.read(RadioPresets::presetAddress(n), bytes, RadioPresets::kSize);
        if (const std::uint32_t value = ReadBcdFrequency(bytes))
            presets.frequencies[static_cast<std::size_t>(n - 1)] = FormatFrequency(value);
    }
    return presets;
}

PresetCommit CommitPresetText(const std::string &typed)
{
    PresetCommit result;
    if (typed.empty())
        return result;
    const DecimalText number = DecimalText::Leading(typed);
    std::uint32_t steps = 0; // 5 kHz steps
    if (number.compare(RadioPresets::kHighest, kUnitDecimals) > 0) {
        result.outOfRange = true;
        steps = RadioPresets::kHighest / RadioPresets::kStep;
    } else if (number.compare(RadioPresets::kLowest, kUnitDecimals) < 0) {
        result.outOfRange = true;
        steps = RadioPresets::kLowest / RadioPresets::kStep;
    } else {
        // The value in 10 Hz units with further digits cut off: a remainder of half a step or
        // more rounds up, and the cut digits can only add to a remainder that is already there.
        const auto units = static_cast<std::uint32_t>(number.truncated(kUnitDecimals));
        steps = units / RadioPresets::kStep;
        if (units % RadioPresets::kStep * 2 >= RadioPresets::kStep)
            ++steps;
    }
    result.text = FormatFrequency(steps * RadioPresets::kStep);
    return result;
}

void StoreRadioPresets(MemoryImage &image, const RadioPresetTexts &presets)
{
    image.setByte(RadioPresets::kCurrentAddress, static_cast<std::uint8_t>(std::clamp(presets.current, 0, kLastIndex)));
    std::array<std::uint8_t, RadioPresets::kEndAddress - RadioPresets::kFirstAddress> bytes;
    bytes.fill(0xFF);
    for (int n = 1; n <= RadioPresets::kCount; ++n) {
        const std::string &text = presets.frequencies[static_cast<std::size_t>(n - 1)];
        if (!text.empty())
            WriteBcdFrequency(ParseFrequencyText(text), bytes.data() + (n - 1) * RadioPresets::kSize);
    }
    image.write(RadioPresets::kFirstAddress, bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace quillon
