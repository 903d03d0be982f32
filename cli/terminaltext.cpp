#include "cli/terminaltext.h"

#include <cstdint>

namespace quillon::cli {
namespace {

void appendEscaped(std::string &out, unsigned value)
{
    static const char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[(value >> 4) & 15];
    out += digits[value & 15];
}

/// Length of the valid UTF-8 sequence at `i` (2-4), or 0 when the bytes there are not one.
std::size_t sequenceLength(const std::string &text, std::size_t i, unsigned *codePoint)
{
    const auto lead = static_cast<std::uint8_t>(text[i]);
    std::size_t length = 0;
    unsigned value = 0;
    unsigned smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - i < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<std::uint8_t>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (next & 0x3Fu);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *codePoint = value;
    return length;
}

} // namespace

std::string ForTerminal(const std::string &text, LineBreaks lineBreaks)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        if (byte < 0x80) {
            const bool lineBreak = byte == '\n' || (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
            if ((byte < 0x20 || byte == 0x7F) && !(lineBreak && lineBreaks == LineBreaks::Keep))
                appendEscaped(out, byte);
            else
                out += static_cast<char>(byte);
            ++i;
            continue;
        }
        unsigned codePoint = 0;
        const std::size_t length = sequenceLength(text, i, &codePoint);
        if (length == 0) {
            // Not UTF-8: a terminal in an 8-bit mode takes 0x80-0x9F as C1 controls (0x9B is CSI);
            // other stray bytes are shown by the terminal as it shows any bad text.
            if (byte <= 0x9F)
                appendEscaped(out, byte);
            else
                out += static_cast<char>(byte);
            ++i;
        } else if (codePoint <= 0x9F) {
            appendEscaped(out, codePoint); // C1 controls (CSI, OSC, ...) written as characters
            i += length;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

} // namespace quillon::cli
