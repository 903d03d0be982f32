/*
 * Looks up 5-tone frequencies in a fixed table of sixteen digits by eight standards, and names the
 * standards in the same column order.
 */
#include "ui/signalling/fivetonestandard.h"

namespace quillon {
namespace {

constexpr int kStandards = 8;
constexpr int kDigits = 16;

// Rows: digits 0-9, A-F; columns: CCIR1, CCIR2, CCITT, EEA, EIA, NATEL, ZVEI1, ZVEI2.
constexpr int kTable[kDigits][kStandards] = {
    {19810, 19810, 4000, 19810, 6000, 16330, 24000, 24000},
    {11240, 11240, 6970, 11240, 7410, 6310, 10600, 10600},
    {11970, 11970, 7700, 11970, 8820, 6970, 11600, 11600},
    {12750, 12750, 8520, 12750, 10230, 7700, 12700, 12700},
    {13580, 13580, 9410, 13580, 11640, 8520, 14000, 14000},
    {14460, 14460, 12090, 14460, 13050, 9410, 15300, 15300},
    {15400, 15400, 13350, 15400, 14460, 10400, 16700, 16700},
    {16400, 16400, 14770, 16400, 15870, 12090, 18300, 18300},
    {17470, 17470, 16330, 17470, 17280, 13360, 20000, 20000},
    {18600, 18600, 18000, 18600, 18690, 14770, 22000, 22000},
    {24000, 24000, 19000, 10550, 21510, 19950, 28000, 8850},
    {9300, 9300, 20000, 9300, 24330, 5710, 8100, 8100},
    {22470, 22470, 21000, 24000, 20100, 22050, 9700, 7400},
    {9910, 9910, 22000, 9910, 22920, 24370, 8850, 6800},
    {21100, 21100, 23000, 21100, 4590, 18050, 26000, 9700},
    {0, 0, 0, 0, 0, 0, 0, 0},
};

} // namespace

// The index of a name here is the column of kTable it selects, so a list index equals the standard
// number.
QStringList FiveToneStandardNames()
{
    return {QStringLiteral("CCIR1"), QStringLiteral("CCIR2"), QStringLiteral("CCITT"), QStringLiteral("EEA"),
            QStringLiteral("EIA"),   QStringLiteral("NATEL"), QStringLiteral("ZVEI1"), QStringLiteral("ZVEI2")};
}

int FiveToneFrequency(int standard, int digit)
{
    // Out-of-range indices give 0 instead of reading past the table; the last table row also holds
    // 0 for digit F in every standard.
    if (standard < 0 || standard >= kStandards || digit < 0 || digit >= kDigits)
        return 0;
    // Row is the digit, column the standard: FiveToneFrequency(2, 1) is 6970, shown as 697.0.
    return kTable[digit][standard];
}

} // namespace quillon
