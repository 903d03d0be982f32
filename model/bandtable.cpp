#include "model/bandtable.h"

#include <cmath>
#include <cstdint>

#include "model/channelrecord.h"
#include "model/decimaltext.h"
#include "model/servicelayout.h"

namespace quillon {
namespace {

namespace BandLimits = layout::BandLimits;

constexpr BandTable::Band kDefaults[BandTable::kBandCount] = {{136, 174}, {400, 470}, {350, 390}, {470, 520}};

// Nearest point of the 5 kHz or the 6.25 kHz raster to `f`, in 10 Hz units, computed exactly: a
// halfway input rounds up, and a tie between the two rasters goes to 5 kHz.
long long nearestRasterPoint(const DecimalText &f)
{
    // Twice the value in 10^-12 MHz, plus one when further digits follow: exact, and never on a
    // halfway point by accident. One 10 Hz unit is 10^-5 MHz.
    constexpr int kDecimals = 12;
    constexpr long long kUnit = 2 * 10000000LL;
    const long long v = 2 * f.truncated(kDecimals) + (f.hasMoreDecimals(kDecimals) ? 1 : 0);
    auto nearest = [v](long long step) { return (v + step / 2) / step * step; };
    const long long a = nearest(500 * kUnit);
    const long long b = nearest(625 * kUnit);
    const long long distanceA = v > a ? v - a : a - v;
    const long long distanceB = v > b ? v - b : b - v;
    return (distanceB < distanceA ? b : a) / kUnit;
}

// Integer frequency in 10 Hz units as five-decimal MHz text (also for negative values).
std::string formatUnits(long long units)
{
    if (units < 0)
        return "-" + FormatFrequency(static_cast<std::uint32_t>(-units));
    return FormatFrequency(static_cast<std::uint32_t>(units));
}

} // namespace

BandTable::BandTable() { ResetBandTable(*this); }

void ResetBandTable(BandTable &table)
{
    for (int k = 0; k < BandTable::kBandCount; ++k)
        table.bands[k] = kDefaults[k];
}

void StoreBandTable(const BandTable &table, MemoryImage &image)
{
    // Encoded aside, then written as one block.
    MemoryImage encoded;
    for (int k = 0; k < BandTable::kBandCount; ++k) {
        layout::WriteValue(encoded, BandLimits::kLow[k], BandLimits::kLimitValue, layout::ValueOf(table.bands[k].Low));
        layout::WriteValue(encoded, BandLimits::kHigh[k], BandLimits::kLimitValue, layout::ValueOf(table.bands[k].High));
    }
    image.write(BandTable::kAddress, encoded.bytes().data() + BandTable::kAddress, 16);
}

BandTable DecodeBandBytes(const MemoryImage &image)
{
    BandTable table;
    for (int k = 0; k < BandTable::kBandCount; ++k) {
        table.bands[k].Low = static_cast<std::int16_t>(
            layout::ReadValue(image, BandLimits::kLow[k], BandLimits::kLimitValue).number);
        table.bands[k].High = static_cast<std::int16_t>(
            layout::ReadValue(image, BandLimits::kHigh[k], BandLimits::kLimitValue).number);
    }
    return table;
}

void LoadBandTable(BandTable &table, const MemoryImage &image)
{
    const BandTable loaded = DecodeBandBytes(image);
    for (const auto &band : loaded.bands) {
        if (!(band.Low < band.High && band.Low >= 50 && band.High <= 530)) {
            ResetBandTable(table);
            return;
        }
    }
    table = loaded;
}

std::string NormalizeFrequency(const BandTable &table, const std::string &text, bool *inBand)
{
    const DecimalText f = DecimalText::Leading(text);
    if (inBand)
        *inBand = false;

    for (const auto &band : table.bands) {
        if (f.compare(band.Low, 0) >= 0 && f.compare(band.High, 0) < 0) {
            if (inBand)
                *inBand = true;
            return formatUnits(nearestRasterPoint(f));
        }
    }
    for (const auto &band : table.bands) {
        if (f.compare(band.High, 0) == 0)
            return formatUnits(static_cast<long long>(band.High) * 100000 - 500);
    }
    // Outside every band: the lower limit of the band whose centre is nearest (single precision,
    // the lowest-numbered band on a tie).
    int nearest = 0;
    float best = 0.0f;
    for (int k = 0; k < BandTable::kBandCount; ++k) {
        const float centre = static_cast<float>(table.bands[k].Low + table.bands[k].High) / 2.0f;
        const float distance = std::fabs(static_cast<float>(f.approximate()) - centre);
        if (k == 0 || distance < best) {
            best = distance;
            nearest = k;
        }
    }
    return formatUnits(static_cast<long long>(table.bands[nearest].Low) * 100000);
}

long long RasterNeighbour(const std::string &text)
{
    return nearestRasterPoint(DecimalText::Leading(text));
}

int BandOf(const BandTable &table, std::uint32_t units)
{
    for (int k = 0; k < BandTable::kBandCount; ++k) {
        const auto &band = table.bands[k];
        if (static_cast<long long>(units) >= band.Low * 100000LL && static_cast<long long>(units) < band.High * 100000LL)
            return k + 1;
    }
    return 0;
}

int ReceiveOnlyBandOf(const BandTable &table, std::uint32_t units)
{
    // Bands 1 and 2 transmit; bands 3 and 4 are marked "(Tx Unable)" on the band limits page.
    constexpr int kTransmitBands = 2;
    int receiveOnly = 0;
    for (int k = 0; k < BandTable::kBandCount; ++k) {
        const auto &band = table.bands[k];
        if (static_cast<long long>(units) < band.Low * 100000LL || static_cast<long long>(units) >= band.High * 100000LL)
            continue;
        if (k < kTransmitBands)
            return 0;
        if (receiveOnly == 0)
            receiveOnly = k + 1;
    }
    return receiveOnly;
}

std::uint32_t ParseFrequencyText(const std::string &text)
{
    std::uint32_t whole = 0;
    std::uint32_t fraction = 0;
    int decimals = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (!point)
                whole = whole * 10 + static_cast<std::uint32_t>(c - '0');
            else if (decimals < 5) {
                fraction = fraction * 10 + static_cast<std::uint32_t>(c - '0');
                ++decimals;
            }
        } else {
            break;
        }
    }
    while (decimals < 5) {
        fraction *= 10;
        ++decimals;
    }
    return whole * 100000 + fraction;
}

} // namespace quillon
