/*
 * Key filters for the rule edits: each takes one typed character and returns it, possibly folded
 * to upper case, when the field accepts it, or a null QChar to refuse it. Only ASCII letters are
 * folded, and inRange compares UTF-16 code units, so a non-ASCII character never falls in any
 * range.
 */
#include "ui/signalling/keyrules.h"

namespace quillon::keys {
namespace {

bool inRange(QChar c, char first, char last)
{
    return c.unicode() >= static_cast<ushort>(first) && c.unicode() <= static_cast<ushort>(last);
}

QChar upper(QChar c)
{
    return inRange(c, 'a', 'z') ? QChar(c.unicode() - 'a' + 'A') : c;
}

} // namespace

QChar Digit(QChar c)
{
    return inRange(c, '0', '9') ? c : QChar();
}

QChar DigitOrPoint(QChar c)
{
    return inRange(c, '0', '9') || c == u'.' ? c : QChar();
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
    // Only 'e' is folded; 'a' to 'd' and 'f' are refused.
    if (c == u'e')
        return QChar(u'E');
    return inRange(c, '0', '9') || c == u'E' ? c : QChar();
}

QChar MskFirstKey(QChar c)
{
    const QChar u = inRange(c, 'a', 'f') ? upper(c) : c;
    return inRange(u, '0', '9') || inRange(u, 'A', 'F') ? u : QChar();
}

// Any ASCII letter is folded first, so 'q' gives 'Q'.
QChar PowerOnChar(QChar c)
{
    const QChar u = upper(c);
    return u == u' ' || u == u'*' || u == u'+' || u == u'-' || inRange(u, '0', '9') || inRange(u, 'A', 'Z')
        ? u
        : QChar();
}

QChar SingleByte(QChar c)
{
    // Accepts printable characters up to 0xFF without folding; 'é' passes as it is.
    return c.unicode() <= 0xFF && c.isPrint() ? c : QChar();
}

QChar SingleByteUpper(QChar c)
{
    return SingleByte(upper(c));
}

} // namespace quillon::keys
