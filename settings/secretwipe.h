#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace quillon {

/// Overwrites `size` bytes at `data` in a way the compiler keeps.
void WipeMemory(void *data, std::size_t size);

/// Overwrites the characters of `text` where they are stored and empties it, for a typed password
/// once its digest is made; the emptied string keeps its zeroed storage until it goes. Characters
/// that another string still shares are that string's: they are left as they are, and `text`
/// only lets go of them.
void WipeText(QString &text);
/// The same for bytes.
void WipeBytes(QByteArray &bytes);

} // namespace quillon
