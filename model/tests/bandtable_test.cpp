#include "model/bandtable.h"

#include <gtest/gtest.h>

#include "model/tests/testutil.h"

namespace quillon {
using test::get;
using test::put;

TEST(NormalizeFrequency, DefaultBands)
{
    const BandTable bands;
    struct Case {
        const char *typed;
        const char *result;
    } cases[] = {
        {"145.5", "145.50000"},     {"145.51", "145.51000"},   {"145.5125", "145.51250"},
        {"145.00625", "145.00625"}, {"145.503", "145.50500"},  {"136", "136.00000"},
        {"174", "173.99500"},       {"173.999", "174.00000"},  {"180", "136.00000"},
        {"420", "420.00000"},       {"500", "500.00000"},      {"470", "470.00000"},
        {"530", "470.00000"},       {"", "136.00000"},         {"abc", "136.00000"},
        {".", "136.00000"},         {"146.525", "146.52500"},  {"146.52", "146.52000"},
        {"146.5.25", "146.50000"},  {"146.5x", "146.50000"},   {"390", "389.99500"},
        {"520", "519.99500"},       {"0", "136.00000"},        {"300", "350.00000"},
        {"450.00312", "450.00500"}, {"450.0061", "450.00625"},
        {"12345678901234567890", "136.00000"}, // every centre equally far in single precision: band 1
        {"400.0000000000000000000000001", "400.00000"}, {"174.00000000000000000000001", "136.00000"},
        {"173.99749999999999999999999", "173.99500"},   {"420.002500000000000000000000000003", "420.00500"},
        {" 146.5", "136.00000"}, {"+146.5", "136.00000"}, {"-146.5", "136.00000"}, {"146,5", "146.00000"},
        {"5.", "136.00000"}, {".5", "136.00000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NormalizeFrequency(bands, c.typed), c.result) << '"' << c.typed << '"';
}

// Inputs halfway between raster points, or equally far from both rasters, where multiplying a
// binary double by 100000 lands on the wrong side: the digits are read exactly instead.
TEST(NormalizeFrequency, HalfwayInputsRoundExactly)
{
    const BandTable bands;
    struct Case {
        const char *typed;
        const char *result;
        bool inBand;
    } cases[] = {
        {"136.0775", "136.08000", true},  // halfway on the 5 kHz raster: up; 6.25 kHz is farther
        {"136.2025", "136.20500", true},
        {"146.5275", "146.53000", true},  // as far from 146.525 (6.25) as from 146.530 (5): 5 kHz
        {"136.11125", "136.11000", true}, // 5 kHz and 6.25 kHz equally far: 5 kHz
        {"136.01375", "136.01500", true},
        {"521", "470.00000", false},      // outside every band: pulled to a band's lower limit
        {"174", "173.99500", false},      // a band's upper limit: just below it
        {"abc", "136.00000", false},
    };
    for (const auto &c : cases) {
        bool inBand = !c.inBand;
        EXPECT_EQ(NormalizeFrequency(bands, c.typed, &inBand), c.result) << c.typed;
        EXPECT_EQ(inBand, c.inBand) << c.typed;
    }
}

TEST(NormalizeFrequency, PullsToNearestBandCentreLowestOnTie)
{
    BandTable bands;
    bands.bands[0] = {100, 200};  // centre 150
    bands.bands[1] = {300, 400};  // centre 350
    bands.bands[2] = {300, 400};
    bands.bands[3] = {500, 510};
    EXPECT_EQ(NormalizeFrequency(bands, "250"), "100.00000"); // tie between bands 1 and 2
    EXPECT_EQ(NormalizeFrequency(bands, "260"), "300.00000");
    EXPECT_EQ(NormalizeFrequency(bands, "470"), "500.00000");
}

TEST(BandTable, StoreAndLoad)
{
    MemoryImage image;
    BandTable bands;
    StoreBandTable(bands, image);
    EXPECT_EQ(get(image, 0xD00, 16), "13 60 17 40 40 00 47 00 35 00 39 00 47 00 52 00");

    bands.bands[0] = {144, 148};
    bands.bands[1] = {430, 440};
    StoreBandTable(bands, image);
    BandTable loaded;
    LoadBandTable(loaded, image);
    EXPECT_EQ(loaded, bands);

    put(image, 0xD00, "13 65"); // a tenths digit is dropped
    LoadBandTable(loaded, image);
    EXPECT_EQ(loaded.bands[0].Low, 136);
}

TEST(BandTable, ImplausibleLimitsGiveDefaultsAndLeaveTheImage)
{
    const char *implausible[] = {
        "13 60 13 60 40 00 47 00 35 00 39 00 47 00 52 00", // Low = High
        "04 90 17 40 40 00 47 00 35 00 39 00 47 00 52 00", // Low 49
        "13 60 17 40 40 00 47 00 35 00 39 00 47 00 53 10", // High 531
        "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF", // erased
        "13 60 17 40 40 00 47 00 35 00 39 00 52 00 47 00", // Low > High
    };
    for (const char *bytes : implausible) {
        MemoryImage image;
        put(image, 0xD00, bytes);
        BandTable table;
        table.bands[0] = {144, 148};
        LoadBandTable(table, image);
        EXPECT_EQ(table, BandTable()) << bytes;
        EXPECT_EQ(get(image, 0xD00, 16), bytes);
    }
    MemoryImage image;
    put(image, 0xD00, "05 00 53 00 05 00 53 00 05 00 53 00 05 00 53 00"); // the widest plausible
    BandTable table;
    LoadBandTable(table, image);
    EXPECT_EQ(table.bands[3].Low, 50);
    EXPECT_EQ(table.bands[3].High, 530);
}

} // namespace quillon
