/*
 * Moves whole channels (16 record bytes and 7 name bytes) by copying each one out as a
 * ChannelContent and back into its new slot. Insert and delete shift the neighbouring channels one
 * place, then empty the freed slot with ClearChannel.
 */
#include "model/channelrows.h"

#include "model/channeledit.h"
#include "model/channelrecord.h"

namespace quillon {

ChannelContent ReadChannelContent(const MemoryImage &image, int channel)
{
    ChannelContent content;
    image.read(Channels::recordAddress(channel), content.record.data(), Channels::kRecordSize);
    image.read(Channels::nameAddress(channel), content.name.data(), Channels::kNameSize);
    return content;
}

void WriteChannelContent(MemoryImage &image, int channel, const ChannelContent &content)
{
    image.write(Channels::recordAddress(channel), content.record.data(), Channels::kRecordSize);
    image.write(Channels::nameAddress(channel), content.name.data(), Channels::kNameSize);
}

void SwapChannels(MemoryImage &image, int a, int b)
{
    // `a` is copied out before it is overwritten; when `a` equals `b`, nothing changes.
    const ChannelContent first = ReadChannelContent(image, a);
    WriteChannelContent(image, a, ReadChannelContent(image, b));
    WriteChannelContent(image, b, first);
}

void InsertEmptyChannel(MemoryImage &image, int channel)
{
    // Runs downward so that each channel is copied before its neighbour lands on it; running
    // upward would spread `channel`'s content over every later slot. With `channel` 128, only the
    // clear happens.
    for (int i = Channels::kCount - 1; i >= channel; --i)
        WriteChannelContent(image, i + 1, ReadChannelContent(image, i));
    ClearChannel(image, channel);
}

void DeleteChannelAt(MemoryImage &image, int channel)
{
    // Runs upward so that each slot reads its successor before that successor is overwritten.
    for (int i = channel; i < Channels::kCount; ++i)
        WriteChannelContent(image, i, ReadChannelContent(image, i + 1));
    ClearChannel(image, Channels::kCount);
}

} // namespace quillon
