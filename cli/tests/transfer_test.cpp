// quillon-cli read and write against the virtual radio on a pseudo-terminal.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "cli/tests/datafilefixture.h"
#include "files/datafile.h"
#include "model/bandtable.h"
#include "model/defaultimage.h"
#include "tools/tests/radiofixture.h"

namespace quillon {
namespace {

// status is -1 when the process did not exit normally; err holds the whole of stderr decoded as
// UTF-8.
struct CliRun {
    int status = -1;
    QString err;
};

MemoryImage::Bytes radioMemory()
{
    // Serves both as the radio's starting memory and as the expected read result; tests call it
    // again to compare, so every call must give the same bytes.
    return test::PatternedChannels(test::DefaultRadioMemory(), 11);
}

class CliTransfer : public ::testing::Test {
protected:
    void startRadio(const MemoryImage::Bytes &memory, const RadioFaults &faults = {})
    {
        std::string error;
        // A fatal assertion inside a helper returns only from the helper, so the test goes on
        // after a radio that failed to start.
        ASSERT_TRUE(m_radio.start(memory, faults, &error)) << error;
    }

    /// The radio after it has been stopped.
    const RadioSimulator &radio() { return m_radio.stop(); }
    QString device() const { return m_radio.port(); }
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    CliRun cli(const QStringList &args)
    {
        QProcess process;
        // Runs the quick build of the CLI with short pauses; 60 seconds covers a whole transfer.
        process.start(QStringLiteral(QUILLON_QUICK_CLI), args);
        process.waitForFinished(60000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardError())};
    }

    void writeDataFile(const QString &file, const MemoryImage::Bytes &image) { testfiles::WriteDataFile(file, image); }
    std::optional<MemoryImage::Bytes> readDataFile(const QString &file) { return testfiles::ReadDataFile(file); }

    test::RadioFixture m_radio;
    QTemporaryDir m_dir;
};

TEST_F(CliTransfer, ReadWritesTheRadiosMemoryToAFileAndLogsOnStderr)
{
    startRadio(radioMemory());
    const CliRun run = cli({"read", "--port", device(), path("radio.dat")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(readDataFile(path("radio.dat")), radioMemory());
    // With stderr a pipe, the status log and the progress come out as plain lines, which is why
    // the 50% line can be matched as text.
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Opening Port...\nTransfering data blocks...\n")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Completion percentage:  50%\n")));
    // Then the line of the backup kept (in the build folder: XDG_DATA_HOME).
    EXPECT_TRUE(run.err.contains(QStringLiteral("Reading completed!\nPort Closed.\nBackup kept: "))) << run.err.toStdString();
}

TEST_F(CliTransfer, WriteWithYesSendsRows0To239OfTheFile)
{
    MemoryImage::Bytes file = radioMemory();
    // Rows below 0xD00 get the pattern i*7 modulo 256, and one band-limit byte is flipped so the
    // band question comes up and --yes answers it. Bytes 0xF00-0xFFF are zeroed: 240 rows of 16
    // bytes end at 0xF00, so those bytes must not reach the radio.
    for (int i = 0; i < 0xD00; ++i)
        file[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7);
    file[0xD01] ^= 0x10; // other band limits than the radio's
    for (int i = 0xF00; i < 0x1000; ++i)
        file[static_cast<std::size_t>(i)] = 0x00;
    writeDataFile(path("file.dat"), file);
    startRadio(radioMemory());
    const CliRun run = cli({"write", "--port", device(), path("file.dat"), "--yes"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("FrequencyRange has been changed!Go on?")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("Writing completed!\nPort Closed.\nBackup kept: "))) << run.err.toStdString();
    const MemoryImage::Bytes after = radio().memory();
    // The radio must hold the file's first 0xF00 bytes and keep its own bytes from 0xF00 on.
    EXPECT_TRUE(std::equal(file.begin(), file.begin() + 0xF00, after.begin()));
    EXPECT_TRUE(std::equal(after.begin() + 0xF00, after.end(), radioMemory().begin() + 0xF00));
}

