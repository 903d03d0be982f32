#include "settings/pbkdf2.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <algorithm>
#include <array>
#include <cstring>

#include "settings/secretwipe.h"

namespace quillon {
namespace {

constexpr QCryptographicHash::Algorithm kHash = QCryptographicHash::Sha256;
constexpr int kBlockBytes = 64;
constexpr int kDigestBytes = 32;

/// The HMAC key as the HMAC pads it: a key longer than a block hashed, then zeros up to the block.
/// Handed over at exactly a block, it is used as it is: the MAC shares this array instead of
/// making a padded copy of its own, so wiping the array at the end reaches the key it held.
QByteArray blockKey(const QByteArray &password)
{
    QByteArray key(kBlockBytes, '\0');
    if (password.size() > kBlockBytes) {
        QCryptographicHash hash(kHash);
        hash.addData(password);
        std::memcpy(key.data(), hash.resultView().data(), kDigestBytes);
    } else if (!password.isEmpty()) {
        std::memcpy(key.data(), password.constData(), static_cast<std::size_t>(password.size()));
    }
    return key;
}

} // namespace

QByteArray Pbkdf2HmacSha256(const QByteArray &password, const QByteArray &salt, quint32 iterations, int length)
{
    if (iterations < 1 || length < 0)
        return QByteArray();
    QByteArray key = blockKey(password);
    QByteArray derived;
    derived.reserve(length);
    {
        QMessageAuthenticationCode mac(kHash, key);
        QByteArray first = salt;
        first.append(4, '\0');
        std::array<char, kDigestBytes> u{};
        std::array<char, kDigestBytes> t{};
        QByteArray held; // the last result, wiped once the MAC has let go of it
        for (quint32 blockIndex = 1; derived.size() < length; ++blockIndex) {
            for (int i = 0; i < 4; ++i)
                first[salt.size() + i] = static_cast<char>(blockIndex >> (24 - 8 * i));
            mac.reset();
            WipeBytes(held);
            mac.addData(first);
            held = mac.result();
            std::memcpy(u.data(), held.constData(), kDigestBytes);
            t = u;
            for (quint32 round = 1; round < iterations; ++round) {
                mac.reset();
                WipeBytes(held);
                mac.addData(u.data(), kDigestBytes);
                held = mac.result();
                std::memcpy(u.data(), held.constData(), kDigestBytes);
                for (int i = 0; i < kDigestBytes; ++i)
                    t[i] ^= u[i];
            }
            derived.append(t.data(), std::min<qsizetype>(kDigestBytes, length - derived.size()));
        }
        mac.reset();
        WipeBytes(held);
        WipeMemory(u.data(), u.size());
        WipeMemory(t.data(), t.size());
    }
    WipeBytes(key);
    return derived;
}

} // namespace quillon
