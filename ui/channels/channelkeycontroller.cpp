/*
 * Decides, for a key that reaches the channel table while no cell editor is open, whether the
 * table takes it and what it runs through the Actions callbacks. The checks go in a fixed order:
 * channel commands, Enter, frequency characters, name characters, then Ctrl chords and other typed
 * characters; anything left returns false for the view.
 */
#include "ui/channels/channelkeycontroller.h"

#include <QKeyEvent>

#include <utility>

namespace quillon {

ChannelKeyController::ChannelKeyController(Actions actions) : m_actions(std::move(actions))
{
}

bool ChannelKeyController::handleKeyPress(QKeyEvent *event)
{
    // While an editor is open the key counts as taken but is ignored, so Qt passes it on to the
    // parent widget instead of the view.
    if (m_actions.isEditing()) {
        // Left over by an open editor: not the table's business.
        event->ignore();
        return true;
    }
    if (const auto command = ChannelCommandKey(event)) {
        event->accept();
        m_actions.runCommand(*command);
        return true;
    }
    if (IsEnterKey(event)) {
        event->accept();
        m_actions.openByGesture();
        return true;
    }
    if (const QChar typed = FrequencyKeyChar(event); !typed.isNull()) {
        event->accept();
        m_actions.openByTyping(typed, false);
        return true;
    }
    if (const QChar typed = NameKeyChar(event); !typed.isNull()) {
        event->accept();
        m_actions.openByTyping(typed, true);
        return true;
    }
    if (IsControlChord(event) && TypesCharacter(event)) {
        event->ignore();
        return true;
    }
    // Other characters do nothing (in particular no search by first letter).
    if (TypesCharacter(event)) {
        event->accept();
        return true;
    }
    return false;
}

} // namespace quillon
