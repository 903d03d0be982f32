#pragma once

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

/// Undoes one pass. Returns nothing for data that is not a valid pass (too short, codes or
/// literals missing, wrong resulting length).
std::optional<Bytes> DecodePass(const Bytes &input);

/// Encodes `input` (at least 1 byte) with as many accepted passes as pay off, followed by the
/// pass count. Returns nothing for empty input or when more than 255 passes would be needed.
std::optional<Bytes> EncodeData(const Bytes &input);

/// Decodes data made by EncodeData. Returns nothing when `input` is not a valid encoding; never
/// reads outside `input`, whatever its content.
std::optional<Bytes> DecodeData(const Bytes &input);

} // namespace quillon
