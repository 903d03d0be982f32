#pragma once

#include <QString>

#include <cstdint>

#include "model/memoryimage.h"

namespace quillon {

/// The byte of no DTMF symbol (an empty position).
constexpr std::uint8_t kNoDtmfDigit = 0xFF;

/// `DtmfDigit` of a symbol: "0"-"9" 0x00-0x09, "A"-"D" 0x0A-0x0D, "*" 0x0E, "#" 0x0F; -1 for a
/// character that is no DTMF symbol.
int DtmfDigit(QChar symbol);

/// Text of one DtmfDigit byte: nothing for 0xFF, "*" for 0x0E, "#" for 0x0F, otherwise the byte in
/// hexadecimal with capitals and no leading zero (bytes above 0x0F, never stored, give two).
QString DtmfDigitText(std::uint8_t byte);

/// The `length` bytes at `address` read as DtmfDigit bytes, in address order.
QString ReadDtmfCode(const MemoryImage &image, int address, int length);

/// Stores `code` in the `length` bytes at `address`: its DTMF symbols first, then 0xFF to the end.
/// Characters that are no DTMF symbol have no stored form and are left out; symbols beyond
/// `length` are cut off.
void WriteDtmfCode(MemoryImage &image, int address, int length, const QString &code);

} // namespace quillon
