// Backups: named by the (fake) clock, holding the image, pruned after a year.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>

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

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// An image with channels 1..`count` programmed at 146.52500 MHz, the rest empty.
MemoryImage::Bytes programmed(int count)
{
    MemoryImage::Bytes bytes{};
    bytes.fill(0xFF);
    for (int channel = 1; channel <= count; ++channel) {
        const std::size_t record = 0x10 + static_cast<std::size_t>(channel - 1) * 16;
        for (std::size_t k = 0; k < 8; ++k)
            bytes[record + k] = std::array<std::uint8_t, 4>{0x14, 0x65, 0x25, 0x00}[k % 4];
    }
    return bytes;
}

// The Backups window's list: newest first (several in one second in the order kept), kind from
// the name, source and channel count from the record; a backup of an older record or none at all
// is listed with an unknown source, and its channels are counted from the file.
TEST(BackupStore, ListsNewestFirstWithKindSourceAndChannels)
{
    QTemporaryDir dir;
    FakeClock time;
    BackupStore store(dir.path(), time.clock());
    QString error;
    time.now = QDateTime(QDate(2024, 5, 1), QTime(9, 0));
    const QString read = store.keep(programmed(3), BackupStore::Kind::Read, &error, QStringLiteral("/dev/ttyUSB0"));
    // A save replacing "my plan.dat" in the same second: the copy is named before the read.
    const QString plan = dir.filePath(QStringLiteral("my plan.dat"));
    ASSERT_TRUE(SaveDataFile(plan, programmed(128), nullptr));
    BackupStore::ReplacedCopy copy;
    ASSERT_TRUE(store.saveDataFile(plan, programmed(1), nullptr, &copy));
    time.now = QDateTime(QDate(2024, 5, 2), QTime(10, 0));
    const QString write = store.keep(programmed(0), BackupStore::Kind::Write, &error, QStringLiteral("COM3"));
    // A record line of the first form, and a backup the record does not know.
    const QString recordPath = dir.filePath(BackupStore::RecordName());
    QByteArray record = readBytes(recordPath);
    record.replace(QByteArrayLiteral(" %2Fdev%2FttyUSB0 3\n"), QByteArrayLiteral("\n"));
    writeBytes(recordPath, record);
    const QString unknown = dir.filePath(QStringLiteral("2023-01-01_080000_write.dat"));
    ASSERT_TRUE(SaveDataFile(unknown, programmed(7), nullptr));
    writeBytes(dir.filePath(QStringLiteral("notes.dat")), "not a backup");

    const QList<BackupStore::Backup> backups = store.list();
    std::vector<std::string> got;
    for (const BackupStore::Backup &b : backups)
        got.push_back(QFileInfo(b.path).fileName().toStdString() + "|" + b.time.toString(Qt::ISODate).toStdString()
                      + "|" + std::to_string(static_cast<int>(b.kind)) + "|" + b.source.toStdString() + "|"
                      + std::to_string(b.channels));
    const std::string planSource = QDir::toNativeSeparators(QFileInfo(plan).absoluteFilePath()).toStdString();
    EXPECT_EQ(got, (std::vector<std::string>{
                       "2024-05-02_100000_write.dat|2024-05-02T10:00:00|1|COM3|0",
                       "2024-05-01_090000_replaced.dat|2024-05-01T09:00:00|2|" + planSource + "|128",
                       "2024-05-01_090000_read.dat|2024-05-01T09:00:00|0||-1",
                       "2023-01-01_080000_write.dat|2023-01-01T08:00:00|1||-1",
                   }));
    EXPECT_EQ(backups[0].path, write);
    EXPECT_EQ(backups[1].path, copy.path);
    EXPECT_EQ(BackupStore::ProgrammedChannels(read), 3);
    EXPECT_EQ(BackupStore::ProgrammedChannels(unknown), 7);
    EXPECT_EQ(BackupStore::ProgrammedChannels(dir.filePath(QStringLiteral("notes.dat"))), -1);
    // The record still prunes by the first form's lines, and keeps the new columns it rewrites.
    time.now = QDateTime(QDate(2025, 5, 1), QTime(12, 0));
    EXPECT_EQ(store.prune(), 2);
    EXPECT_TRUE(readBytes(recordPath).contains("_write.dat "));
    EXPECT_TRUE(readBytes(recordPath).contains(" COM3 0\n"));
}

