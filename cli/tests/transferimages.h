#pragma once

#include <cstddef>
#include <cstdint>

#include "model/bandtable.h"
#include "model/defaultimage.h"
#include "model/memoryimage.h"

namespace quillon::transfertest {

/// Frames of a complete write: handshake, query, acknowledgement, 240 blocks, end.
constexpr int kWriteFrames = 3 + 240 + 1;

/// What a virtual radio holds at first: the default image.
inline MemoryImage::Bytes radioMemory()
{
    MemoryImage image;
    LoadDefaultImage(image, BandTable());
    return image.bytes();
}

/// A data file's image that differs from the radio in every channel record and name byte: byte i of
/// 0x010-0x80F is i x `factor`.
inline MemoryImage::Bytes fileImage(int factor)
{
    MemoryImage::Bytes bytes = radioMemory();
    for (int i = 0x10; i < 0x810; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * factor);
    return bytes;
}

} // namespace quillon::transfertest
