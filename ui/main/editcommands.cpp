/*
 * Connects the window's edit actions to the document's undo history and the grid's row commands,
 * and keeps their enabled state in step with the document, the channel clipboard, whether the
 * table is covered, and whether a transfer is running. The constructor makes every connection.
 * Later state changes come in through setTableCovered, setTransferRunning and disablePaste, or
 * through document events, and each one recomputes the enabled flags.
 */
#include "ui/main/editcommands.h"

#include <QAction>
#include <QMenu>

#include "model/radiosettings.h"
#include "text/textids.h"
#include "ui/channels/channelgrid.h"
#include "ui/channels/channelrowcommands.h"

namespace quillon {

EditCommands::EditCommands(Document &document, ChannelGrid &grid, const Actions &actions, QObject *parent)
    : QObject(parent), m_document(document), m_grid(grid), m_actions(actions)
{
    setObjectName(QStringLiteral("EditCommands"));
    // Every command has committed the open edit before it runs (the window wires that first).
    connect(m_actions.undo, &QAction::triggered, this, [this] { m_document.undo(); });
    connect(m_actions.redo, &QAction::triggered, this, [this] { m_document.redo(); });
    // Copy, Paste and Clear go straight to the row commands. Move and insert/delete go through
    // runChannelCommand, so that channelCommandDone follows them.
    connect(m_actions.copy, &QAction::triggered, m_grid.rowCommands(), &ChannelRowCommands::copyChannel);
    connect(m_actions.paste, &QAction::triggered, m_grid.rowCommands(), &ChannelRowCommands::pasteChannel);
    connect(m_actions.clear, &QAction::triggered, m_grid.rowCommands(), &ChannelRowCommands::clearCurrentChannel);
    using Command = ChannelButtonPane::Command;
    connect(m_actions.moveUp, &QAction::triggered, this, [this] { runChannelCommand(Command::MoveUp); });
    connect(m_actions.moveDown, &QAction::triggered, this, [this] { runChannelCommand(Command::MoveDown); });
    connect(m_actions.insert, &QAction::triggered, this, [this] { runChannelCommand(Command::Insert); });
    connect(m_actions.deleteChannel, &QAction::triggered, this, [this] { runChannelCommand(Command::Delete); });

    // Settings > Manual toggles bit 4 of 0x831; its check mark follows the byte, whoever writes it.
    connect(m_actions.manual, &QAction::triggered, this, [this](bool checked) {
        // The flag is set on the image of the edit group that m_document.edit opens, named by the
        // ManualSettingStep text.
        auto group = m_document.edit({text::ManualSettingStep});
        ManualFlag::set(group.image(), checked);
    });
    connect(&m_grid, &ChannelGrid::manualFlagChanged, m_actions.manual, &QAction::setChecked);

    // Paste starts disabled below and becomes available only after the first channel copy.
    connect(m_grid.rowCommands(), &ChannelRowCommands::channelCopied, this, [this] { setPasteEnabled(true); });
    connect(&m_grid, &ChannelGrid::editMenuRequested, m_actions.editMenu, [this](const QPoint &at) {
        m_actions.editMenu->popup(at);
    });
    // Every document event refreshes the undo and redo items and their step names.
    m_documentSubscription = m_document.subscribe([this](Document::Event) { updateUndoItems(); });
    setPasteEnabled(false);
}

void EditCommands::runChannelCommand(ChannelButtonPane::Command command)
{
    switch (command) {
    case ChannelButtonPane::Command::MoveUp: m_grid.rowCommands()->moveChannelUp(); break;
    case ChannelButtonPane::Command::MoveDown: m_grid.rowCommands()->moveChannelDown(); break;
    case ChannelButtonPane::Command::Insert: m_grid.rowCommands()->insertChannel(); break;
    case ChannelButtonPane::Command::Delete: m_grid.rowCommands()->deleteChannel(); break;
    // Clear reaches clearChannelRow only through this switch; the Clear action above is wired to
    // clearCurrentChannel.
    case ChannelButtonPane::Command::Clear: m_grid.rowCommands()->clearChannelRow(); break;
    }
    // Sent after each of the five commands, whether or not the row command changed anything.
    emit channelCommandDone();
}

void EditCommands::setTableCovered(bool covered)
{
    // The table and the single-channel panel never take input at the same time.
    m_actions.editMenu->menuAction()->setEnabled(!covered);
    // The toolbar's Copy and Clear are the same actions.
    m_actions.copy->setEnabled(!covered);
    m_actions.clear->setEnabled(!covered);
    // Uncovering turns Paste back on only if the clipboard holds a channel: with covered false and
    // no channel copied, Paste stays off.
    setPasteEnabled(!covered && m_grid.rowCommands()->clipboardHasChannel());
}

void EditCommands::setTransferRunning(bool running)
{
    // The flag is kept so that document events arriving during a transfer also leave Undo and Redo
    // disabled.
    m_transferRunning = running;
    updateUndoItems();
}

void EditCommands::disablePaste()
{
    setPasteEnabled(false);
}

void EditCommands::updateUndoItems()
{
    m_actions.undo->setEnabled(m_document.canUndo() && !m_transferRunning);
    m_actions.redo->setEnabled(m_document.canRedo() && !m_transferRunning);
    // Sent on every refresh, even when the names did not change.
    emit stepNamesChanged(m_document.undoName(), m_document.redoName());
}

void EditCommands::setPasteEnabled(bool enabled)
{
    // The toolbar's Paste is the same action.
    m_actions.paste->setEnabled(enabled);
}

} // namespace quillon

#include "moc_editcommands.cpp"
