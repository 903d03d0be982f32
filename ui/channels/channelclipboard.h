#pragma once

#include "model/memoryimage.h"
#include "model/channelrows.h"

namespace quillon {

/// The channel clipboard of the main window: at most one channel (record and name) as it was
/// when copied. Not the desktop's clipboard; it keeps its channel for the whole run.
class ChannelClipboard {
public:
    bool hasChannel() const { return m_hasChannel; }

    void copyFrom(const MemoryImage &image, int channel);
    /// Writes the held channel over `channel`; does nothing while the clipboard is empty.
    void pasteTo(MemoryImage &image, int channel) const;

private:
    bool m_hasChannel = false;
    ChannelContent m_content;
};

} // namespace quillon
