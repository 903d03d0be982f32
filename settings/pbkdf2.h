#pragma once

#include <QByteArray>

namespace quillon {

/// SHA-256 of `data` (32 bytes).
QByteArray Sha256(const QByteArray &data);

/// HMAC-SHA256 of `message` under `key` (32 bytes).
QByteArray HmacSha256(const QByteArray &key, const QByteArray &message);

/// PBKDF2 with HMAC-SHA256: `length` bytes derived from `password` and `salt` in `iterations`
/// rounds (at least 1). The keyed hash states are made once and each round hashes two blocks, so
/// the service password's 600,000 rounds take a fraction of a second.
QByteArray Pbkdf2HmacSha256(const QByteArray &password, const QByteArray &salt, quint32 iterations, int length);

} // namespace quillon
