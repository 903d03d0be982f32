// The service password: only six decimal digits are a password, the store keeps a salted digest
// and never the digits, and the check tells the right password from every other text.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "settings/secretwipe.h"
#include "settings/servicepassword.h"
#include "settings/settingsstore.h"

namespace quillon {
namespace {

// Few rounds keep the tests fast; the stored count is what the check uses.
constexpr quint32 kTestIterations = 2000;

TEST(ServicePassword, OnlySixDecimalDigitsAreWellFormed)
{
    const std::pair<const char *, bool> cases[] = {
        {"123456", true},  {"000000", true},   {"12345", false},   {"1234567", false}, {"", false},
        {"12345a", false}, {" 12345", false},  {"12345\n", false}, {"１２３４５６", false}, {"-12345", false},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(ServicePassword::isWellFormed(QString::fromUtf8(text)), expected) << text;
}

TEST(ServicePassword, RecordHoldsNoDigitsOfThePasswordAndChecksIt)
{
    const QString record = ServicePassword::makeRecord(QStringLiteral("482913"), kTestIterations);
    EXPECT_TRUE(record.startsWith(QStringLiteral("pbkdf2-sha256$"))) << record.toStdString();
    EXPECT_FALSE(record.contains(QStringLiteral("482913")));
    EXPECT_TRUE(ServicePassword::matchesRecord(QStringLiteral("482913"), record));
    for (const char *wrong : {"482914", "48291", "4829130", "", "182913"})
        EXPECT_FALSE(ServicePassword::matchesRecord(QString::fromLatin1(wrong), record)) << wrong;
    // A fresh salt every time: the same password never gives the same record.
    EXPECT_NE(ServicePassword::makeRecord(QStringLiteral("482913"), kTestIterations), record);
}

TEST(ServicePassword, UnreadableRecordsMatchNothing)
{
    QString truncated = ServicePassword::makeRecord(QStringLiteral("111111"), kTestIterations);
    truncated.chop(4);
    for (const QString &record : {QString(), QStringLiteral("111111"), QStringLiteral("pbkdf2-sha256$"),
                                  QStringLiteral("pbkdf2-sha256$!!!!"), truncated})
        EXPECT_FALSE(ServicePassword::matchesRecord(QStringLiteral("111111"), record)) << record.toStdString();
    // A record whose count was lowered to 1 is refused rather than checked cheaply.
    EXPECT_FALSE(ServicePassword::matchesRecord(QStringLiteral("111111"),
                                                ServicePassword::makeRecord(QStringLiteral("111111"), 1)));
}

TEST(ServicePassword, StoreKeepsTheDigestUnderTheApplicationKey)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quillon.ini"));
    SettingsStore store(path);
    EXPECT_FALSE(ServicePassword::isConfigured(store));
    EXPECT_FALSE(ServicePassword::matches(store, QString()));
    EXPECT_FALSE(ServicePassword::store(store, QStringLiteral("12345")));
    EXPECT_FALSE(ServicePassword::isConfigured(store));

    ASSERT_TRUE(ServicePassword::store(store, QStringLiteral("705318")));
    EXPECT_TRUE(ServicePassword::isConfigured(store));
    EXPECT_TRUE(ServicePassword::matches(store, QStringLiteral("705318")));
    EXPECT_FALSE(ServicePassword::matches(store, QStringLiteral("705319")));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("ServicePassword=\"pbkdf2-sha256$")) << content.constData();
    EXPECT_FALSE(content.contains("705318")) << content.constData();

    // Another store on the same file (the application after quillon-cli) finds it.
    EXPECT_TRUE(ServicePassword::matches(SettingsStore(path), QStringLiteral("705318")));
}

#ifdef Q_OS_UNIX
// The settings file is readable by its owner alone whenever it holds the digest: from the first
// write of the digest (a new file, or one made with the usual rights), through later writes of
// other values, and when a file already holding it had wider rights. A file without the digest
// keeps the rights it was made with.
TEST(ServicePassword, SettingsFileIsOwnerOnlyWhileItHoldsTheDigest)
{
    const mode_t previousMask = ::umask(022);
    constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    constexpr QFileDevice::Permissions kUsual = kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                 | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                 | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QString record = ServicePassword::makeRecord(QStringLiteral("480213"), kTestIterations);
    const QByteArray withDigest = "[SoftWare]\nZerith\\Quillon\\ServicePassword=\"" + record.toLatin1() + "\"\n";
    struct Case {
        const char *name;
        QByteArray before; ///< file content at the start; null for no file
        bool storeDigest;  ///< the digest is written, else the language
        bool ownerOnly;
    };
    const Case cases[] = {
        {"new file, digest", QByteArray(), true, true},
        {"usual file, digest", "[SoftWare]\nZerith\\Quillon\\Language=1\n", true, true},
        {"usual file holding the digest, language", withDigest, false, true},
        {"usual file, language", "[SoftWare]\nZerith\\Quillon\\Language=1\n", false, false},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zerith/Quillon.ini"));
        if (!c.before.isNull()) {
            ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Zerith"))));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.before);
            file.close();
            ASSERT_TRUE(file.setPermissions(kUsual));
        }
        SettingsStore store(path);
        ASSERT_TRUE(c.storeDigest ? store.setValue(ServicePassword::kValueName, record) : store.setLanguage(0)) << c.name;
        EXPECT_EQ((QFile::permissions(path) & kOthers) == 0, c.ownerOnly) << c.name;
        EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOwner) << c.name;
        if (!c.ownerOnly)
            continue;
        // Every later write keeps it so; the file still reads.
        ASSERT_TRUE(store.setLanguage(1)) << c.name;
        EXPECT_EQ(QFile::permissions(path) & kOthers, QFileDevice::Permissions()) << c.name;
        EXPECT_TRUE(ServicePassword::isConfigured(SettingsStore(path))) << c.name;
        EXPECT_EQ(SettingsStore(path).language(), 1) << c.name;
    }
    ::umask(previousMask);
}
#endif

// A wiped password leaves zeros where its characters were; characters another string still
// shares are left to it, and a literal is only let go of.
TEST(SecretWipe, OverwritesCharactersNoOtherStringHolds)
{
    QString typed = QString::fromLatin1("480213");
    const QChar *characters = typed.constData();
    WipeText(typed);
    EXPECT_TRUE(typed.isEmpty());
    EXPECT_EQ(QString(characters, 6), QString(6, QChar()));

    QByteArray bytes("480213");
    const char *stored = bytes.constData();
    WipeBytes(bytes);
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(QByteArray(stored, 6), QByteArray(6, '\0'));

    QString held = QString::fromLatin1("480213");
    const QString holder = held;
    WipeText(held);
    EXPECT_TRUE(held.isEmpty());
    EXPECT_EQ(holder, QStringLiteral("480213"));

    QString literal = QStringLiteral("480213");
    WipeText(literal);
    EXPECT_TRUE(literal.isEmpty());
}

} // namespace
} // namespace quillon
