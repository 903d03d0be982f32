#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillon {

/// A decimal number as the program's number boxes take it, read exactly: digits with at most one
/// full stop, no sign, no exponent and no blanks ("146.525", "512.35", ".5", "7."). Every box that
/// takes decimals reads through this class, so that rounding a halfway input such as 512.35 to
/// tenths always goes up: the digits are kept as text and never pass through binary floating
/// point.
class DecimalText {
public:
    /// Largest magnitude scaled() and truncated() return; larger values saturate there.
    static constexpr long long kSaturation = 1000000000000000000LL;

    /// The number at the start of `text` ("12.5x" reads 12.5). A text that does not start with a
    /// digit, or a full stop and a digit, reads as 0 with hasDigits() false.
    static DecimalText Leading(std::string_view text);
    /// `text` as a whole when it is nothing but a number; nullopt otherwise ("abc", "-0.6", "1e3",
    /// " 5", "", ".").
    static std::optional<DecimalText> Whole(std::string_view text);

    /// True when at least one digit was read.
    bool hasDigits() const { return m_hasDigits; }
    /// How many characters of the text form the number.
    std::size_t length() const { return m_length; }

    /// The value in units of 10^-`decimals`, rounded half up (512.35 at one decimal is 5124).
    long long scaled(int decimals) const;
    /// The value in units of 10^-`decimals`, with further digits cut off.
    long long truncated(int decimals) const;
    /// True when digits beyond `decimals` places are not all zero.
    bool hasMoreDecimals(int decimals) const { return m_fraction.size() > static_cast<std::size_t>(decimals); }
    /// -1, 0 or 1 as the value is below, equal to or above `value` × 10^-`decimals`.
    int compare(long long value, int decimals) const;
    /// The nearest double, for uses that need no exact decimal.
    double approximate() const;

private:
    std::string m_whole;    // digits before the full stop, no leading zeros
    std::string m_fraction; // digits after it, no trailing zeros
    std::size_t m_length = 0;
    bool m_hasDigits = false;
};

} // namespace quillon
