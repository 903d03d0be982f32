#include "files/codec.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quillon {

namespace {

/// Largest value of the 24-bit map length and occurrence count fields.
constexpr std::size_t kMax24 = 0xFFFFFF;

/// A pass must eliminate its byte at least this often to be kept even when it makes the data longer.
constexpr std::size_t kAlwaysAcceptCount = 1100;

/// Most passes one encoding can hold: the pass count is a single byte.
constexpr int kMaxPasses = 255;

/// Bytes in front of the codes: map length (3), eliminated byte (1), occurrence count (3).
constexpr std::size_t kPassHeader = 7;

/// Positions described by one bitmap code.
constexpr int kGroupSize = 7;

/// Literals described by the run code 0xFF, which places no b.
constexpr int kLongRun = 134;

void Append24(Bytes &out, std::size_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

std::size_t Read24(const Bytes &in, std::size_t offset)
{
    return (std::size_t{in[offset]} << 16) | (std::size_t{in[offset + 1]} << 8) | in[offset + 2];
}

} // namespace

std::optional<Bytes> EncodePass(const Bytes &input)
{
    // The most frequent byte value is eliminated; on a tie the highest value wins.
    std::array<std::size_t, 256> counts{};
    for (std::uint8_t x : input)
        ++counts[x];
    int b = 0;
    for (int v = 0; v < 256; ++v) {
        if (counts[v] >= counts[b])
            b = v;
    }
    const std::size_t n = counts[b];
    if (n > kMax24)
        return std::nullopt; // the count does not fit its field: the pass cannot be written

    Bytes map;
    map.reserve(4 + input.size() / kGroupSize + 16);
    map.push_back(static_cast<std::uint8_t>(b));
    Append24(map, n);
    Bytes literals;
    literals.reserve(input.size() - n);

    // g counts the positions of the current group; after 7 literals in a row with no b the group
    // turns into a run, closed by a run code at the next b or after 134 literals.
    int g = 0;
    std::uint8_t bits = 0;
    std::size_t placed = 0;
    std::size_t pos = 0;
    while (placed < n) {
        const std::uint8_t x = input[pos++];
        if (x == b) {
            if (g >= kGroupSize) {
                map.push_back(static_cast<std::uint8_t>(0x80 + (g - kGroupSize)));
                bits = 0;
                g = -1;
            } else {
                bits |= static_cast<std::uint8_t>(1u << (6 - g));
            }
            ++placed;
        } else {
            literals.push_back(x);
        }
        ++g;
        if (g == kGroupSize && bits != 0) {
            map.push_back(bits);
            bits = 0;
            g = 0;
        } else if (g == kLongRun) {
            map.push_back(0xFF);
            bits = 0;
            g = 0;
        }
    }
    if (bits != 0)
        map.push_back(bits);
    literals.insert(literals.end(), input.begin() + static_cast<std::ptrdiff_t>(pos), input.end());

    // Keep the pass when it grows the data by at most one byte, or when b is very frequent.
    const std::size_t m = map.size();
    const std::size_t t = literals.size();
    if (m + t + 2 > input.size() && n < kAlwaysAcceptCount)
        return std::nullopt;
    if (m > kMax24)
        return std::nullopt; // the map does not fit its length field

    Bytes out;
    out.reserve(3 + m + t);
    Append24(out, m);
    out.insert(out.end(), map.begin(), map.end());
    out.insert(out.end(), literals.begin(), literals.end());
    return out;
}

std::optional<Bytes> DecodePass(const Bytes &input, std::size_t maxOutput)
{
    if (input.size() < kPassHeader)
        return std::nullopt;
    const std::size_t m = Read24(input, 0);
    // The map holds b and n at least, and must end inside the pass.
    if (m < 4 || m > input.size() - 3)
        return std::nullopt;
    const std::uint8_t b = input[3];
    const std::size_t n = Read24(input, 4);

    const std::size_t codesEnd = 3 + m;
    const std::size_t literalCount = input.size() - codesEnd;
    // A code places at most 7 b's; a larger count can never be reached, so refuse it before
    // reserving room for the output.
    if (n > (m - 4) * kGroupSize)
        return std::nullopt;
    const std::size_t expected = literalCount + n;
    if (expected > maxOutput)
        return std::nullopt; // refused before any room is reserved for it

    Bytes out;
    out.reserve(expected);
    std::size_t code = kPassHeader;
    std::size_t literal = codesEnd;
    std::size_t placed = 0;

    auto copyLiterals = [&](std::size_t count) {
        if (count > input.size() - literal)
            return false;
        out.insert(out.end(), input.begin() + static_cast<std::ptrdiff_t>(literal),
                   input.begin() + static_cast<std::ptrdiff_t>(literal + count));
        literal += count;
        return true;
    };

    while (placed < n) {
        if (code >= codesEnd)
            return std::nullopt; // the map ran out of codes before all b's were placed
        const std::uint8_t c = input[code++];
        if (c & 0x80) {
            const int k = (c & 0x7F) + kGroupSize;
            if (!copyLiterals(static_cast<std::size_t>(k)))
                return std::nullopt;
            if (k != kLongRun) {
                out.push_back(b);
                ++placed;
            }
        } else {
            for (int bit = 6; bit >= 0 && placed < n; --bit) {
                if (c & (1u << bit)) {
                    out.push_back(b);
                    ++placed;
                } else if (!copyLiterals(1)) {
                    return std::nullopt;
                }
            }
        }
    }
    copyLiterals(input.size() - literal);

    if (out.size() != expected)
        return std::nullopt;
    return out;
}

std::optional<Bytes> EncodeData(const Bytes &input)
{
    if (input.empty())
        return std::nullopt;
    Bytes data = input;
    int passes = 0;
    while (std::optional<Bytes> next = EncodePass(data)) {
        if (passes == kMaxPasses)
            return std::nullopt; // a 256th pass would be kept, but the count byte cannot hold it
        data = std::move(*next);
        ++passes;
    }
    data.push_back(static_cast<std::uint8_t>(passes));
    return data;
}

namespace {

/// Whether EncodePass could have written `pass`, judged by its header and size alone (see
/// DecodeLimits::encoderPassesOnly). Passes too short for a header are left to DecodePass.
bool isEncoderPass(const Bytes &pass)
{
    if (pass.size() < kPassHeader)
        return true;
    const std::size_t m = Read24(pass, 0);
    if (m > pass.size() - 3)
        return true;
    const std::size_t n = Read24(pass, 4);
    const std::size_t result = (pass.size() - 3 - m) + n;
    if (n == 0 || result > 256 * n)
        return false; // b must be the most frequent byte of the result
    return pass.size() <= result + 1 || n >= kAlwaysAcceptCount;
}

} // namespace

std::optional<Bytes> DecodeData(const Bytes &input, const DecodeLimits &limits)
{
    if (input.empty() || input.size() - 1 > limits.passOutput)
        return std::nullopt;
    const int passes = input.back();
    Bytes data(input.begin(), input.end() - 1);
    std::size_t budget = limits.totalOutput;
    for (int i = 0; i < passes; ++i) {
        if (limits.encoderPassesOnly && !isEncoderPass(data))
            return std::nullopt;
        std::optional<Bytes> previous = DecodePass(data, std::min(limits.passOutput, budget));
        if (!previous)
            return std::nullopt;
        budget -= previous->size();
        data = std::move(*previous);
    }
    return data;
}

} // namespace quillon
