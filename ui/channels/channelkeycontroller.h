#pragma once

#include <QChar>

#include <functional>

#include "ui/channels/channelkeys.h"

class QKeyEvent;

namespace quillon {

/// Routes the keys the channel table gets while no in-cell editor is open: the channel commands
/// (Ctrl+C, Ctrl+V, Ctrl+D), Enter, digits and the full stop that open the frequency and name
/// editors, letters and space that open the name editor. Other characters are swallowed (no
/// search by first letter); Ctrl chords that type nothing here go on to the main window's
/// shortcuts; navigation keys are left to the view.
class ChannelKeyController {
public:
    /// What the table does for the keys it takes.
    struct Actions {
        std::function<bool()> isEditing;
        std::function<void(ChannelCommand)> runCommand;
        /// Enter on the current cell.
        std::function<void()> openByGesture;
        /// A character that may open an editor; `nameKey` for letters and space.
        std::function<void(QChar typed, bool nameKey)> openByTyping;
    };

    explicit ChannelKeyController(Actions actions);

    /// Handles `event`; true when the key was taken (the event is then accepted or, for a key
    /// that belongs elsewhere, ignored), false when the view should handle it as usual.
    bool handleKeyPress(QKeyEvent *event);

private:
    Actions m_actions;
};

} // namespace quillon
