#pragma once

#include <cstdint>

#include "model/memoryimage.h"

namespace quillon::layout {

/// Where a value lives in the memory image: `size` whole bytes from `address`, or, when `width`
/// is below 8, bits [shift, shift + width) of the byte at `address` (bit 0 least significant).
/// A description only: it holds no bytes and overlays nothing on the image.
struct Field {
    int address = 0;
    int size = 1;
    int shift = 0;
    int width = 8;

    constexpr int last() const { return address + size - 1; }
    /// The bits of each byte that the field occupies.
    constexpr unsigned mask() const { return ((1u << width) - 1u) << shift; }
    /// The same field `n` strides further on.
    constexpr Field at(int n, int stride) const { return {address + n * stride, size, shift, width}; }

    /// Value of a one-byte field: the whole byte, or the field's bits as a number.
    unsigned get(const MemoryImage &image) const { return image.bits(address, shift, width); }
    /// Changes only the field's bits (of a one-byte field).
    void set(MemoryImage &image, unsigned value) const { image.setBits(address, shift, width, value); }
};

/// `size` whole bytes from `address`.
constexpr Field Bytes(int address, int size) { return {address, size, 0, 8}; }
/// One whole byte.
constexpr Field Byte(int address) { return {address, 1, 0, 8}; }
/// Bits [shift, shift + width) of the byte at `address`.
constexpr Field Bits(int address, int shift, int width) { return {address, 1, shift, width}; }
/// One bit of the byte at `address`.
constexpr Field Bit(int address, int shift) { return {address, 1, shift, 1}; }

/// `count` fields of the same shape, `stride` bytes apart: entry n is `first.at(n, stride)`.
struct FieldTable {
    Field first;
    int count = 1;
    int stride = 0;

    constexpr Field operator[](int n) const { return first.at(n, stride); }
    constexpr int last() const { return first.at(count - 1, stride).last(); }
};

/// Two-byte number, high byte first (tones, fine gain values).
unsigned ReadWord(const MemoryImage &image, Field field);
/// Writes `value` (0-0xFFFF) as high byte, low byte.
void WriteWord(MemoryImage &image, Field field, unsigned value);

} // namespace quillon::layout
