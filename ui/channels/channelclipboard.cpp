/*
 * Holds one channel copied from a memory image and writes it back over any channel on paste.
 */
#include "ui/channels/channelclipboard.h"

namespace quillon {

void ChannelClipboard::copyFrom(const MemoryImage &image, int channel)
{
    m_content = ReadChannelContent(image, channel);
    m_hasChannel = true;
}

void ChannelClipboard::pasteTo(MemoryImage &image, int channel) const
{
    if (m_hasChannel)
        WriteChannelContent(image, channel, m_content);
}

} // namespace quillon
