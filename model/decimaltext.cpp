/*
 * Parses a decimal number into digit strings and turns it into scaled integers with exact rounding
 * and comparison. Leading scans the start of a text and normalises the digits, and Whole accepts
 * only a text that is entirely a number. Truncated is the base that scaled and compare build on.
 */
#include "model/decimaltext.h"

#include <locale>
#include <sstream>

namespace quillon {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

DecimalText DecimalText::Leading(std::string_view text)
{
    DecimalText number;
    std::size_t i = 0;
    std::size_t end = 0; // after the last character that still belongs to a number
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            (point ? number.m_fraction : number.m_whole) += c;
            number.m_hasDigits = true;
            end = i + 1;
        } else if (c == '.' && !point) {
            point = true;
            if (number.m_hasDigits)
                end = i + 1;
        } else {
            break;
        }
    }
    if (!number.m_hasDigits)
        return DecimalText();
    number.m_length = end;
    // Stripping zeros makes hasMoreDecimals exact: "007.500" keeps "7" and "5", and "000" leaves
    // an empty whole that counts as 0.
    number.m_whole.erase(0, number.m_whole.find_first_not_of('0'));
    const std::size_t last = number.m_fraction.find_last_not_of('0');
    number.m_fraction.erase(last == std::string::npos ? 0 : last + 1);
    return number;
}

std::optional<DecimalText> DecimalText::Whole(std::string_view text)
{
    DecimalText number = Leading(text);
    if (!number.m_hasDigits || number.m_length != text.size())
        return std::nullopt;
    return number;
}

long long DecimalText::truncated(int decimals) const
{
    long long value = 0;
    auto append = [&value](char digit) {
        // Once another digit would pass kSaturation, the value stays there instead of overflowing.
        value = value > (kSaturation - (digit - '0')) / 10 ? kSaturation : value * 10 + (digit - '0');
    };
    for (char c : m_whole)
        append(c);
    // Missing places count as zeros: 146.525 at five decimals gives 14652500.
    for (int d = 0; d < decimals; ++d)
        append(static_cast<std::size_t>(d) < m_fraction.size() ? m_fraction[static_cast<std::size_t>(d)] : '0');
    return value;
}

long long DecimalText::scaled(int decimals) const
{
    const long long value = truncated(decimals);
    // Only the first cut-off digit decides: 512.35 at one decimal truncates to 5123, and the next
    // digit 5 makes it 5124.
    if (value < kSaturation && hasMoreDecimals(decimals) && m_fraction[static_cast<std::size_t>(decimals)] >= '5')
        return value + 1;
    return value;
}

int DecimalText::compare(long long value, int decimals) const
{
    if (value < 0)
        return 1;
    const long long mine = truncated(decimals);
    if (mine >= kSaturation && value < kSaturation)
        return 1;
    if (mine != value)
        return mine < value ? -1 : 1;
    // Equal cut-off values still differ when nonzero digits remain, because trailing zeros were
    // stripped.
    return hasMoreDecimals(decimals) ? 1 : 0;
}

double DecimalText::approximate() const
{
    if (!m_hasDigits)
        return 0.0;
    // Converted in the classic locale: the desktop's decimal mark must not matter.
    std::istringstream in((m_whole.empty() ? "0" : m_whole) + "." + m_fraction + "0");
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
    return value;
}

} // namespace quillon
