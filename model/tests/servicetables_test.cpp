// The service tables: gain list and fine-value decoding and the deviation grids' columns.

#include <gtest/gtest.h>

#include "model/servicetables.h"

namespace quillon {
namespace {

TEST(GainTable, ListsAndFineValuesOfAnErasedTable)
{
    MemoryImage image;
    image.fill(ServiceRegion::kAddress, ServiceRegion::kSize, 0xFF);
    for (int i = 0; i < GainTable::kListCount; ++i) {
        EXPECT_EQ(GainTable::listIndex(image.byte(GainTable::inputAddress(i))), 0);
        EXPECT_EQ(GainTable::listIndex(image.byte(GainTable::outputAddress(i))), 0);
    }
    for (int k = 0; k < GainTable::kFineCount; ++k)
        EXPECT_EQ(GainTable::fineValue(image, k), k == GainTable::kToneTxLevel ? 2047 : 16383) << k;
    EXPECT_EQ(GainTable::listIndex(7), 7);
    EXPECT_EQ(GainTable::listIndex(8), 0);
}

TEST(GainTable, AddressesOfTheListsFollowTheModes)
{
    // Mode m: disc input, audio output, mic input, mod output at 0xF00 + 4m ...
    const int inputs[] = {0xF00, 0xF02, 0xF04, 0xF06, 0xF08, 0xF0A, 0xF0C, 0xF0E};
    for (int i = 0; i < GainTable::kListCount; ++i) {
        EXPECT_EQ(GainTable::inputAddress(i), inputs[i]);
        EXPECT_EQ(GainTable::outputAddress(i), inputs[i] + 1);
    }
    EXPECT_EQ(GainTable::fineAddress(6), 0xF1C);
}

TEST(DeviationTable, ColumnsFromTheBandLimits)
{
    using Columns = std::vector<std::pair<int, int>>;
    EXPECT_EQ(DeviationTable::columns(0, 136, 174), (Columns{{136, 139}, {140, 149}, {150, 159}, {160, 169}, {170, 173}}));
    EXPECT_EQ(DeviationTable::columns(0, 144, 148), (Columns{{144, 147}}));
    Columns seven;
    for (int s = 400; s < 470; s += 10)
        seven.emplace_back(s, s + 9);
    EXPECT_EQ(DeviationTable::columns(1, 400, 470), seven);
    Columns eight = seven;
    eight.emplace_back(470, 479);
    EXPECT_EQ(DeviationTable::columns(1, 400, 480), eight);
    // A band wider than its columns: the last one runs to the top of the band.
    EXPECT_EQ(DeviationTable::columns(0, 136, 200).back(), std::make_pair(170, 199));
    EXPECT_EQ(DeviationTable::address(1, 7, 12), 0xFC8);
}

} // namespace
} // namespace quillon
