#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/memoryimage.h"
#include "model/servicelayout.h"

namespace quillon {

/// The service region 0xF00-0xFFF (rows 240-255): factory data that only the service window
/// edits and only the service link writes to the radio.
namespace ServiceRegion {
constexpr int kAddress = 0xF00;
constexpr int kSize = 0x100;
} // namespace ServiceRegion

/// `GainTable` at 0xF00-0xF1D: for each of four audio modes (wideband, narrowband, compander
/// wideband, compander narrowband) the disc input, audio output, mic input and mod output gains as
/// list indexes 0-7, then seven 16-bit fine values, high byte first.
namespace GainTable {
constexpr int kAddress = layout::Gains::kDiscInput.first.address;
constexpr int kModeCount = layout::Gains::kModeCount;
constexpr int kListCount = 8;  ///< input lists and output lists each
constexpr int kListItems = 8;  ///< items of every list
constexpr int kFineAddress = layout::Gains::kFine.first.address;
constexpr int kFineCount = layout::Gains::kFineCount;
constexpr int kToneTxLevel = layout::Gains::kToneTxLevel; ///< the fine value with the smaller range
constexpr int kFineMax = layout::Gains::kFineMax;
constexpr int kToneTxLevelMax = layout::Gains::kToneTxLevelMax;

/// Address of input list `i` (0-7): mode i/2, disc input (even i) or mic input (odd i).
constexpr int inputAddress(int i) { return kAddress + 4 * (i / 2) + 2 * (i % 2); }
/// Address of output list `i` (0-7): the byte after its input list.
constexpr int outputAddress(int i) { return inputAddress(i) + 1; }
/// First (high) byte of fine value `k` (0-6).
constexpr int fineAddress(int k) { return kFineAddress + 2 * k; }
constexpr int fineMax(int k) { return k == kToneTxLevel ? kToneTxLevelMax : kFineMax; }

/// The list item a stored byte selects: the byte itself, or item 0 for 8 and above.
int listIndex(std::uint8_t stored);
/// Fine value `k` as stored: a high byte beyond the range counts as its largest (63, or 7 for the
/// tone transmit level), so the value stays within 0-fineMax(k).
int fineValue(const MemoryImage &image, int k);
/// Writes `value` (0-65535) as high byte, low byte.
void setFineValue(MemoryImage &image, int k, int value);
} // namespace GainTable

/// `TuningTable` at 0xFD0-0xFF3: per band (0-3) low power, high power and sensitivity, each at the
/// low, mid and high point of the band.
namespace TuningTable {
constexpr int kAddress = layout::Tuning::kLowPower.first.address;
constexpr int kBandCount = layout::Tuning::kBandCount;
constexpr int kRowCount = 3;   ///< low power, high power, sensitivity
constexpr int kPointCount = 3; ///< low, mid, high
constexpr int kSensitivityRow = 2;
/// Bands 3 and 4 receive only: their power bytes are shown but never edited.
constexpr bool receiveOnly(int band) { return band >= 2; }
constexpr int address(int band, int row, int point) { return kAddress + 9 * band + 3 * row + point; }
} // namespace TuningTable

/// `DeviationTable` at 0xF20-0xFC8: QT/DQT deviation of bands 1 and 2, 13 bytes per column of
/// 10 MHz, column after column (ten QT tone groups, QT tail code, DQT tail code, DQT deviation).
namespace DeviationTable {
constexpr int kBandCount = 2;
constexpr int kRowCount = layout::Deviation::kRowCount;
/// Saving clears this range first: band 1's columns and the start of band 2's.
constexpr int kClearAddress = layout::Deviation::kCleared.address;
constexpr int kClearSize = layout::Deviation::kCleared.size;
constexpr int kFirstAddress[kBandCount] = {layout::Deviation::kBand1.first.address, layout::Deviation::kBand2.first.address};
constexpr int kMaxColumns[kBandCount] = {layout::Deviation::kBand1.count, layout::Deviation::kBand2.count};
/// Cell (column c, row t, both from 0) of band `band` (0 or 1).
constexpr int address(int band, int column, int row) { return kFirstAddress[band] + kRowCount * column + row; }

/// The frequency columns of a band with limits `low`-`high` MHz: at most kMaxColumns[band],
/// each "start-end" in whole MHz, on the 10 MHz raster and clipped to low .. high - 1.
std::vector<std::pair<int, int>> columns(int band, int low, int high);
} // namespace DeviationTable

} // namespace quillon
