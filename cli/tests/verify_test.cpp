// quillon-cli read and write keep backups, and write --verify reads the rows back, against the
// virtual radio on a pseudo-terminal. The backups go to a scratch XDG_DATA_HOME.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "cli/tests/datafilefixture.h"
#include "files/backupstore.h"
#include "files/datafile.h"
#include "model/bandtable.h"
#include "model/defaultimage.h"
#include "tools/ptyradio.h"

namespace quillon {
namespace {

/// Frames of a complete write: handshake, query, acknowledgement, 240 blocks, end.
constexpr int kWriteFrames = 3 + 240 + 1;

MemoryImage::Bytes radioMemory()
{
    MemoryImage image;
    LoadDefaultImage(image, BandTable());
    return image.bytes();
}

MemoryImage::Bytes fileImage()
{
    MemoryImage::Bytes bytes = radioMemory();
    for (int i = 0x10; i < 0x810; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 13);
    return bytes;
}

class VerifyAndBackups : public ::testing::Test {
protected:
    void startRadio(const RadioFaults &faults = {})
    {
        m_radio = std::make_unique<VirtualRadio>(radioMemory(), faults);
        std::string error;
        ASSERT_TRUE(m_radio->start(&error)) << error;
    }

    QString device() const { return QString::fromStdString(m_radio->devicePath()); }
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QDir backups() const { return QDir(m_dir.filePath(QStringLiteral("data/Zerith/Quillon/backups"))); }

    int cli(const QStringList &args, QString *err)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUILLON_CLI), args);
        process.waitForFinished(60000);
        *err = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    void writeDataFile(const QString &file, const MemoryImage::Bytes &image) { testfiles::WriteDataFile(file, image); }
    std::optional<MemoryImage::Bytes> readDataFile(const QString &file) { return testfiles::ReadDataFile(file); }

    std::unique_ptr<VirtualRadio> m_radio;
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
    EXPECT_TRUE(err.contains(QStringLiteral("Verification failed: 1 rows differ.\nRow 5 (0x050): written ")))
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
    EXPECT_EQ(m_radio->stop().memory()[0x10], fileImage()[0x10]);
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

} // namespace
} // namespace quillon
