/*
 * Checks the broadcast-radio presets. Typed text is rounded to a 5 kHz step and clamped to 70 to
 * 107.975 MHz, with the out-of-range flag judged on the typed value before rounding. Presets are
 * loaded from and stored into four bytes each, as decimal digits counted in 10 Hz units, and a
 * cleared preset becomes four 0xFF bytes. Loading and storing must agree: storing writes back
 * every preset, so a value read in an odd form returns in its canonical digits.
 */
#include "model/radiopresets.h"

#include <gtest/gtest.h>

namespace quillon {

TEST(RadioPresets, CommitClampsAndRounds)
{
    struct Case {
        const char *typed;
        const char *text;
        bool outOfRange;
    } cases[] = {
        {"87.5", "87.50000", false},
        {"88.123", "88.12500", false},
        {"88.122", "88.12000", false},
        {"88.1225", "88.12500", false},     // a half goes away from zero
        {"88.12249999", "88.12000", false}, // just below a half
        {"88.12250001", "88.12500", false},
        {"88.12249999999999999999", "88.12000", false}, // a double would read this as the half
        {"107.97749999999999999999", "107.97500", true},
        {"88.1275", "88.13000", false},
        {"107.975", "107.97500", false},
        {"107.9750001", "107.97500", true},
        {"108", "107.97500", true},
        {"99999999", "107.97500", true},
        {"0000070", "70.00000", false},
        {"69.9999999", "70.00000", true},
        {"65", "70.00000", true},
        {".", "70.00000", true},
        {"100.1.5", "100.10000", false}, // the number ends at the second full stop
        {"", "", false},
    };
    for (const Case &c : cases) {
        // "." gives 70.00000 and is flagged, so text with no digits counts as zero and is clamped
        // up to the lower limit. Only the empty string gives empty text without a flag.
        const PresetCommit result = CommitPresetText(c.typed);
        EXPECT_EQ(result.text, c.text) << c.typed;
        EXPECT_EQ(result.outOfRange, c.outOfRange) << c.typed;
    }
}

TEST(RadioPresets, LoadAndStore)
{
    MemoryImage image;
    const std::uint8_t p1[] = {0x08, 0x75, 0x00, 0x00};
    const std::uint8_t p25[] = {0x10, 0x79, 0x75, 0x00};
    const std::uint8_t bad[] = {0x9A, 0x00, 0x00, 0x00}; // stops after the 9: 9 x 10 Hz
    image.write(RadioPresets::presetAddress(1), p1, 4);
    image.write(RadioPresets::presetAddress(25), p25, 4);
    image.write(RadioPresets::presetAddress(7), bad, 4);
    image.setByte(RadioPresets::kCurrentAddress, 200);
    // A current index of 200 loads as 0. Presets whose bytes were never written stay 0xFF and load
    // as empty text, as preset 2 does.
    RadioPresetTexts presets = LoadRadioPresets(image);
    EXPECT_EQ(presets.current, 0);
    EXPECT_EQ(presets.frequencies[0], "87.50000");
    EXPECT_EQ(presets.frequencies[24], "107.97500");
    EXPECT_EQ(presets.frequencies[6], "0.00009");
    EXPECT_EQ(presets.frequencies[1], "");

    presets.frequencies[0].clear();
    presets.frequencies[1] = "100.10000";
    presets.current = 24;
    const auto before = image.bytes();
    // The cleared preset 1 becomes FF FF FF FF, and "100.10000" becomes 10 01 00 00 at 0x854.
    // Preset 7, loaded as 0.00009 from 9A 00 00 00, is rewritten as 00 00 00 09 at 0x868, so the
    // stored bytes need not match the bytes that were read.
    StoreRadioPresets(image, presets);
    auto expected = before;
    expected[RadioPresets::kCurrentAddress] = 24;
    for (int a = 0x850; a < 0x854; ++a)
        expected[a] = 0xFF;
    const std::uint8_t p2[] = {0x10, 0x01, 0x00, 0x00};
    std::copy(p2, p2 + 4, expected.begin() + 0x854);
    const std::uint8_t p7[] = {0x00, 0x00, 0x00, 0x09};
    std::copy(p7, p7 + 4, expected.begin() + 0x868);
    EXPECT_EQ(image.bytes(), expected);
}

} // namespace quillon
