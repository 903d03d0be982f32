// Backups: named by the (fake) clock, holding the image, pruned after a year.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "files/backupstore.h"
#include "files/filestore.h"

namespace quillon {
namespace {

MemoryImage::Bytes image(std::uint8_t seed)
{
    MemoryImage::Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + seed);
    return bytes;
}

struct FakeClock {
    QDateTime now{QDate(2024, 5, 1), QTime(14, 30, 5)};
    BackupStore::Clock clock() { return [this] { return now; }; }
};

TEST(BackupStore, KeepsEachTransferAsADataFileNamedByTimeAndKind)
{
    QTemporaryDir dir;
    FakeClock time;
    BackupStore store(dir.filePath(QStringLiteral("backups")), time.clock());
    QString error;
    const QString read = store.keep(image(1), BackupStore::Kind::Read, &error);
    const QString write = store.keep(image(2), BackupStore::Kind::Write, &error);
    const QString again = store.keep(image(3), BackupStore::Kind::Read, &error); // the same second
    EXPECT_EQ(QFileInfo(read).fileName(), QStringLiteral("2024-05-01_143005_read.dat"));
    EXPECT_EQ(QFileInfo(write).fileName(), QStringLiteral("2024-05-01_143005_write.dat"));
    EXPECT_EQ(QFileInfo(again).fileName(), QStringLiteral("2024-05-01_143005_read-2.dat"));
    for (const auto &[path, seed] : {std::pair{read, 1}, {write, 2}, {again, 3}}) {
        MemoryImage::Bytes stored{};
        FileError failure;
        ASSERT_EQ(OpenDataFile(path, &stored, &failure), OpenResult::Opened) << path.toStdString();
        EXPECT_EQ(stored, image(static_cast<std::uint8_t>(seed)));
    }
}

TEST(BackupStore, PrunesBackupsOlderThanAYearAndNothingElse)
{
    QTemporaryDir dir;
    FakeClock time;
    BackupStore store(dir.path(), time.clock());
    QString error;
    time.now = QDateTime(QDate(2023, 4, 30), QTime(9, 0)); // a year and a day before 2024-05-01
    const QString old = store.keep(image(1), BackupStore::Kind::Read, &error);
    time.now = QDateTime(QDate(2023, 5, 2), QTime(9, 0)); // a day less than a year before
    const QString recent = store.keep(image(2), BackupStore::Kind::Write, &error);
    QFile other(dir.filePath(QStringLiteral("2001-01-01_club.dat")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    time.now = QDateTime(QDate(2024, 5, 1), QTime(14, 30));
    EXPECT_EQ(store.prune(), 1);
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_TRUE(QFile::exists(recent));
    EXPECT_TRUE(other.exists());
}

TEST(BackupStore, AFolderThatCannotBeMadeGivesAReasonNotAPath)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    BackupStore store(blocker.fileName() + QStringLiteral("/backups"));
    QString error;
    EXPECT_TRUE(store.keep(image(1), BackupStore::Kind::Read, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

TEST(BackupStore, DefaultFolderIsTheApplicationsWhicheverFaceAsks)
{
    const QString folder = BackupStore::DefaultFolder();
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/Zerith/Quillon/backups"))) << folder.toStdString();
}

} // namespace
} // namespace quillon