TEST_F(CliTransfer, WriteRefusesOtherBandLimitsWithoutYes)
{
    MemoryImage::Bytes file = radioMemory();
    file[0xD04] = 0x41; // band 2 starts at 410 MHz
    writeDataFile(path("file.dat"), file);
    startRadio(radioMemory());
    const CliRun run = cli({"write", "--port", device(), path("file.dat")});
    EXPECT_EQ(run.status, 1);
    // The radio's bands come first, then the file's; only the second band's start differs.
    EXPECT_TRUE(run.err.contains(QStringLiteral("136-174, 400-470, 350-390, 470-520 MHz, the file holds "
                                                "136-174, 410-470, 350-390, 470-520 MHz")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("--yes")));
    std::string kinds;
    for (const auto &frame : radio().frames())
        kinds += frame.kind;
    EXPECT_EQ(kinds, "TQ"); // nothing beyond the query
    EXPECT_EQ(radio().memory(), radioMemory());
}

TEST_F(CliTransfer, RetriesAnswerTheFailurePromptAndAFailedReadWritesNoFile)
{
    RadioFaults faults;
    // The radio is silent from frame 1 on, so every attempt times out after its handshake. With
    // --retries 2 there are three attempts, two Retry answers and a final Cancel, and three
    // handshake frames.
    faults.silenceFrom = 1;
    startRadio(radioMemory(), faults);
    // An existing file with empty content must still be empty afterwards, which shows that a
    // failed read does not replace it.
    writeDataFile(path("old.dat"), MemoryImage::Bytes{});
    const CliRun run = cli({"read", "--port", device(), "--retries", "2", path("old.dat")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.count(QStringLiteral("Check Connection. Retry or Cancel? Retry\n")), 2);
    EXPECT_EQ(run.err.count(QStringLiteral("Check Connection. Retry or Cancel? Cancel\n")), 1);
    EXPECT_EQ(run.err.count(QStringLiteral("ERROR:Timeout while waiting for data blocks.")), 3);
    EXPECT_EQ(radio().frames().size(), 3u); // three handshakes
    EXPECT_EQ(readDataFile(path("old.dat")), MemoryImage::Bytes{}); // untouched
}

// A write that stops among the rows leaves the radio half-programmed: stderr says so, exit 1.
TEST_F(CliTransfer, AWriteThatStopsAmongTheRowsSaysTheRadioIsPartlyWritten)
{
    RadioFaults faults;
    // Silence from frame 40 on falls among the row blocks: the handshake and query pass, and some
    // rows are sent before the radio stops answering.
    faults.silenceFrom = 40;
    writeDataFile(path("file.dat"), radioMemory());
    startRadio(radioMemory(), faults);
    const CliRun run = cli({"write", "--port", device(), path("file.dat")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.endsWith(QStringLiteral("Check Connection. Retry or Cancel? Cancel\n"
                                                "The radio now holds a partly written memory. Repeat Write to "
                                                "Radio before using it.\n")))
        << run.err.toStdString();
}

TEST_F(CliTransfer, APortThatCannotBeOpenedSaysWhy)
{
    // For a device that does not exist, the message names it with the system's reason, and no
    // output file is created.
    const CliRun run = cli({"read", "--port", "/dev/quillon-no-such-port", path("out.dat")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Cannot Open Communication Port.\n/dev/quillon-no-such-port: ")))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("out.dat")));

    // Exit status 2 is a usage error: --port is missing, or --retries is not a whole number.
    EXPECT_EQ(cli({"read", path("out.dat")}).status, 2);
    EXPECT_EQ(cli({"write", "--port", "/dev/null", "--retries", "x", path("out.dat")}).status, 2);
}

} // namespace
} // namespace quillon
