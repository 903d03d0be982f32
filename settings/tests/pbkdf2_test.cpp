// PBKDF2-HMAC-SHA256 against published test vectors, and service password records kept by
// earlier versions still match.

#include <gtest/gtest.h>

#include "settings/pbkdf2.h"
#include "settings/servicepassword.h"

namespace quillon {
namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

TEST(Pbkdf2HmacSha256, PublishedVectors)
{
    struct Case {
        QByteArray password;
        QByteArray salt;
        quint32 iterations;
        const char *key;
    };
    const Case cases[] = {
        {"password", "salt", 1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"password", "salt", 2, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {"password", "salt", 4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        // 40 bytes: the second block is cut short.
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        // Zero bytes inside the password and the salt are bytes like any other.
        {QByteArray("pass\0word", 9), QByteArray("sa\0lt", 5), 4096, "89b69d0516f829893c696226650a8687"},
        // Two whole blocks.
        {"passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
        {"Password", "NaCl", 80000,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
         "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
        // Passwords of a whole HMAC block, one byte more (hashed first) and none (as Python's
        // hashlib.pbkdf2_hmac derives them).
        {QByteArray(64, 'k'), "salt", 3, "59e38449e5b5499366e8ef715d2cb11880bafafa02ff5699caa77948092dc60c"},
        {QByteArray(65, 'k'), "salt", 3, "37681f3749277f6b4ddde0ffeb99b3fcf332f61ba1ee3612ed0fd921583c6cfe"},
        {QByteArray(), "salt", 3, "5ddf839afa2d5fb4be56e1a0f48917617559bef61ec122bfca1c7f75ac8f401d"},
    };
    for (const Case &c : cases) {
        const QByteArray expected = hex(c.key);
        EXPECT_EQ(Pbkdf2HmacSha256(c.password, c.salt, c.iterations, int(expected.size())).toHex(), expected.toHex())
            << c.password.size() << " bytes, " << c.iterations << " rounds";
    }
    // A shorter key is the start of the longer one.
    EXPECT_EQ(Pbkdf2HmacSha256("passwd", "salt", 1, 20), hex("55ac046e56e3089fec1691c22544b605f9418521"));
    EXPECT_TRUE(Pbkdf2HmacSha256("passwd", "salt", 1, 0).isEmpty());
    EXPECT_TRUE(Pbkdf2HmacSha256("passwd", "salt", 0, 32).isEmpty());
}

TEST(ServicePasswordRecord, RecordsKeptByEarlierVersionsStillMatch)
{
    struct Case {
        const char *what;
        const char *password;
        const char *record;
    };
    const Case cases[] = {
        // 1000 rounds, salt 00 01 ... 0F, as stored in an existing settings file.
        {"1000 rounds", "482913",
         "pbkdf2-sha256$AAAD6AABAgMEBQYHCAkKCwwNDg/CRLPrTyVQfti4rXiel8fYpM+ij8JXy9b+FhL3/LaUog=="},
        // Made by the version that kept 600,000 rounds for a new password.
        {"600000 rounds", "604817",
         "pbkdf2-sha256$AAknwHPM7vnTdXLVjWoFM/aMuNEbihCBLRUUDMYDkCVBKsDKYHOJxQWhK2xYTXc4SIEe+Q=="},
    };
    for (const Case &c : cases) {
        const QString record = QString::fromLatin1(c.record);
        QString wrong = QString::fromLatin1(c.password);
        wrong[5] = QChar(wrong.at(5).unicode() == '9' ? '0' : wrong.at(5).unicode() + 1);
        EXPECT_TRUE(ServicePassword::matchesRecord(QString::fromLatin1(c.password), record)) << c.what;
        EXPECT_FALSE(ServicePassword::matchesRecord(wrong, record)) << c.what;
    }
}

} // namespace
} // namespace quillon
