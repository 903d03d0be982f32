#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/memoryimage.h"

namespace quillon {

/// The four frequency bands of the radio, limits in whole MHz. A frequency f lies in band k when
/// Low(k) <= f < High(k). The table lives in the application; the image holds a BCD copy at
/// 0xD00-0xD0F (band k at 0xD00 + 4 (k - 1): Low as 4 digits in 0.1 MHz, then High).
struct BandTable {
    struct Band {
        std::int16_t Low = 0;
        std::int16_t High = 0;
        bool operator==(const Band &o) const { return Low == o.Low && High == o.High; }
    };
    static constexpr int kBandCount = 4;
    static constexpr int kAddress = 0xD00;

    std::array<Band, kBandCount> bands{};

    BandTable();
    bool operator==(const BandTable &o) const { return bands == o.bands; }
    bool operator!=(const BandTable &o) const { return !(*this == o); }
};

/// Sets the defaults: 136-174, 400-470, 350-390, 470-520 MHz. The image is not touched.
void ResetBandTable(BandTable &table);

/// Writes all four bands into 0xD00-0xD0F (tenths digit always 0).
void StoreBandTable(const BandTable &table, MemoryImage &image);

/// Reads the four bands from 0xD00-0xD0F; when any band is implausible (Low >= High, Low < 50 or
/// High > 530) the table takes the defaults instead and the image is left as it is.
void LoadBandTable(BandTable &table, const MemoryImage &image);

/// Decodes the band bytes at 0xD00-0xD0F without the plausibility check.
BandTable DecodeBandBytes(const MemoryImage &image);

/// The channel frequency that a typed RX or TX frequency becomes: on the 5 kHz or 6.25 kHz raster
/// inside a band, or pulled to the nearest band's lower limit. Always five decimals
/// ("145.52500"); never fails (text that is not a number counts as 0). The number at the start of
/// the text is read exactly (DecimalText), so halfway inputs round up. `inBand`, when given, tells
/// whether the value lay inside a band (false: it was pulled to a band edge).
std::string NormalizeFrequency(const BandTable &table, const std::string &text, bool *inBand = nullptr);

/// The point of the 5 kHz or 6.25 kHz raster nearest to the number at the start of `text`, in
/// 10 Hz units, wherever it lies: what `NormalizeFrequency` stores for a value inside a band. A
/// text that is not a number counts as 0.
long long RasterNeighbour(const std::string &text);

/// The receive-only band (1-4) that holds a frequency in 10 Hz units: the radio transmits in
/// bands 1 and 2 only, so a frequency that lies in band 3 or 4 and in neither of those cannot be
/// transmitted on. 0 when the radio can transmit there, or the frequency lies in no band.
int ReceiveOnlyBandOf(const BandTable &table, std::uint32_t units);

/// The first band (1-4) that holds a frequency in 10 Hz units; 0 for none.
int BandOf(const BandTable &table, std::uint32_t units);

/// Value of "145.52500"-form text in 10 Hz units (only digits and one full stop; extra decimals
/// are dropped).
std::uint32_t ParseFrequencyText(const std::string &text);

} // namespace quillon
