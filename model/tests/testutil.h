/*
 * Hex-text helpers for the model tests: put writes bytes given as text such as "13 60 FF" into a
 * MemoryImage, and get reads them back in that same form, so the tests can write and compare
 * expected bytes as strings.
 */
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/memoryimage.h"

namespace quillon::test {

/// Bytes of a text of hex pairs separated by spaces ("13 60 FF").
inline std::vector<std::uint8_t> hex(const std::string &text)
{
    std::vector<std::uint8_t> out;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair)
        out.push_back(static_cast<std::uint8_t>(std::stoul(pair, nullptr, 16)));
    return out;
}

inline void put(MemoryImage &image, int address, const std::string &hexText)
{
    const auto bytes = hex(hexText);
    image.write(address, bytes.data(), static_cast<int>(bytes.size()));
}

inline std::string get(const MemoryImage &image, int address, int length)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (int i = 0; i < length; ++i) {
        if (i)
            out += ' ';
        const auto b = image.byte(address + i);
        // High nibble first, then low, so 0x0E prints as "0E", the uppercase form the tests
        // expect.
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

} // namespace quillon::test
