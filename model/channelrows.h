#pragma once

#include <array>
#include <cstdint>

#include "model/memoryimage.h"

namespace quillon {

/// A whole channel as the clipboard and the row operations move it: its 16 record bytes and its
/// 7 name bytes.
struct ChannelContent {
    std::array<std::uint8_t, 16> record{};
    std::array<std::uint8_t, 7> name{};
};

ChannelContent ReadChannelContent(const MemoryImage &image, int channel);
void WriteChannelContent(MemoryImage &image, int channel, const ChannelContent &content);

/// Channels `a` and `b` trade records and names.
void SwapChannels(MemoryImage &image, int a, int b);

/// Channels `channel`..127 move one place down (the old channel 128 is lost) and `channel`
/// becomes empty.
void InsertEmptyChannel(MemoryImage &image, int channel);

/// Channels `channel` + 1..128 move one place up and channel 128 becomes empty.
void DeleteChannelAt(MemoryImage &image, int channel);

} // namespace quillon
