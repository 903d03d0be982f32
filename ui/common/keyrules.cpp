/*
 * Sorts key and focus events for the grid and its editors, and maps single typed characters onto
 * the sets each kind of box accepts. Each keys:: function takes one QChar and returns the
 * character to insert, perhaps upper-cased, or a null QChar to refuse it, which is the shape of
 * KeyRule::Map. Ranges are compared by raw UTF-16 code value, so no accented or full-width letter
 * passes as a hex, DTMF or tone digit.
 */
#include "ui/common/keyrules.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "model/channelrecord.h"

namespace quillon {

bool IsEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IsControlChord(const QKeyEvent *event)
{
    const auto mods = event->modifiers();
    // A chord that also holds Alt counts as typing, so characters typed with Ctrl+Alt still reach
    // the editor.
    return (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier);
}

bool TypesCharacter(const QKeyEvent *event)
{
    // Qt's key codes below Key_Escape are the printable keys; the rest navigate or edit.
    if (event->key() > 0 && event->key() < Qt::Key_Escape)
        return true;
    const QString text = event->text();
    return !text.isEmpty() && text[0].isPrint();
}

QChar TypedChar(const QKeyEvent *event)
{
    if (IsControlChord(event))
        return {};
    // The modifier test keeps a comma typed on the main keyboard a comma; only the keypad's key
    // becomes '.'.
    if ((event->modifiers() & Qt::KeypadModifier)
        && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma))
        return QLatin1Char('.');
    const QString text = event->text();
    if (text.size() == 1 && text[0].isPrint())
        return text[0];
    return {};
}

bool LeftForAnotherControl(const QFocusEvent *event)
{
    // Pop-up and window-activation losses hand the focus back to the same editor later, so they
    // leave the edit open; every other reason, such as Tab or a click elsewhere, ends it.
    return event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
}

} // namespace quillon

namespace quillon::keys {
namespace {

bool inRange(QChar c, char first, char last)
{
    return c.unicode() >= static_cast<ushort>(first) && c.unicode() <= static_cast<ushort>(last);
}

QChar upper(QChar c)
{
    // Only ASCII a-z are raised: the shift is 32, so 'q' (0x71) becomes 'Q' (0x51).
    return inRange(c, 'a', 'z') ? QChar(c.unicode() - 'a' + 'A') : c;
}

} // namespace

QChar Digit(QChar c)
{
    return inRange(c, '0', '9') ? c : QChar();
}

QChar DigitOrPoint(QChar c)
{
    return inRange(c, '0', '9') ? c : DecimalPoint(c);
}

QChar DecimalPoint(QChar c)
{
    return c == u'.' || c == u',' ? QChar(u'.') : QChar();
}

bool IsDecimalPoint(QChar c)
{
    return !DecimalPoint(c).isNull();
}

QChar DtmfSymbol(QChar c)
{
    const QChar u = inRange(c, 'a', 'd') ? upper(c) : c;
    return inRange(u, '0', '9') || inRange(u, 'A', 'D') || u == u'*' || u == u'#' ? u : QChar();
}

QChar FiveToneDigit(QChar c)
{
    const QChar u = inRange(c, 'a', 'd') ? upper(c) : c;
    return inRange(u, '0', '9') || inRange(u, 'A', 'D') ? u : QChar();
}

QChar MskDigit(QChar c)
{
    // E is the only letter taken; 'e' comes back as 'E', any other letter as null.
    if (c == u'e')
        return QChar(u'E');
    return inRange(c, '0', '9') || c == u'E' ? c : QChar();
}

QChar MskFirstKey(QChar c)
{
    const QChar u = inRange(c, 'a', 'f') ? upper(c) : c;
    return inRange(u, '0', '9') || inRange(u, 'A', 'F') ? u : QChar();
}

QChar HexDigit(QChar c)
{
    const QChar u = inRange(c, 'a', 'f') ? upper(c) : c;
    return inRange(u, '0', '9') || inRange(u, 'A', 'F') ? u : QChar();
}

QChar PowerOnChar(QChar c)
{
    const QChar u = upper(c);
    return u == u' ' || u == u'*' || u == u'+' || u == u'-' || inRange(u, '0', '9') || inRange(u, 'A', 'Z')
        ? u
        : QChar();
}

QChar SingleByte(QChar c)
{
    // Code values up to 0xFF are Latin-1 and isPrint drops control characters, so 'é' (0xE9)
    // passes and a tab does not.
    return c.unicode() <= 0xFF && c.isPrint() ? c : QChar();
}

QChar SingleByteUpper(QChar c)
{
    return SingleByte(upper(c));
}

QChar ChannelNameChar(QChar c)
{
    return IsChannelNameCode(c.unicode()) ? c : QChar();
}

} // namespace quillon::keys
