#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/memoryimage.h"

namespace quillon {

/// Which tone of a channel: decode (bytes 8-9) or encode (bytes 10-11).
enum class ToneSlot { Decode, Encode };

/// The 261 tones a user may choose: entry 0 "None" (string 1104 in `language`), 50 QT tones
/// ("67.0" ... "254.1"), 105 DQT codes normal ("D023N" ...) and the same inverted ("D023I" ...).
const std::vector<std::string> &ToneList(int language);

/// True when `text` is an entry of ToneList in either language.
bool IsToneText(const std::string &text);

/// Two-byte tone code of a ToneList entry: {low, high}. None is {0xFF, 0xFF}.
std::pair<std::uint8_t, std::uint8_t> ToneCodeOf(const std::string &text);

/// Stores the code of `text` (an entry of ToneList in either language) as the decode or encode
/// tone of `channel`.
void ToneTextToCode(MemoryImage &image, const std::string &text, ToneSlot slot, int channel);

/// Text of a stored tone code; any code whose text is not in ToneList reads as entry 0.
std::string ToneCodeToText(std::uint8_t low, std::uint8_t high, int language);

} // namespace quillon
