#pragma once

#include <array>
#include <string>

#include "model/memoryimage.h"
#include "model/settingslayout.h"

namespace quillon {

/// The broadcast FM receiver's presets in the image, as `layout::BroadcastPresets` places them:
/// the current preset (0-24 for CH1-CH25; anything above reads as CH1), then preset n (1-25) as
/// eight BCD digits in 10 Hz units, most significant first; four 0xFF when the preset is empty.
namespace RadioPresets {
constexpr int kCount = layout::BroadcastPresets::kCount;
constexpr int kCurrentAddress = layout::BroadcastPresets::kCurrent.address;
constexpr int kFirstAddress = layout::BroadcastPresets::kPresets.first.address;
constexpr int kSize = layout::BroadcastPresets::kPresets.first.size;
constexpr int kEndAddress = layout::BroadcastPresets::kPresets.last() + 1;
constexpr int presetAddress(int preset) { return layout::BroadcastPresets::kPresets[preset - 1].address; }
// The presets lie back to back, so they are read and written as one block.
static_assert(layout::BroadcastPresets::kPresets.stride == kSize);
} // namespace RadioPresets

/// Presets as the presets window edits them: the current preset (0-24) and 25 frequency texts
/// ("87.50000", empty for an empty preset).
struct RadioPresetTexts {
    int current = 0;
    std::array<std::string, RadioPresets::kCount> frequencies;
};

/// Reads the presets: each frequency is the leading decimal digits of its eight nibbles in 10 Hz
/// units, shown with five decimals; 0 (or a first nibble above 9) gives an empty text.
RadioPresetTexts LoadRadioPresets(const MemoryImage &image);

/// Result of committing a typed preset frequency.
struct PresetCommit {
    std::string text;          ///< what the cell shows: empty, or MHz with 5 decimals
    bool outOfRange = false;   ///< the value was pulled to 70 or 107.975 MHz
};

/// The frequency a typed text becomes: empty stays empty; otherwise the leading number (digits
/// with at most one full stop, read exactly) is pulled into 70-107.975 MHz and rounded to the
/// 5 kHz raster, halves away from zero.
PresetCommit CommitPresetText(const std::string &typed);

/// Writes the presets: the current preset to 0x839, 0xFF over 0x850-0x8B3, then each non-empty
/// text as eight BCD digits in 10 Hz units.
void StoreRadioPresets(MemoryImage &image, const RadioPresetTexts &presets);

} // namespace quillon
