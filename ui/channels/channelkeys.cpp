/*
 * Classifies key events for the channel table: which are the channel commands and which characters
 * may start a frequency or name edit.
 */
#include "ui/channels/channelkeys.h"

#include <QKeyEvent>

namespace quillon {

std::optional<ChannelCommand> ChannelCommandKey(const QKeyEvent *event)
{
    // Ctrl must be held and Alt must not; Shift is left free, so Ctrl+Shift+C is still Copy.
    if (!(event->modifiers() & Qt::ControlModifier) || (event->modifiers() & Qt::AltModifier))
        return std::nullopt;
    switch (event->key()) {
    case Qt::Key_C: return ChannelCommand::Copy;
    case Qt::Key_V: return ChannelCommand::Paste;
    case Qt::Key_D: return ChannelCommand::Clear;
    default: return std::nullopt;
    }
}

bool ClaimsChannelCommandShortcut(QEvent *event)
{
    // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary key press to the
    // focused widget instead of firing the matching shortcut.
    if (event->type() != QEvent::ShortcutOverride || !ChannelCommandKey(static_cast<QKeyEvent *>(event)))
        return false;
    event->accept();
    return true;
}

QChar FrequencyKeyChar(const QKeyEvent *event)
{
    if (IsControlChord(event) || (event->modifiers() & Qt::AltModifier))
        return {};
    // The keypad's decimal key may report Period or Comma; both give '.'.
    if ((event->modifiers() & Qt::KeypadModifier)
        && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma))
        return QLatin1Char('.');
    const QString text = event->text();
    return text.size() == 1 ? keys::DigitOrPoint(text[0]) : QChar();
}

QChar NameKeyChar(const QKeyEvent *event)
{
    if (IsControlChord(event) || (event->modifiers() & Qt::AltModifier))
        return {};
    // C, V and D are the channel commands when Ctrl is held; typed alone (Ctrl slipped off) they,
    // and I, open nothing.
    switch (event->key()) {
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_D:
    case Qt::Key_I:
        return {};
    default:
        break;
    }
    if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return QLatin1Char(static_cast<char>('A' + (event->key() - Qt::Key_A)));
    if (event->key() == Qt::Key_Space)
        return QLatin1Char(' ');
    return {};
}

} // namespace quillon
