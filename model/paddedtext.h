#pragma once

#include <cstdint>
#include <string>

#include "model/field.h"
#include "model/memoryimage.h"

namespace quillon {

/// The byte that fills a text field after its characters (erased memory).
constexpr std::uint8_t kTextPad = 0xFF;

/// How a stored text is read: every 0xFF skipped wherever it stands (names, the embedded
/// message, the PTT ID text), or the text ending before the first 0xFF (the power-on message).
enum class TextEnd { SkipPads, AtFirstPad };

/// The text stored in `field`: one character per byte, as its single-byte (ISO-8859-1) code.
std::string ReadPaddedText(const MemoryImage &image, layout::Field field, TextEnd end = TextEnd::SkipPads);

/// Stores `codes` (single-byte character codes) in `field`: the first field.size codes, then 0xFF
/// up to the end of the field. The field is written with one change.
void WritePaddedText(MemoryImage &image, layout::Field field, const std::string &codes);

/// `codes` with the letters a-z turned into A-Z (the power-on message and PTT ID text keys).
std::string UpperCaseLetters(std::string codes);

} // namespace quillon
