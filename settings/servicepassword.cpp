/*
 * Stores and checks the service password as a salted PBKDF2-HMAC-SHA256 digest. makeRecord draws a
 * salt, derives the digest, and packs the count, salt and digest into Base64 after kScheme. parse
 * undoes that packing and checks the count's range, and matchesRecord derives the typed password
 * with the parsed salt and count, then compares the digests. The store-facing methods read or
 * write the record under kValueName.
 */
#include "settings/servicepassword.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <iterator>

#include "settings/pbkdf2.h"
#include "settings/secretwipe.h"
#include "settings/settingsstore.h"

namespace quillon {
namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256$");
constexpr int kCountBytes = 4;
// A stored count below this is no password of ours (and would make guessing cheap).
constexpr quint32 kMinIterations = 1000;
// parse rejects records with a count above this, which bounds how long a check can take.
constexpr quint32 kMaxIterations = 100000000;

/// Compares without stopping at the first difference, so that the time taken tells nothing
/// about where the digests differ.
bool equalInConstantTime(const QByteArray &a, const QByteArray &b)
{
    // An empty digest, which derive returns when the derivation fails, never counts as a match.
    if (a.size() != b.size() || a.isEmpty())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

} // namespace

const QString ServicePassword::kValueName = QStringLiteral("ServicePassword");

bool ServicePassword::isWellFormed(const QString &password)
{
    if (password.size() != kDigits)
        return false;
    for (const QChar c : password) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QByteArray ServicePassword::derive(const QString &password, const QByteArray &salt, quint32 iterations)
{
    // The UTF-8 copy of the digits is wiped once the digest is made.
    QByteArray secret = password.toUtf8();
    const QByteArray digest = Pbkdf2HmacSha256(secret, salt, iterations, kDigestBytes);
    WipeBytes(secret);
    return digest;
}

QString ServicePassword::makeRecord(const QString &password, quint32 iterations)
{
    // The system's source of random numbers, as for keys.
    quint32 words[kSaltBytes / 4];
    // kSaltBytes / 4 = 4 words of 32 bits fill the 16 salt bytes.
    QRandomGenerator::system()->generate(std::begin(words), std::end(words));
    const QByteArray salt(reinterpret_cast<const char *>(words), kSaltBytes);
    const QByteArray digest = derive(password, salt, iterations);
    if (digest.isEmpty())
        return QString();
    // Packed layout: 4 count bytes, high byte first, then 16 salt bytes and 32 digest bytes, 52
    // bytes in all, which makes 72 Base64 characters.
    QByteArray packed(kCountBytes, Qt::Uninitialized);
    qToBigEndian(iterations, packed.data());
    packed += salt;
    packed += digest;
    return kScheme + QString::fromLatin1(packed.toBase64());
}

bool ServicePassword::parse(const QString &text, Record *record)
{
    if (!text.startsWith(kScheme))
        return false;
    // Any character outside Base64 aborts the decoding, so a damaged record fails instead of
    // decoding in part.
    const auto result = QByteArray::fromBase64Encoding(text.mid(kScheme.size()).toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray *decoded = &result.decoded;
    // Only the exact 52-byte layout is accepted.
    if (!result || decoded->size() != kCountBytes + kSaltBytes + kDigestBytes)
        return false;
    record->iterations = qFromBigEndian<quint32>(decoded->constData());
    record->salt = decoded->mid(kCountBytes, kSaltBytes);
    record->digest = decoded->mid(kCountBytes + kSaltBytes);
    // The fields are filled even when the count is out of range, but the false result makes both
    // callers ignore them.
    return record->iterations >= kMinIterations && record->iterations <= kMaxIterations;
}

bool ServicePassword::matchesRecord(const QString &typed, const QString &record)
{
    Record parsed;
    if (!parse(record, &parsed))
        return false;
    return equalInConstantTime(derive(typed, parsed.salt, parsed.iterations), parsed.digest);
}

bool ServicePassword::isConfigured(const SettingsStore &store)
{
    Record parsed;
    // Whitespace around the stored value is ignored, here and in matches.
    return parse(store.value(kValueName).trimmed(), &parsed);
}

bool ServicePassword::store(SettingsStore &store, const QString &password)
{
    if (!isWellFormed(password))
        return false;
    const QString record = makeRecord(password);
    // An empty record, from a failed derivation, is never stored.
    return !record.isEmpty() && store.setValue(kValueName, record);
}

bool ServicePassword::matches(const SettingsStore &store, const QString &typed)
{
    return matchesRecord(typed, store.value(kValueName).trimmed());
}

} // namespace quillon
