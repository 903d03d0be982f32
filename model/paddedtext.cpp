/*
 * Reads and writes single-byte text fields padded with kTextPad, and upper-cases the ASCII letters
 * of such text.
 */
#include "model/paddedtext.h"

#include <vector>

namespace quillon {

std::string ReadPaddedText(const MemoryImage &image, layout::Field field, TextEnd end)
{
    std::string codes;
    for (int address = field.address; address <= field.last(); ++address) {
        const std::uint8_t byte = image.byte(address);
        // With SkipPads, a pad inside the text is dropped and reading goes on, so FF 'A' FF 'B'
        // reads as "AB". With AtFirstPad the same bytes read as empty.
        if (byte == kTextPad) {
            if (end == TextEnd::AtFirstPad)
                break;
            continue;
        }
        codes += static_cast<char>(byte);
    }
    return codes;
}

void WritePaddedText(MemoryImage &image, layout::Field field, const std::string &codes)
{
    // Starting from a field full of pads pads a short text and cuts a long one to field.size. The
    // whole field then goes out in a single write.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(field.size), kTextPad);
    for (std::size_t i = 0; i < codes.size() && i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(codes[i]);
    image.write(field.address, bytes.data(), field.size);
}

std::string UpperCaseLetters(std::string codes)
{
    for (char &c : codes)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return codes;
}

} // namespace quillon
