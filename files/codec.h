#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quillon {

using Bytes = std::vector<std::uint8_t>;

/// One pass of the byte-elimination compressor: removes the most frequent byte value of `input`
/// (the highest value on a tie) and records its positions in a map of bitmap and run codes.
/// Returns the pass output (3-byte map length, map, literals), or nothing when the pass is
/// rejected because it does not pay off.
std::optional<Bytes> EncodePass(const Bytes &input);

/// How much DecodeData may produce. Each of up to 255 passes can ask for 16 M bytes more than it
/// holds, so damaged or hostile input would otherwise take minutes and gigabytes; every caller says
/// how much it accepts, and decoding stops before a pass would go beyond it.
struct DecodeLimits {
    std::size_t passOutput;  ///< largest result of one pass, the final result included
    std::size_t totalOutput; ///< most bytes all passes together may produce
    /// Refuse, before it is decoded, a pass that EncodePass never writes: one whose byte occurs
    /// no time, or less often than 1 in 256 bytes of the result (it would not be the most
    /// frequent), or that shrinks its result by 2 bytes or more while its byte occurs fewer than
    /// 1100 times (it would not have paid off). Such a pass can only be damaged or hand-made, and
    /// hostile data uses it to make large results that cost time and memory for nothing.
    bool encoderPassesOnly = false;
};

/// Limits for arbitrary encoded data: 64 MiB from one pass, 1 GiB in all.
constexpr DecodeLimits kAnyDataLimits{std::size_t{64} << 20, std::size_t{1} << 30};

/// Limits for data that EncodeData made (quillon-cli decode): as kAnyDataLimits, but only passes
/// that EncodePass can write are decoded.
constexpr DecodeLimits kEncodedDataLimits{kAnyDataLimits.passOutput, kAnyDataLimits.totalOutput, true};

/// Undoes one pass. Returns nothing for data that is not a valid pass (too short, codes or
/// literals missing, wrong resulting length) or whose result would be longer than `maxOutput`.
std::optional<Bytes> DecodePass(const Bytes &input, std::size_t maxOutput = kAnyDataLimits.passOutput);

/// Encodes `input` (at least 1 byte) with as many accepted passes as pay off, followed by the
/// pass count. Returns nothing for empty input or when more than 255 passes would be needed.
std::optional<Bytes> EncodeData(const Bytes &input);

/// Decodes data made by EncodeData. Returns nothing when `input` is not a valid encoding or needs
/// more than `limits` allow (found out before the pass that would pass them is decoded); never
/// reads outside `input`, whatever its content.
std::optional<Bytes> DecodeData(const Bytes &input, const DecodeLimits &limits = kAnyDataLimits);

} // namespace quillon
