#pragma once

#include <QChar>

#include <optional>

#include "ui/common/keyrules.h"

class QEvent;
class QKeyEvent;

namespace quillon {

/// Whole-channel commands that the table and its editors take from the keyboard.
enum class ChannelCommand { Copy, Paste, Clear };

/// Ctrl+C, Ctrl+V and Ctrl+D (with or without Shift, never with Alt).
std::optional<ChannelCommand> ChannelCommandKey(const QKeyEvent *event);

/// The channel commands belong to the table and its editors while they have the focus, even
/// though the main window's Edit menu carries them as shortcuts: true, with the event accepted,
/// for a ShortcutOverride of a channel command.
bool ClaimsChannelCommandShortcut(QEvent *event);

/// The character a digit or decimal separator key types ('0'-'9' or '.': the comma and the
/// keypad's decimal key give '.' whatever the keyboard layout); a null QChar for every other key.
QChar FrequencyKeyChar(const QKeyEvent *event);

/// The capital letter of a letter key A-Z, or ' ' for the space bar; a null QChar otherwise and for
/// C, V, D and I, which never open a name by typing.
QChar NameKeyChar(const QKeyEvent *event);

} // namespace quillon
