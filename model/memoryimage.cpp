/*
 * Holds the 4096-byte memory and a snapshot of it. Each mutator returns without notifying when no
 * byte would change, so listeners hear only of real changes. Both arrays start as 0xFF, so a new
 * image reads as unmodified until takeSnapshot or a change sets them apart.
 */
#include "model/memoryimage.h"

#include <algorithm>
#include <cstring>

namespace quillon {

MemoryImage::MemoryImage()
{
    m_bytes.fill(0xFF);
    m_snapshot.fill(0xFF);
}

void MemoryImage::setByte(int address, std::uint8_t value)
{
    // Addresses wrap into 0x000-0xFFF, so 0x1005 writes 0x005, and listeners get the wrapped
    // address.
    auto &slot = m_bytes[static_cast<unsigned>(address) & 0xFFF];
    if (slot == value)
        return;
    slot = value;
    notify(address & 0xFFF, 1);
}

unsigned MemoryImage::bits(int address, int shift, int width) const
{
    // For example, shift 4 and width 4 give mask 0x0F applied to the byte shifted right by 4, the
    // high nibble.
    const unsigned mask = (1u << width) - 1u;
    return (byte(address) >> shift) & mask;
}

void MemoryImage::setBits(int address, int shift, int width, unsigned value)
{
    const unsigned mask = ((1u << width) - 1u) << shift;
    const unsigned old = byte(address);
    // Value bits beyond `width` are dropped, and going through setByte keeps an unchanged byte
    // silent.
    setByte(address, static_cast<std::uint8_t>((old & ~mask) | ((value << shift) & mask)));
}

MemoryImage::Row MemoryImage::row(int row) const
{
    Row out{};
    read(row * kRowSize, out.data(), kRowSize);
    return out;
}

void MemoryImage::read(int address, std::uint8_t *out, int length) const
{
    for (int i = 0; i < length; ++i)
        out[i] = byte(address + i);
}

void MemoryImage::write(int address, const std::uint8_t *data, int length)
{
    // Unlike setByte, an out-of-range span is ignored whole instead of wrapping.
    if (length <= 0 || address < 0 || address + length > kSize)
        return;
    if (std::memcmp(&m_bytes[address], data, length) == 0)
        return;
    std::memcpy(&m_bytes[address], data, length);
    notify(address, length);
}

void MemoryImage::fill(int address, int length, std::uint8_t value)
{
    if (length <= 0 || address < 0 || address + length > kSize)
        return;
    auto first = m_bytes.begin() + address;
    if (std::all_of(first, first + length, [value](std::uint8_t b) { return b == value; }))
        return;
    std::fill(first, first + length, value);
    notify(address, length);
}

void MemoryImage::assign(const Bytes &bytes)
{
    m_bytes = bytes;
    // Notifies the whole image even when the new bytes equal the old.
    notify(0, kSize);
}

void MemoryImage::takeSnapshot()
{
    m_snapshot = m_bytes;
}

bool MemoryImage::isModified() const
{
    return m_bytes != m_snapshot;
}

} // namespace quillon
