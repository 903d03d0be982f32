/*
 * Decodes and encodes the gain table's list bytes and 16-bit fine values, and splits a band's
 * frequency range into the deviation table's 10 MHz columns.
 */
#include "model/servicetables.h"

#include <algorithm>

namespace quillon {

int GainTable::listIndex(std::uint8_t stored)
{
    return stored < kListItems ? stored : 0;
}

int GainTable::fineValue(const MemoryImage &image, int k)
{
    // For the tone TX level fineMax is 2047, so the high byte is capped at 7 and the result at
    // 7*256+255 = 2047.
    const int highest = fineMax(k) >> 8;
    const int high = std::min<int>(image.byte(fineAddress(k)), highest);
    return high * 256 + image.byte(fineAddress(k) + 1);
}

void GainTable::setFineValue(MemoryImage &image, int k, int value)
{
    image.setByte(fineAddress(k), static_cast<std::uint8_t>((value >> 8) & 0xFF));
    image.setByte(fineAddress(k) + 1, static_cast<std::uint8_t>(value & 0xFF));
}

std::vector<std::pair<int, int>> DeviationTable::columns(int band, int low, int high)
{
    constexpr int kStep = 10;
    std::vector<std::pair<int, int>> result;
    // Columns start on multiples of 10 at or below `low`. Band 0, with 5 columns, low 136 and high
    // 174 gives 136-139, 140-149, 150-159, 160-169 and 170-173.
    const int base = (low / kStep) * kStep;
    const int last = high - 1;
    const int count = kMaxColumns[band];
    for (int j = 0; j < count; ++j) {
        int start = base + kStep * j;
        int end = start + kStep - 1;
        if (start < low)
            start = low;
        if (end >= last) {
            result.emplace_back(start, last);
            break;
        }
        // The last allowed column takes whatever range is left, so it can span more than 10 MHz.
        if (j == count - 1)
            end = last;
        result.emplace_back(start, end);
    }
    return result;
}

} // namespace quillon