// Pruning removes what this program wrote and nothing else: not a user's file under a backup
// name (a data file saved there, or a backup of a version that kept no record), not a recorded
// backup the user has overwritten, not a link, and not the file about to be opened.
TEST(BackupStore, PrunesOnlyTheBackupsItWroteAndStillHold)
{
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "symbolic links";
#endif
    QTemporaryDir dir;
    FakeClock time;
    BackupStore store(dir.path(), time.clock());
    QString error;
    time.now = QDateTime(QDate(2022, 1, 1), QTime(8, 0));
    const QString own = store.keep(image(1), BackupStore::Kind::Read, &error);
    const QString overwritten = store.keep(image(2), BackupStore::Kind::Write, &error);
    const QString toOpen = store.keep(image(3), BackupStore::Kind::Read, &error);
    ASSERT_FALSE(toOpen.isEmpty()) << error.toStdString();
    // The user keeps a file of their own under one name and overwrites a backup.
    const QString users = dir.filePath(QStringLiteral("2021-11-30_120000_read.dat"));
    ASSERT_TRUE(QFile::copy(own, users));
    writeBytes(overwritten, "the user's own plan");
    // An old backup moved out of the folder, a link to it left in its place.
    QTemporaryDir outside;
    const QString linked = store.keep(image(4), BackupStore::Kind::Write, &error);
    const QString target = outside.filePath(QStringLiteral("club.dat"));
    ASSERT_TRUE(QFile::rename(linked, target));
    ASSERT_TRUE(QFile::link(target, linked));

    time.now = QDateTime(QDate(2024, 5, 1), QTime(14, 30));
    EXPECT_EQ(store.prune({toOpen}), 1);
    EXPECT_FALSE(QFile::exists(own));
    for (const QString &path : {users, overwritten, toOpen, linked, target})
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();

    // The spared backup goes at the next start that does not open it; the overwritten file and
    // the link stay for good.
    EXPECT_EQ(store.prune(), 1);
    EXPECT_FALSE(QFile::exists(toOpen));
    EXPECT_EQ(store.prune(), 0);
    for (const QString &path : {users, overwritten, linked, target})
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}

