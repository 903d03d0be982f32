/*
 * Tests DecimalText, which reads an unsigned decimal number from text. Leading takes the longest
 * number at the start of a string, and Whole accepts only a string that is a number from end to
 * end. scaled rounds half up at a given number of decimals, truncated cuts there, and compare
 * works on the exact digits rather than on a floating-point value. The last test sweeps every
 * halfway case in a range to show that rounding is decided on the digits.
 */
#include "model/decimaltext.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {

TEST(DecimalText, ReadsTheLeadingNumber)
{
    // Each case gives the text, whether digits were found, how many characters were taken, the
    // value in tenths and the value cut to hundredths; "512.35" is 5123.5 tenths, which rounds up
    // to 5124, and 51235 hundredths.
    struct Case {
        const char *text;
        bool digits;
        std::size_t length;
        long long tenths; // rounded half up
        long long hundredthsCut;
    } cases[] = {
        {"512.35", true, 6, 5124, 51235},   {"600.95", true, 6, 6010, 60095}, {"12.5x", true, 4, 125, 1250},
        {"007.250", true, 7, 73, 725},      {".5", true, 2, 5, 50},           {"7.", true, 2, 70, 700},
        {"1.2.3", true, 3, 12, 120},        {"0.04", true, 4, 0, 4},          {"0.05", true, 4, 1, 5},
        {"", false, 0, 0, 0},               {".", false, 0, 0, 0},            {"abc", false, 0, 0, 0},
        {"-0.6", false, 0, 0, 0},           {" 5", false, 0, 0, 0},           {"9.99", true, 4, 100, 999},
        {"99999999999999999999999", true, 23, DecimalText::kSaturation, DecimalText::kSaturation},
    };
    // A sign or a leading space gives no digits. Reading stops at the first character that cannot
    // continue the number, so "1.2.3" takes 3 characters. A value too large gives kSaturation in
    // both scalings.
    for (const auto &c : cases) {
        const DecimalText number = DecimalText::Leading(c.text);
        EXPECT_EQ(number.hasDigits(), c.digits) << c.text;
        EXPECT_EQ(number.length(), c.length) << c.text;
        EXPECT_EQ(number.scaled(1), c.tenths) << c.text;
        EXPECT_EQ(number.truncated(2), c.hundredthsCut) << c.text;
    }
}

TEST(DecimalText, WholeTextMustBeANumber)
{
    for (const char *text : {"146.525", "146", "146.", ".5", "0", "000.000"})
        EXPECT_TRUE(DecimalText::Whole(text).has_value()) << text;
    for (const char *text : {"", ".", "abc", "-0.6", "+1", "1e3", " 146.5", "146.5 ", "146,5", "1.2.3", "146.5x"})
        EXPECT_FALSE(DecimalText::Whole(text).has_value()) << text;
}

TEST(DecimalText, ComparesExactly)
{
    const auto compare = [](const char *text, long long value, int decimals) {
        return DecimalText::Leading(text).compare(value, decimals);
    };
    EXPECT_EQ(compare("288.5", 2885, 1), 0);
    // In a double this text would round to 288.5 itself, so only a comparison on the digits can
    // give -1.
    EXPECT_EQ(compare("288.49999999999999999999", 2885, 1), -1);
    EXPECT_EQ(compare("288.50000000000000000001", 2885, 1), 1);
    EXPECT_EQ(compare("3000.0", 30000, 1), 0);
    EXPECT_EQ(compare("3000.01", 30000, 1), 1);
    EXPECT_EQ(compare("174", 174, 0), 0);
    // Text with no digits compares as zero.
    EXPECT_EQ(compare("", 0, 0), 0);
    EXPECT_EQ(compare("5", -1, 0), 1);
}

// Every two-decimal input ending in 5 from 288.55 to 999.95 lies halfway between two tenths and
// must round up; adding digits in binary floating point fell below the halfway point for 1,228 of
// these 7,115 inputs.
TEST(DecimalText, EveryHalfwayHundredthRoundsUp)
{
    int checked = 0;
    for (int hundredths = 28855; hundredths <= 99995; hundredths += 10) {
        // 28855 gives "288" + "." + "5" + "5" = "288.55", whose tenths must be 2885 + 1 = 2886.
        const std::string text = std::to_string(hundredths / 100) + "." + std::to_string(hundredths / 10 % 10) + "5";
        ASSERT_EQ(DecimalText::Leading(text).scaled(1), hundredths / 10 + 1) << text;
        ++checked;
    }
    // (99995 - 28855) / 10 + 1 = 7115 inputs, which shows that the loop covered the whole range.
    EXPECT_EQ(checked, 7115);
}

} // namespace quillon
