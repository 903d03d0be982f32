// quillon-cli read and write keep backups, and write --verify reads the rows back, against the
// virtual radio on a pseudo-terminal. The backups go to a scratch XDG_DATA_HOME.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "cli/tests/datafilefixture.h"
#include "files/backupstore.h"
#include "files/datafile.h"
#include "tools/tests/radiofixture.h"

namespace quillon {
namespace {

using test::kWriteFrames;

MemoryImage::Bytes radioMemory()
{
    return test::DefaultRadioMemory();
}

MemoryImage::Bytes fileImage()
{
    return test::PatternedChannels(radioMemory(), 13);
}

class VerifyAndBackups : public ::testing::Test {
protected:
    void startRadio(const RadioFaults &faults = {})
    {
        std::string error;
        ASSERT_TRUE(m_radio.start(radioMemory(), faults, &error)) << error;
    }

    QString device() const { return m_radio.port(); }
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QDir backups() const { return QDir(m_dir.filePath(QStringLiteral("data/Zerith/Quillon/backups"))); }

    int cli(const QStringList &args, QString *err)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUILLON_QUICK_CLI), args);
        process.waitForFinished(60000);
        *err = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    void writeDataFile(const QString &file, const MemoryImage::Bytes &image) { testfiles::WriteDataFile(file, image); }
    std::optional<MemoryImage::Bytes> readDataFile(const QString &file) { return testfiles::ReadDataFile(file); }

    test::RadioFixture m_radio;
    QTemporaryDir m_dir;
};

TEST_F(VerifyAndBackups, VerifyCatchesARowTheRadioStoresWronglyAndTheWriteIsKept)
{
    writeDataFile(path("file.dat"), fileImage());
    RadioFaults faults;
    faults.corruptRow = 5;
    startRadio(faults);
    QString err;
    EXPECT_EQ(cli({"write", "--port", device(), path("file.dat"), "--verify"}, &err), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("Writing completed!\nPort Closed.\n"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("Verification failed: 1 row differs.\nRow 5 (0x050): written ")))
        << err.toStdString();
    // After the rows, the same places in the user's terms: row 5 holds channel 5's record.
    EXPECT_TRUE(err.contains(QStringLiteral("\nDiffers: Channel 5\n"))) << err.toStdString();
    const QStringList kept = backups().entryList({QStringLiteral("*_write.dat")});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readDataFile(backups().filePath(kept.first())), fileImage());
    EXPECT_TRUE(err.contains(QStringLiteral("Backup kept: ") + backups().filePath(kept.first())));
}

TEST_F(VerifyAndBackups, VerifyPassesWhenTheRadioHoldsTheWriteAndNoBackupKeepsNone)
{
    writeDataFile(path("file.dat"), fileImage());
    startRadio();
    QString err;
    EXPECT_EQ(cli({"write", "--port", device(), path("file.dat"), "--verify", "--no-backup"}, &err), 0);
    EXPECT_TRUE(err.endsWith(QStringLiteral("Verifying: reading rows 0-239 back...\n"
                                            "Verification passed: the radio holds every row written.\n")))
        << err.toStdString();
    EXPECT_FALSE(backups().exists());
}

TEST_F(VerifyAndBackups, ARadioThatDoesNotAnswerTheReadBackMakesVerificationNotPossible)
{
    writeDataFile(path("file.dat"), fileImage());
    RadioFaults faults;
    faults.silenceFrom = kWriteFrames + 1;
    startRadio(faults);
    QString err;
    // Written, but what the radio holds is not known: neither success nor a failed write.
    EXPECT_EQ(cli({"write", "--port", device(), path("file.dat"), "--verify", "--no-backup"}, &err), 3);
    EXPECT_TRUE(err.contains(QStringLiteral("Writing completed!")));
    EXPECT_TRUE(err.endsWith(QStringLiteral("Verification not possible: the radio did not answer.\n")))
        << err.toStdString();
    EXPECT_EQ(m_radio.finalMemory()[0x10], fileImage()[0x10]);
}

TEST_F(VerifyAndBackups, ReadKeepsWhatItReadAndPrunesBackupsOlderThanAYear)
{
    // A backup an earlier read kept in 2001 (only what the record lists is ever pruned).
    BackupStore earlier(backups().path(), [] { return QDateTime(QDate(2001, 1, 1), QTime(12, 0)); });
    QString error;
    const QString old = earlier.keep(fileImage(), BackupStore::Kind::Read, &error);
    ASSERT_EQ(old, backups().filePath(QStringLiteral("2001-01-01_120000_read.dat"))) << error.toStdString();
    startRadio();
    QString err;
    ASSERT_EQ(cli({"read", "--port", device(), path("radio.dat")}, &err), 0) << err.toStdString();
    EXPECT_FALSE(QFile::exists(old));
    const QStringList kept = backups().entryList({QStringLiteral("*.dat")});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept.first().endsWith(QStringLiteral("_read.dat")));
    EXPECT_EQ(readDataFile(backups().filePath(kept.first())), radioMemory());
}

