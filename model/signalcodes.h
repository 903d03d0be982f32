#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/memoryimage.h"

namespace quillon {

// The digit codes of the signalling tables as the radio stores them, one byte per digit, and as
// the signalling window shows them.

/// The byte of no DTMF symbol (an empty position).
constexpr std::uint8_t kNoDtmfDigit = 0xFF;

/// `DtmfDigit` of a symbol: "0"-"9" 0x00-0x09, "A"-"D" 0x0A-0x0D, "*" 0x0E, "#" 0x0F; -1 for a
/// character that is no DTMF symbol (any byte of a UTF-8 sequence included).
int DtmfDigit(char symbol);

/// Text of one DtmfDigit byte: nothing for 0xFF, "*" for 0x0E, "#" for 0x0F, otherwise the byte in
/// hexadecimal with capitals and no leading zero (bytes above 0x0F, never stored, give two).
std::string DtmfDigitText(std::uint8_t byte);

/// The `length` bytes at `address` read as DtmfDigit bytes, in address order.
std::string ReadDtmfCode(const MemoryImage &image, int address, int length);

/// Stores `code` in the `length` bytes at `address`: its DTMF symbols first, then 0xFF to the end.
/// Characters that are no DTMF symbol have no stored form and are left out; symbols beyond
/// `length` are cut off.
void WriteDtmfCode(MemoryImage &image, int address, int length, const std::string &code);

/// The MSK code in the `length` bytes at `address`: each byte that is not 0xFF in hexadecimal
/// with capitals (bytes above 0x0F, never stored, give two characters).
std::string ReadMskCode(const MemoryImage &image, int address, int length);

/// Stores `code` in the `length` bytes at `address`: a byte per hexadecimal digit (other
/// characters are left out), then 0xFF to the end.
void WriteMskCode(MemoryImage &image, int address, int length, const std::string &code);

/// The 5-tone standards, in the order the radio numbers them (0-7).
constexpr int kFiveToneStandardCount = 8;
const std::array<const char *, kFiveToneStandardCount> &FiveToneStandardNames();

/// `FiveToneStandardTable`: tone frequency in 0.1 Hz of `digit` (0-15, "0"-"9" then "A"-"F") in
/// `standard` (0-7); 0 outside the table.
int FiveToneFrequency(int standard, int digit);

} // namespace quillon
