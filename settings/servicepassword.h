#pragma once

#include <QByteArray>
#include <QString>

namespace quillon {

class SettingsStore;

/// `ServicePassword`, the six-digit password of the service window, as the settings store keeps
/// it: never the digits themselves but a PBKDF2-HMAC-SHA256 digest of them with a random salt,
/// in one value "pbkdf2-sha256$" followed by Base64 of the iteration count (4 bytes, high byte
/// first), the salt and the digest. A typed password is checked by deriving its digest with the
/// stored salt and count and comparing in constant time.
class ServicePassword {
public:
    /// Name of the value under the application's key.
    static const QString kValueName;
    static constexpr int kDigits = 6;
    /// PBKDF2 rounds for new digests: about 0.8 s to check a typed password on a current desktop
    /// (1 s when other programs share the processor; `password_bench` measures it). Stored
    /// digests keep the count they were made with.
    static constexpr quint32 kIterations = 600000;
    static constexpr int kSaltBytes = 16;
    static constexpr int kDigestBytes = 32;

    /// True for exactly six decimal digits (0-9, nothing else).
    static bool isWellFormed(const QString &password);

    /// A new stored form of `password` with a fresh salt from the system's random source.
    static QString makeRecord(const QString &password, quint32 iterations = kIterations);
    /// True when `typed` is the password of `record`; false for a record that cannot be read.
    static bool matchesRecord(const QString &typed, const QString &record);

    /// True when the store holds a readable password record.
    static bool isConfigured(const SettingsStore &store);
    /// Stores `password` (which must be well formed); false when it is not or the store cannot
    /// be written.
    static bool store(SettingsStore &store, const QString &password);
    /// True when a password is configured and `typed` is it.
    static bool matches(const SettingsStore &store, const QString &typed);

private:
    struct Record {
        quint32 iterations = 0;
        QByteArray salt;
        QByteArray digest;
    };
    static bool parse(const QString &text, Record *record);
    static QByteArray derive(const QString &password, const QByteArray &salt, quint32 iterations);
};

} // namespace quillon
