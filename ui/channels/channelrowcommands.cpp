/*
 * Runs the whole-channel operations of the channel table on the document's memory image: copy and
 * paste through a channel clipboard, clear, move up and down, insert and delete. Every operation
 * first commits an open cell editor and reads the current channel from the grid, doing nothing
 * when that is 0. Each change is made inside one named edit group of the document, and most
 * operations then canonicalise the channels they touched and select the affected row.
 */
#include "ui/channels/channelrowcommands.h"

#include <algorithm>

#include "model/channeledit.h"
#include "model/channelrecord.h"
#include "model/channelrows.h"
#include "model/document.h"
#include "text/stringtable.h"
#include "text/textids.h"
#include "ui/channels/channelgrid.h"
#include "ui/common/prompter.h"

namespace quillon {
namespace {

constexpr int kRxColumn = static_cast<int>(Column::RxFreq);
constexpr StepName kInsertStep{text::InsertChannelStep};
constexpr StepName kDeleteStep{text::DeleteChannelStep};
constexpr StepName kPasteStep{text::PasteChannelStep};
constexpr StepName kClearStep{text::ClearChannelStep};
constexpr StepName kMoveUpStep{text::MoveChannelUpStep};
constexpr StepName kMoveDownStep{text::MoveChannelDownStep};

} // namespace

ChannelRowCommands::ChannelRowCommands(Document &document, ChannelGrid &grid)
    : QObject(&grid), m_document(document), m_grid(grid)
{
    setObjectName(QStringLiteral("ChannelRowCommands"));
}

void ChannelRowCommands::copyChannel()
{
    m_grid.commitCellEdit();
    const int channel = m_grid.currentChannel();
    // An empty channel is not copied, so the clipboard keeps what it held.
    if (channel == 0 || ChannelRecord::view(m_document.image(), channel).isEmpty())
        return;
    m_clipboard.copyFrom(m_document.image(), channel);
    m_grid.setCurrentCell(channel, kRxColumn);
    m_grid.setFocus(Qt::OtherFocusReason);
    emit channelCopied();
}

void ChannelRowCommands::pasteChannel()
{
    m_grid.commitCellEdit();
    const int channel = m_grid.currentChannel();
    if (channel == 0 || !m_clipboard.hasChannel())
        return;
    {
        auto group = m_document.edit(kPasteStep);
        m_clipboard.pasteTo(group.image(), channel);
        // Only the pasted channel is canonicalised, the range being that one channel.
        CanonicaliseChannels(group.image(), channel, channel);
    }
    m_grid.setCurrentCell(channel, kRxColumn);
    m_grid.setFocus(Qt::OtherFocusReason);
}

void ChannelRowCommands::clearCurrentChannel()
{
    m_grid.commitCellEdit();
    const int channel = m_grid.currentChannel();
    if (channel == 0)
        return;
    // Unlike clearChannelRow, this leaves the current cell and the focus as they are.
    auto group = m_document.edit(kClearStep);
    ClearChannel(group.image(), channel);
}

void ChannelRowCommands::moveChannelUp()
{
    m_grid.commitCellEdit();
    const int channel = m_grid.currentChannel();
    if (channel > 1)
        swapWith(channel, channel - 1);
}

void ChannelRowCommands::moveChannelDown()
{
    m_grid.commitCellEdit();
    const int channel = m_grid.currentChannel();
    // The last channel, Channels::kCount, has no row below to swap with.
    if (channel != 0 && channel != Channels::kCount)
        swapWith(channel, channel + 1);
}

void ChannelRowCommands::swapWith(int channel, int neighbour)
{
    // Example: moving channel 5 up gives neighbour 4, so channels 4 to 5 are canonicalised, the
    // step is named as a move up and row 4, where the moved channel now sits, is selected.
    const int first = std::min(channel, neighbour);
    const int last = std::max(channel, neighbour);
    {
        // The braces end the edit group before the grid's selection moves.
        auto group = m_document.edit(neighbour < channel ? kMoveUpStep : kMoveDownStep);
        SwapChannels(group.image(), channel, neighbour);
        CanonicaliseChannels(group.image(), first, last);
    }
    m_grid.selectWholeRow(neighbour);
}

void ChannelRowCommands::insertChannel()
{
    m_grid.commitCellEdit();
    const int channel = m_grid.currentChannel();
    if (channel == 0)
        return;
    // Inserting pushes the last channel out, so the user is asked only when that channel holds
    // data; any answer but Yes cancels.
    if (!ChannelRecord::view(m_document.image(), Channels::kCount).isEmpty()) {
        const Answer answer = Prompter::current().ask(&m_grid, kProductName, QString::fromStdString(Text(text::InsertLosesLastChannel)),
                                                      Icon::None, Buttons::YesNo, Answer::Yes);
        if (answer != Answer::Yes)
            return;
    }
    shiftFrom(channel, InsertEmptyChannel);
}

void ChannelRowCommands::deleteChannel()
{
    m_grid.commitCellEdit();
    const int channel = m_grid.currentChannel();
    if (channel != 0)
        shiftFrom(channel, DeleteChannelAt);
}

void ChannelRowCommands::shiftFrom(int channel, void (*shift)(MemoryImage &, int))
{
    {
        // The step name is chosen by comparing the shift function itself with InsertEmptyChannel.
        auto group = m_document.edit(shift == InsertEmptyChannel ? kInsertStep : kDeleteStep);
        shift(group.image(), channel);
        // Every channel from the shifted one to the last has moved, so all of them are
        // canonicalised.
        CanonicaliseChannels(group.image(), channel, Channels::kCount);
    }
    m_grid.selectWholeRow(channel);
}

void ChannelRowCommands::clearChannelRow()
{
    m_grid.commitCellEdit();
    const int channel = m_grid.currentChannel();
    if (channel == 0)
        return;
    {
        auto group = m_document.edit(kClearStep);
        // The row is cleared by writing an empty RX frequency with the group's bands rather than
        // through ClearChannel, and the whole row is then selected.
        SetRxFrequency(group.image(), group.bands(), channel, std::string());
    }
    m_grid.selectWholeRow(channel);
}

} // namespace quillon

#include "moc_channelrowcommands.cpp"
