#pragma once

#include "model/fieldvalue.h"

namespace quillon::layout {

/// The band limits at 0xD00-0xD0F (encoded and checked by the band table): per band the lower
/// and the upper limit, each 4 BCD digits in 0.1 MHz.
namespace BandLimits {
constexpr int kBandCount = 4;
constexpr FieldTable kLow = {Bytes(0xD00, 2), kBandCount, 4};   ///< band n lower limit
constexpr FieldTable kHigh = {Bytes(0xD02, 2), kBandCount, 4};  ///< band n upper limit

constexpr ValueType kLimitValue = BandLimit();

constexpr NamedField kFields[] = {
    {"band lower limit", kLow, kLimitValue, 1},
    {"band upper limit", kHigh, kLimitValue, 1},
};
} // namespace BandLimits

/// The analogue gains at 0xF00-0xF1D (service region). For each audio mode m (0 wideband,
/// 1 narrowband, 2 compander wideband, 3 compander narrowband) four list indexes 0-7 at
/// 0xF00 + 4 m; then seven fine values, 16 bits high byte first.
namespace Gains {
constexpr int kModeCount = 4;
constexpr int kModeSize = 4;
constexpr FieldTable kDiscInput = {Byte(0xF00), kModeCount, kModeSize};   ///< 0-7: n x 3.2 dB
constexpr FieldTable kAudioOutput = {Byte(0xF01), kModeCount, kModeSize}; ///< 0 mute, 1-6: n x 3.2 - 22.4 dB, 7: 0 dB
constexpr FieldTable kMicInput = {Byte(0xF02), kModeCount, kModeSize};    ///< like the disc input
constexpr FieldTable kModOutput = {Byte(0xF03), kModeCount, kModeSize};   ///< like the audio output
constexpr int kFineCount = 7;
constexpr FieldTable kFine = {Bytes(0xF10, 2), kFineCount, 2};            ///< 0-16383 (tone TX level 0-2047)
constexpr int kToneTxLevel = 5;                                           ///< entry of `kFine` with the smaller range
constexpr int kFineMax = 16383;
constexpr int kToneTxLevelMax = 2047;

/// Input gains 0-22.4 dB in steps of 3.2 dB; a byte of 8 or more reads as 0 dB.
constexpr ListEntry kInputEntries[] = {{0, "0db"},    {0, "3.2db"},  {0, "6.4db"},  {0, "9.6db"},
                                       {0, "12.8db"}, {0, "16.0db"}, {0, "19.2db"}, {0, "22.4db"}};
/// Output gains: mute, -19.2 dB to -3.2 dB in steps of 3.2 dB, 0 dB; 8 or more reads as mute.
constexpr ListEntry kOutputEntries[] = {{0, "Mute"},   {0, "-19.2db"}, {0, "-16.0db"}, {0, "-12.8db"},
                                        {0, "-9.6db"}, {0, "-6.4db"},  {0, "-3.2db"},  {0, "0db"}};
constexpr ValueType kInputValue = List(kInputEntries);
constexpr ValueType kOutputValue = List(kOutputEntries);
constexpr ValueType kFineValue = Word(kFineMax);               ///< a high byte above 63 reads as 63
constexpr ValueType kToneTxLevelValue = Word(kToneTxLevelMax); ///< a high byte above 7 reads as 7

constexpr NamedField kFields[] = {
    {"wideband disc input gain", {kDiscInput[0]}, kInputValue},
    {"wideband audio output gain", {kAudioOutput[0]}, kOutputValue},
    {"wideband mic input gain", {kMicInput[0]}, kInputValue},
    {"wideband mod output gain", {kModOutput[0]}, kOutputValue},
    {"narrowband disc input gain", {kDiscInput[1]}, kInputValue},
    {"narrowband audio output gain", {kAudioOutput[1]}, kOutputValue},
    {"narrowband mic input gain", {kMicInput[1]}, kInputValue},
    {"narrowband mod output gain", {kModOutput[1]}, kOutputValue},
    {"compander wideband disc input gain", {kDiscInput[2]}, kInputValue},
    {"compander wideband audio output gain", {kAudioOutput[2]}, kOutputValue},
    {"compander wideband mic input gain", {kMicInput[2]}, kInputValue},
    {"compander wideband mod output gain", {kModOutput[2]}, kOutputValue},
    {"compander narrowband disc input gain", {kDiscInput[3]}, kInputValue},
    {"compander narrowband audio output gain", {kAudioOutput[3]}, kOutputValue},
    {"compander narrowband mic input gain", {kMicInput[3]}, kInputValue},
    {"compander narrowband mod output gain", {kModOutput[3]}, kOutputValue},
    {"fine output gain", {kFine[0]}, kFineValue},
    {"fine output gain (audio)", {kFine[1]}, kFineValue},
    {"output offset (audio)", {kFine[2]}, kFineValue},
    {"fine output gain (mod)", {kFine[3]}, kFineValue},
    {"output offset (mod)", {kFine[4]}, kFineValue},
    {"tone TX level", {kFine[5]}, kToneTxLevelValue},
    {"fine output gain (mod, compander)", {kFine[6]}, kFineValue},
};
} // namespace Gains

/// QT/DQT deviation of bands 1 and 2 at 0xF20-0xFC8 (service region): columns of 13 bytes, one
/// per 10 MHz of the band; rows 0-9 QT tone groups, 10 QT tail code, 11 DQT tail code, 12 DQT
/// deviation. Saving clears 0xF20-0xF8F first.
namespace Deviation {
constexpr int kRowCount = 13;
constexpr FieldTable kBand1 = {Bytes(0xF20, kRowCount), 5, kRowCount}; ///< band 1, columns 1-5
constexpr FieldTable kBand2 = {Bytes(0xF61, kRowCount), 8, kRowCount}; ///< band 2, columns 1-8
constexpr Field kCleared = Bytes(0xF20, 112);                          ///< what a save sets to 0xFF first
/// Cell (column, row, both from 0) of band 1 or 2.
constexpr int address(int band, int column, int row)
{
    return (band == 1 ? kBand1 : kBand2)[column].address + row;
}

constexpr NamedField kFields[] = {
    {"band 1 deviation column", kBand1, Raw(), 1},
    {"band 2 deviation column", kBand2, Raw(), 1},
};
} // namespace Deviation

/// Power and sensitivity tuning at 0xFD0-0xFF3 (service region): per band (0-3) nine bytes, low
/// power, high power and sensitivity, each at the low, mid and high point of the band.
namespace Tuning {
constexpr int kBandCount = 4;
constexpr int kBandSize = 9;
constexpr FieldTable kLowPower = {Bytes(0xFD0, 3), kBandCount, kBandSize};   ///< band n: low, mid, high point
constexpr FieldTable kHighPower = {Bytes(0xFD3, 3), kBandCount, kBandSize};  ///< band n: low, mid, high point
constexpr FieldTable kSensitivity = {Bytes(0xFD6, 3), kBandCount, kBandSize}; ///< band n: low, mid, high point
/// Byte of band (0-3), row (0 low power, 1 high power, 2 sensitivity) and point (0-2).
constexpr int address(int band, int row, int point) { return kLowPower[band].address + 3 * row + point; }

constexpr NamedField kFields[] = {
    {"low power tuning, band", kLowPower, Raw(), 1},
    {"high power tuning, band", kHighPower, Raw(), 1},
    {"sensitivity tuning, band", kSensitivity, Raw(), 1},
};
} // namespace Tuning

} // namespace quillon::layout
