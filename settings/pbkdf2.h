#pragma once

#include <QByteArray>

namespace quillon {

/// PBKDF2 with HMAC-SHA256: `length` bytes derived from `password` and `salt` in `iterations`
/// rounds (at least 1). Each round is one HMAC of QtCore's `QMessageAuthenticationCode`.
QByteArray Pbkdf2HmacSha256(const QByteArray &password, const QByteArray &salt, quint32 iterations, int length);

} // namespace quillon
