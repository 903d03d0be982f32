// SHA-256, HMAC-SHA256 and PBKDF2-HMAC-SHA256 against published test vectors, and a service
// password record kept by an earlier version still matches.

#include <gtest/gtest.h>

#include "settings/pbkdf2.h"
#include "settings/servicepassword.h"

namespace quillon {
namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

TEST(Sha256, PublishedVectorsAcrossBlockBoundaries)
{
    struct Case {
        QByteArray message;
        const char *digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits in the first block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {QByteArray(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Sha256(c.message).toHex(), QByteArray(c.digest)) << c.message.left(20).constData();
}

TEST(HmacSha256, PublishedVectorsWithShortAndLongKeys)
{
    EXPECT_EQ(HmacSha256(QByteArray(20, '\x0b'), "Hi There").toHex(),
              QByteArray("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"));
    EXPECT_EQ(HmacSha256("Jefe", "what do ya want for nothing?").toHex(),
              QByteArray("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
    // A key longer than a block is hashed first.
    EXPECT_EQ(HmacSha256(QByteArray(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First").toHex(),
              QByteArray("60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"));
}

TEST(Pbkdf2HmacSha256, PublishedVectorsOfTwoBlocks)
{
    EXPECT_EQ(Pbkdf2HmacSha256("passwd", "salt", 1, 64),
              hex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                  "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"));
    EXPECT_EQ(Pbkdf2HmacSha256("Password", "NaCl", 80000, 64),
              hex("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                  "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"));
    // A shorter key is the start of the longer one.
    EXPECT_EQ(Pbkdf2HmacSha256("passwd", "salt", 1, 20), hex("55ac046e56e3089fec1691c22544b605f9418521"));
    EXPECT_TRUE(Pbkdf2HmacSha256("passwd", "salt", 0, 32).isEmpty());
}

TEST(ServicePasswordRecord, ARecordKeptByAnEarlierVersionStillMatches)
{
    // "482913", 1000 rounds, salt 00 01 ... 0F, as stored in an existing settings file.
    const QString record =
        QStringLiteral("pbkdf2-sha256$AAAD6AABAgMEBQYHCAkKCwwNDg/CRLPrTyVQfti4rXiel8fYpM+ij8JXy9b+FhL3/LaUog==");
    EXPECT_TRUE(ServicePassword::matchesRecord(QStringLiteral("482913"), record));
    EXPECT_FALSE(ServicePassword::matchesRecord(QStringLiteral("482914"), record));
}

} // namespace
} // namespace quillon