// Every command that writes a data file over another keeps what the file held, in the record of
// the backups, and says where; --no-backup keeps nothing, nor does a write of the same bytes.
TEST_F(VerifyAndBackups, CommandsReplacingADataFileKeepWhatItHeld)
{
    startRadio();
    const MemoryImage::Bytes raw = radioMemory();
    QFile image(path("image.bin"));
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    image.write(reinterpret_cast<const char *>(raw.data()), static_cast<qint64>(raw.size()));
    image.close();
    QFile csv(path("in.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("CH,RX Freq\n1,146.5\n");
    csv.close();
    writeDataFile(path("other.dat"), fileImage());

    const QStringList commands[] = {
        {"new", path("club.dat")},
        {"pack", path("image.bin"), path("club.dat")},
        {"import", path("club.dat"), path("in.csv")},
        {"import", path("other.dat"), path("in.csv"), "--output", path("club.dat")},
        {"read", "--port", device(), path("club.dat")},
    };
    for (const QStringList &args : commands) {
        SCOPED_TRACE(args.join(' ').toStdString());
        QFile::remove(path("club.dat"));
        writeDataFile(path("club.dat"), fileImage());
        QFile before(path("club.dat"));
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        const QByteArray held = before.readAll();
        before.close();
        const QStringList earlier = backups().entryList({QStringLiteral("*_replaced*.dat")});
        QString err;
        ASSERT_EQ(cli(args, &err), 0) << err.toStdString();
        QStringList kept = backups().entryList({QStringLiteral("*_replaced*.dat")});
        for (const QString &name : earlier)
            kept.removeOne(name);
        ASSERT_EQ(kept.size(), 1);
        const QString copy = backups().filePath(kept.first());
        QFile copied(copy);
        ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
        EXPECT_EQ(copied.readAll(), held);
        EXPECT_TRUE(err.contains(QStringLiteral("Replaced file kept as ") + copy + QLatin1Char('\n')))
            << err.toStdString();
        QFile record(backups().filePath(BackupStore::RecordName()));
        ASSERT_TRUE(record.open(QIODevice::ReadOnly));
        EXPECT_TRUE(record.readAll().contains(kept.first().toUtf8() + ' '));
        if (args.first() == QLatin1String("read"))
            startRadio();

        // The same again, with --no-backup, keeps nothing.
        writeDataFile(path("club.dat"), fileImage());
        ASSERT_EQ(cli(args + QStringList{"--no-backup"}, &err), 0) << err.toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("Replaced file"))) << err.toStdString();
        EXPECT_EQ(backups().entryList({QStringLiteral("*_replaced*.dat")}).size(), earlier.size() + 1);
        if (args.first() == QLatin1String("read"))
            startRadio();
    }

    // Writing the bytes the file holds loses nothing: no copy, no line.
    const int copies = backups().entryList({QStringLiteral("*_replaced*.dat")}).size();
    QString err;
    ASSERT_EQ(cli({"new", path("same.dat")}, &err), 0);
    ASSERT_EQ(cli({"new", path("same.dat")}, &err), 0);
    EXPECT_FALSE(err.contains(QStringLiteral("Replaced file"))) << err.toStdString();
    EXPECT_EQ(backups().entryList({QStringLiteral("*_replaced*.dat")}).size(), copies);
}

// A backups folder that cannot be made: the data file is written all the same, and stderr says
// why no copy was kept.
TEST_F(VerifyAndBackups, ACopyThatCannotBeKeptDoesNotFailTheCommand)
{
    writeDataFile(path("club.dat"), fileImage());
    QFile blocker(path("data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // XDG_DATA_HOME is a file, not a folder
    blocker.close();
    QString err;
    ASSERT_EQ(cli({"new", path("club.dat")}, &err), 0) << err.toStdString();
    EXPECT_TRUE(err.startsWith(QStringLiteral("Replaced file not kept: "))) << err.toStdString();
    EXPECT_EQ(readDataFile(path("club.dat")), radioMemory());
}


// Another program holds the record's lock (a running process on this computer, so the lock
// cannot be proven stale): the copy a command keeps is kept and said in one line not to be listed
// yet, after a short wait; the next command that gets the lock lists it.
TEST_F(VerifyAndBackups, ACopyKeptWhileTheRecordIsLockedIsListedByTheNextCommand)
{
    QProcess holder;
    holder.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(backups().mkpath(QStringLiteral(".")));
    QFile lock(backups().filePath(QStringLiteral("backup-record.lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(holder.processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    lock.close();

    writeDataFile(path("club.dat"), fileImage());
    QString err;
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(cli({"new", path("club.dat")}, &err), 0) << err.toStdString();
    EXPECT_LT(timer.elapsed(), 4000);
    const QStringList copies = backups().entryList({QStringLiteral("*_replaced*.dat")});
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(err, QStringLiteral("Replaced file kept as %1. It is not listed in the backup record yet (its lock is "
                                  "held by another program and could not be proven stale); the next run that can "
                                  "open the record lists it.\n")
                       .arg(backups().filePath(copies.first())));
    EXPECT_FALSE(QFile::exists(backups().filePath(BackupStore::RecordName())));

    holder.kill();
    holder.waitForFinished();
    // The holder has ended: its lock is stale, and the next command lists both copies.
    writeDataFile(path("club.dat"), fileImage());
    ASSERT_EQ(cli({"new", path("club.dat")}, &err), 0) << err.toStdString();
    EXPECT_TRUE(err.startsWith(QStringLiteral("Replaced file kept as "))) << err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("not listed"))) << err.toStdString();
    QFile record(backups().filePath(BackupStore::RecordName()));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QByteArray listed = record.readAll();
    for (const QString &copy : backups().entryList({QStringLiteral("*_replaced*.dat")}))
        EXPECT_TRUE(listed.contains(copy.toUtf8() + ' ')) << copy.toStdString();
    EXPECT_EQ(backups().entryList({QStringLiteral("*_replaced*.dat")}).size(), 2);
    EXPECT_TRUE(backups().entryList({QStringLiteral("backup-record-pending-*")}).isEmpty());
}

} // namespace
} // namespace quillon
