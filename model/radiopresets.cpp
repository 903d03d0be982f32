#include "model/radiopresets.h"

#include <algorithm>

#include "model/channelrecord.h"
#include "model/bandtable.h"

namespace quillon {
namespace {

constexpr int kLastIndex = RadioPresets::kCount - 1;

// A typed number read exactly: whole MHz and the first four decimals (in 0.1 kHz), with a flag
// for any non-zero decimal after them. Four decimals decide every tie of the 5 kHz raster.
struct TypedNumber {
    bool huge = false;       // more than three whole digits
    std::uint32_t whole = 0; // MHz
    std::uint32_t first4 = 0;
    bool moreDecimals = false;
};

TypedNumber readNumber(const std::string &text)
{
    TypedNumber n;
    std::size_t i = 0;
    int wholeDigits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (wholeDigits > 0 || text[i] != '0')
            ++wholeDigits;
        if (wholeDigits > 3)
            n.huge = true;
        else
            n.whole = n.whole * 10 + static_cast<std::uint32_t>(text[i] - '0');
    }
    if (i < text.size() && text[i] == '.') {
        int decimals = 0;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++decimals) {
            const auto digit = static_cast<std::uint32_t>(text[i] - '0');
            if (decimals < 4)
                n.first4 = n.first4 * 10 + digit;
            else if (digit != 0)
                n.moreDecimals = true;
        }
        for (; decimals < 4; ++decimals)
            n.first4 *= 10;
    }
    return n;
}

// Compares a typed number with a frequency in 10 Hz units (whole MHz + 5 decimals).
int compare(const TypedNumber &n, std::uint32_t units)
{
    if (n.huge)
        return 1;
    const std::uint64_t left = static_cast<std::uint64_t>(n.whole) * 10000 + n.first4; // 0.1 kHz
    const std::uint64_t right = units / 10;
    const bool rightFraction = units % 10 != 0;
    if (left != right)
        return left < right ? -1 : 1;
    if (rightFraction)
        return -1; // the raster bounds are whole 0.1 kHz; kept for safety
    return n.moreDecimals ? 1 : 0;
}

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
    const TypedNumber n = readNumber(typed);
    std::uint32_t steps = 0; // 5 kHz steps
    if (compare(n, RadioPresets::kHighest) > 0) {
        result.outOfRange = true;
        steps = RadioPresets::kHighest / RadioPresets::kStep;
    } else if (compare(n, RadioPresets::kLowest) < 0) {
        result.outOfRange = true;
        steps = RadioPresets::kLowest / RadioPresets::kStep;
    } else {
        // v x 200 = whole x 200 + first4 / 50 (+ less than 1/50 from later decimals, which can
        // push a value over a half only when first4 already reaches it).
        constexpr std::uint32_t kStepsPerMHz = 200;
        constexpr std::uint32_t kTenthKHzPerStep = 50;
        steps = n.whole * kStepsPerMHz + n.first4 / kTenthKHzPerStep;
        if (n.first4 % kTenthKHzPerStep * 2 >= kTenthKHzPerStep)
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
