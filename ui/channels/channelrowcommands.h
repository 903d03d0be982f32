#pragma once

#include <QObject>

#include "ui/channels/channelclipboard.h"

namespace quillon {

class ChannelGrid;
class Document;
class MemoryImage;

/// The channel row commands of the table: the channel clipboard (Copy, Paste) and the row
/// operations Clear, Clear channel, CH-Up, CH-Down, Insert and Delete on the table's current
/// channel. Each commits an open in-cell editor first and is one edit group of the document;
/// the operations that move or empty rows leave the row selected as a whole.
class ChannelRowCommands : public QObject {
    Q_OBJECT

public:
    ChannelRowCommands(Document &document, ChannelGrid &grid);

    void copyChannel();
    void pasteChannel();
    /// Empties the channel of the current row; the current cell stays where it is.
    void clearCurrentChannel();
    void moveChannelUp();
    void moveChannelDown();
    /// Asks first when channel 128, which would be pushed out, holds a channel.
    void insertChannel();
    void deleteChannel();
    /// Empties the current channel and selects its whole row.
    void clearChannelRow();
    bool clipboardHasChannel() const { return m_clipboard.hasChannel(); }

signals:
    /// A channel was copied: Paste can be enabled.
    void channelCopied();

private:
    /// CH-Up and CH-Down: `channel` and its neighbour change places; the row moved to stays
    /// selected.
    void swapWith(int channel, int neighbour);
    /// Insert and Delete: `shift` moves the channels from `channel` to 128 by one row; the row
    /// at `channel` stays selected.
    void shiftFrom(int channel, void (*shift)(MemoryImage &, int));

    Document &m_document;
    ChannelGrid &m_grid;
    ChannelClipboard m_clipboard;
};

} // namespace quillon