TEST(BackupStore, AFolderWithoutARecordLosesNothing)
{
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "symbolic links";
#endif
    // Backups of a version that kept no record, and a record that is a link, prune nothing.
    QTemporaryDir dir;
    FakeClock time;
    const QString old = dir.filePath(QStringLiteral("2020-01-01_080000_read.dat"));
    writeBytes(old, "backup of an earlier version");
    EXPECT_EQ(BackupStore(dir.path(), time.clock()).prune(), 0);
    EXPECT_TRUE(QFile::exists(old));

    QTemporaryDir linkedDir;
    BackupStore store(linkedDir.path(), time.clock());
    QString error;
    time.now = QDateTime(QDate(2020, 1, 1), QTime(8, 0));
    const QString backup = store.keep(image(1), BackupStore::Kind::Read, &error);
    const QString record = linkedDir.filePath(BackupStore::RecordName());
    ASSERT_TRUE(QFile::rename(record, dir.filePath(QStringLiteral("record"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("record")), record));
    time.now = QDateTime(QDate(2024, 5, 1), QTime(14, 30));
    EXPECT_EQ(store.prune(), 0);
    EXPECT_TRUE(QFile::exists(backup));
}

// A link named like the next backup, dangling or not, is never written through: the backup
// takes the next free name and the link's target stays as it was.
TEST(BackupStore, KeepsBackupsAsNewFilesNeverThroughALink)
{
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "symbolic links";
#endif
    QTemporaryDir dir;
    QTemporaryDir outside;
    FakeClock time;
    const QString folder = dir.filePath(QStringLiteral("backups"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString dangling = outside.filePath(QStringLiteral("planted.dat"));
    const QString existing = outside.filePath(QStringLiteral("existing.dat"));
    writeBytes(existing, "keep me");
    ASSERT_TRUE(QFile::link(dangling, folder + QStringLiteral("/2024-05-01_143005_read.dat")));
    ASSERT_TRUE(QFile::link(existing, folder + QStringLiteral("/2024-05-01_143005_read-2.dat")));

    BackupStore store(folder, time.clock());
    QString error;
    const QString path = store.keep(image(1), BackupStore::Kind::Read, &error);
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("2024-05-01_143005_read-3.dat")) << error.toStdString();
    EXPECT_TRUE(IsPlainFile(path));
    EXPECT_FALSE(QFileInfo::exists(dangling));
    EXPECT_EQ(readBytes(existing), QByteArray("keep me"));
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

namespace quillon {
namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

} // namespace

// A save over a file keeps the bytes it held, data file or not, as a backup in the record, which
// pruning removes after a year. A save that loses nothing (no file before, the same bytes, an
// empty file) or writes nothing keeps no copy.
TEST(BackupStore, ASaveKeepsWhatItReplacesUnderTheSamePruning)
{
    QTemporaryDir dir;
    FakeClock time;
    time.now = QDateTime(QDate(2023, 1, 2), QTime(8, 0, 1));
    BackupStore store(dir.filePath(QStringLiteral("backups")), time.clock());
    const QString file = dir.filePath(QStringLiteral("club.dat"));
    FileError error;
    BackupStore::ReplacedCopy copy;
    const auto nothingKept = [&copy] { return copy.path.isEmpty() && copy.error.isEmpty(); };

    ASSERT_TRUE(store.saveDataFile(file, image(1), &error, &copy));
    EXPECT_TRUE(nothingKept());
    ASSERT_TRUE(store.saveDataFile(file, image(1), &error, &copy));
    EXPECT_TRUE(nothingKept());

    const QByteArray first = fileBytes(file);
    ASSERT_TRUE(store.saveDataFile(file, image(2), &error, &copy));
    EXPECT_EQ(QFileInfo(copy.path).fileName(), QStringLiteral("2023-01-02_080001_replaced.dat"));
    EXPECT_EQ(fileBytes(copy.path), first);
    MemoryImage::Bytes saved{};
    ASSERT_EQ(OpenDataFile(file, &saved, &error), OpenResult::Opened);
    EXPECT_EQ(saved, image(2));

    putFile(file, "not a data file");
    ASSERT_TRUE(store.saveDataFile(file, image(3), &error, &copy));
    EXPECT_EQ(QFileInfo(copy.path).fileName(), QStringLiteral("2023-01-02_080001_replaced-2.dat"));
    EXPECT_EQ(fileBytes(copy.path), QByteArray("not a data file"));

    putFile(file, QByteArray());
    ASSERT_TRUE(store.saveDataFile(file, image(4), &error, &copy));
    EXPECT_TRUE(nothingKept());
    // A folder is not replaced, and nothing of it is kept.
    EXPECT_FALSE(store.saveDataFile(dir.path(), image(4), &error, &copy));
    EXPECT_TRUE(nothingKept());
    EXPECT_EQ(QDir(store.folder()).entryList({QStringLiteral("*.dat")}).size(), 2);

    EXPECT_TRUE(fileBytes(store.folder() + QLatin1Char('/') + BackupStore::RecordName())
                    .contains("2023-01-02_080001_replaced-2.dat "));
    time.now = QDateTime(QDate(2024, 5, 1), QTime(9, 0));
    EXPECT_EQ(store.prune(), 2);
    EXPECT_TRUE(QDir(store.folder()).entryList({QStringLiteral("*.dat")}).isEmpty());
}

// A copy that cannot be kept never fails the save: the file is written and the reason told.
TEST(BackupStore, ASaveWhoseCopyCannotBeKeptStillSaves)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("club.dat"));
    FileError error;
    ASSERT_TRUE(SaveDataFile(file, image(1), &error));
    putFile(dir.filePath(QStringLiteral("taken")), "a file where the folder would be");
    BackupStore store(dir.filePath(QStringLiteral("taken")));
    BackupStore::ReplacedCopy copy;
    ASSERT_TRUE(store.saveDataFile(file, image(2), &error, &copy));
    EXPECT_TRUE(copy.path.isEmpty());
    EXPECT_TRUE(copy.error.contains(QStringLiteral("taken"))) << copy.error.toStdString();
    MemoryImage::Bytes saved{};
    ASSERT_EQ(OpenDataFile(file, &saved, &error), OpenResult::Opened);
    EXPECT_EQ(saved, image(2));
}

// A lock that another program holds and that cannot be proven stale: the backup is kept, said
// to be unlisted, noted beside the record, and entered by the next update that gets the lock, so
// that it is pruned like the others. The wait for the lock is paid once, not at every update.
TEST(BackupStore, ABackupKeptWhileTheRecordIsLockedIsListedByTheNextUpdate)
{
    QTemporaryDir dir;
    FakeClock time;
    time.now = QDateTime(QDate(2023, 1, 2), QTime(8, 0, 1));
    BackupStore store(dir.path(), time.clock());
    QString error;
    BackupStore::Listing listing;
    ASSERT_FALSE(store.keep(image(1), BackupStore::Kind::Read, &error, QString(), &listing).isEmpty());
    EXPECT_TRUE(listing.listed);

    // Held by a running program (this one): not stale by any test.
    QLockFile held(dir.filePath(QStringLiteral("backup-record.lock")));
    ASSERT_TRUE(held.tryLock(0));
    QElapsedTimer waited;
    waited.start();
    const QString first = store.keep(image(2), BackupStore::Kind::Write, &error, QStringLiteral("/dev/ttyUSB0"), &listing);
    const qint64 firstWait = waited.restart();
    ASSERT_TRUE(QFile::exists(first));
    EXPECT_FALSE(listing.listed);
    EXPECT_TRUE(listing.lockHeld);
    EXPECT_FALSE(listing.neverListed);
    EXPECT_LT(firstWait, 4000);
    BackupStore::ReplacedCopy copy;
    FileError failure;
    const QString file = dir.filePath(QStringLiteral("club.dat"));
    ASSERT_TRUE(store.saveDataFile(file, image(3), &failure, &copy));
    ASSERT_TRUE(store.saveDataFile(file, image(4), &failure, &copy));
    EXPECT_LT(waited.elapsed(), 500) << "the same holder is not waited for again";
    EXPECT_TRUE(QFile::exists(copy.path));
    EXPECT_FALSE(copy.listing.listed);
    EXPECT_TRUE(copy.listing.lockHeld);
    const QString record = dir.filePath(BackupStore::RecordName());
    EXPECT_FALSE(fileBytes(record).contains(QFileInfo(first).fileName().toUtf8()));
    // The notes are the store's own files, as the record and its lock are.
    const QStringList own = store.ownFiles();
    EXPECT_EQ(own.size(), 4) << own.join(' ').toStdString();
    EXPECT_TRUE(own.contains(record));
    EXPECT_TRUE(own.contains(dir.filePath(QStringLiteral("backup-record.lock"))));

    held.unlock();
    const QList<BackupStore::Backup> listed = store.list();
    ASSERT_EQ(listed.size(), 3);
    const auto found = std::find_if(listed.begin(), listed.end(), [&](const auto &b) { return b.path == first; });
    ASSERT_NE(found, listed.end());
    EXPECT_EQ(found->source, QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(found->channels, BackupStore::ProgrammedChannels(first));
    EXPECT_TRUE(fileBytes(record).contains(QFileInfo(first).fileName().toUtf8() + ' '));
    EXPECT_EQ(store.ownFiles().size(), 2);

    time.now = QDateTime(QDate(2024, 5, 1), QTime(9, 0));
    EXPECT_EQ(store.prune(), 3);
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.dat")}).contains(QStringLiteral("club.dat")));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.dat")}).size(), 1);
}

// A note is trusted only for the backup its own name gives; a forged one enters nothing.
TEST(BackupStore, ANoteEntersOnlyTheBackupItNames)
{
    QTemporaryDir dir;
    FakeClock time;
    BackupStore store(dir.path(), time.clock());
    putFile(dir.filePath(QStringLiteral("2023-01-01_000000_read.dat")), "the user's own file");
    putFile(dir.filePath(QStringLiteral("backup-record-pending-2023-01-01_000000_write.dat.txt")),
            "2023-01-01_000000_read.dat 00 - -\n");
    EXPECT_EQ(store.list().size(), 1);
    time.now = QDateTime(QDate(2024, 5, 1), QTime(9, 0));
    EXPECT_EQ(store.prune(), 0);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("2023-01-01_000000_read.dat"))));
}

} // namespace quillon
