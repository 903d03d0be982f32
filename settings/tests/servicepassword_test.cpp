// The service password: only six decimal digits are a password, the store keeps a salted digest
// and never the digits, and the check tells the right password from every other text.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace
} // namespace quillon
