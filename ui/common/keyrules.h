#pragma once

#include <QChar>

class QFocusEvent;
class QKeyEvent;

namespace quillon {

/// The characters a text box takes, typed or pasted: `map` returns the character to put in the box
/// (a lower-case letter may come back in upper case) or a null QChar when the box refuses it;
/// `maxLength` is the most characters the box holds. A key typed into a full box replaces the
/// selected text, unless `selectionMakesRoom` is false: then a full box takes nothing whatever is
/// selected (the channel name).
struct KeyRule {
    using Map = QChar (*)(QChar);
    Map map = nullptr;
    int maxLength = 32767;
    bool selectionMakesRoom = true;
};

/// Enter on the main keys or the keypad.
bool IsEnterKey(const QKeyEvent *event);

/// True when Ctrl (or Meta) is held without Alt: the key is a command, not typing.
bool IsControlChord(const QKeyEvent *event);

/// True for keys that type a character (letters, digits, punctuation, space) rather than
/// navigate or edit.
bool TypesCharacter(const QKeyEvent *event);

/// The one character a key types, for the keys that open an in-cell editor: the keypad's decimal
/// key gives '.' whatever the keyboard layout (a keypad digit gives its digit anyway); a null
/// QChar for command chords, for keys that type nothing and for keys that type several characters.
QChar TypedChar(const QKeyEvent *event);

/// True when an editor losing the focus has left for another control: a pop-up menu or a switch
/// to another application leaves an edit open.
bool LeftForAnotherControl(const QFocusEvent *event);

namespace keys {

/// "0"-"9".
QChar Digit(QChar c);
/// "0"-"9" and "."; "," becomes "." (the decimal comma of many layouts, and what the keypad's
/// decimal key types under some of them).
QChar DigitOrPoint(QChar c);
/// "." for "." or ",", a null QChar for anything else.
QChar DecimalPoint(QChar c);
/// True for "." and ",", the keys that type a decimal point.
bool IsDecimalPoint(QChar c);
/// DTMF symbols "0"-"9", "A"-"D", "*", "#"; "a"-"d" become "A"-"D".
QChar DtmfSymbol(QChar c);
/// 5-tone digits "0"-"9", "A"-"D"; "a"-"d" become "A"-"D".
QChar FiveToneDigit(QChar c);
/// MSK code characters "0"-"9" and "E"; "e" becomes "E".
QChar MskDigit(QChar c);
/// Keys that open the MSK call-list editor: "0"-"9", "A"-"F"; "a"-"f" become "A"-"F".
QChar MskFirstKey(QChar c);
/// Hexadecimal digits "0"-"9", "A"-"F"; "a"-"f" become "A"-"F".
QChar HexDigit(QChar c);
/// Power-on message: space, "*", "+", "-", "0"-"9", "A"-"Z"; "a"-"z" become "A"-"Z".
QChar PowerOnChar(QChar c);
/// Any printable character with a single-byte code (U+0020-U+00FF), as typed.
QChar SingleByte(QChar c);
/// Like SingleByte, with "a"-"z" turned into "A"-"Z".
QChar SingleByteUpper(QChar c);
/// Channel-name characters: the radio's name codes (space to "z"), as typed.
QChar ChannelNameChar(QChar c);

} // namespace keys
} // namespace quillon
