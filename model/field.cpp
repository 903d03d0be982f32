/*
 * Reads and writes two-byte numbers stored high byte first; bytes 0x12, 0x34 read as 0x1234
 * (4660).
 */
#include "model/field.h"

namespace quillon::layout {

unsigned ReadWord(const MemoryImage &image, Field field)
{
    return image.byte(field.address) * 256u + image.byte(field.address + 1);
}

void WriteWord(MemoryImage &image, Field field, unsigned value)
{
    // Bits above 16 are dropped: 0x12345 is written as 0x23, 0x45.
    image.setByte(field.address, static_cast<std::uint8_t>(value / 256 & 0xFF));
    image.setByte(field.address + 1, static_cast<std::uint8_t>(value % 256));
}

} // namespace quillon::layout
