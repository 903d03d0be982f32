// quillon-cli write --repeat against virtual radios on pseudo-terminals: the port is a symbolic
// link that the test points at the next radio before it answers the prompt, as a dealer plugs the
// cable into the next radio. The backups and the fleet log go to a scratch XDG_DATA_HOME.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cli/tests/datafilefixture.h"
#include "tools/tests/radiofixture.h"

namespace quillon {
namespace {

const QString kPrompt = QStringLiteral("or type q to finish.");

using test::kWriteFrames;

MemoryImage::Bytes radioMemory()
{
    return test::DefaultRadioMemory();
}

MemoryImage::Bytes fileImage()
{
    return test::PatternedChannels(radioMemory(), 7);
}

class FleetWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        testfiles::WriteDataFile(path("file.dat"), fileImage());
    }

    void TearDown() override
    {
        if (m_cli.state() != QProcess::NotRunning) {
            m_cli.kill();
            m_cli.waitForFinished(5000);
        }
    }

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QDir backups() const { return QDir(m_dir.filePath(QStringLiteral("data/Zerith/Quillon/backups"))); }

    /// Plugs the cable into a new radio with `faults`.
    void connectRadio(const RadioFaults &faults = {})
    {
        m_radios.emplace_back();
        std::string error;
        ASSERT_TRUE(m_radios.back().start(radioMemory(), faults, &error)) << error;
        QFile::remove(path("radio"));
        ASSERT_TRUE(QFile::link(m_radios.back().port(), path("radio")));
    }

    void start(QStringList extra)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        m_cli.setProcessEnvironment(environment);
        m_cli.start(QStringLiteral(QUILLON_QUICK_CLI),
                    QStringList{"write", "--repeat", "--port", path("radio"), path("file.dat")} + extra);
        ASSERT_TRUE(m_cli.waitForStarted(10000));
        m_cli.setReadChannel(QProcess::StandardError); // the questions come on stderr
    }

    /// Waits until the CLI has asked `count` times after a radio; the last question's line.
    QString waitForPrompt(int count)
    {
        while (m_err.count(kPrompt) < count) {
            if (!m_cli.waitForReadyRead(60000))
                return QStringLiteral("(no question %1; stderr: %2)").arg(count).arg(m_err);
            m_err += QString::fromUtf8(m_cli.readAllStandardError());
            m_out += QString::fromUtf8(m_cli.readAllStandardOutput());
        }
        const QStringList lines = m_err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            if (it->endsWith(kPrompt))
                return *it;
        }
        return {};
    }

    void answer(const char *line) { m_cli.write(line); }

    int finish()
    {
        m_cli.closeWriteChannel();
        if (!m_cli.waitForFinished(60000))
            return -1;
        m_err += QString::fromUtf8(m_cli.readAllStandardError());
        m_out += QString::fromUtf8(m_cli.readAllStandardOutput());
        return m_cli.exitStatus() == QProcess::NormalExit ? m_cli.exitCode() : -1;
    }

    /// The CSV lines after the header, with the start time and duration taken out.
    QStringList logLines(const QString &csv) const
    {
        QStringList lines = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        if (lines.isEmpty() || lines.first() != QStringLiteral("Radio,Start,Duration (s),Result,Differing channels,Other differing rows"))
            return {QStringLiteral("no header: ") + csv};
        lines.removeFirst();
        static const QRegularExpression times(QStringLiteral("^(\\d+),\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d,\\d+\\.\\d,"));
        for (QString &line : lines)
            line.replace(times, QStringLiteral("\\1,"));
        return lines;
    }

    QTemporaryDir m_dir;
    std::vector<test::RadioFixture> m_radios;
    QProcess m_cli;
    QString m_err;
    QString m_out;
};

TEST_F(FleetWrite, WritesRadioAfterRadioRepeatsAFailedOneAndLogsEach)
{
    connectRadio();
    start({"--verify", "--fleet-log", path("fleet.csv")});
    EXPECT_EQ(waitForPrompt(1).toStdString(),
              "Radio 1: Verified. Connect the next radio and press Enter, or type q to finish.");
    // Only a failed radio is repeated; the question comes again.
    answer("r\n");
    EXPECT_TRUE(waitForPrompt(2).startsWith(QStringLiteral("Radio 1: Verified.")));
    EXPECT_TRUE(m_err.contains(QStringLiteral("only a radio whose last write failed can be repeated (failed: none)")));

    // Radio 2 stops answering in the middle of the write.
    RadioFaults silent;
    silent.silenceFrom = 50;
    connectRadio(silent);
    answer("\n");
    EXPECT_EQ(waitForPrompt(3).toStdString(),
              "Radio 2: Failed, partly written. Type r and press Enter to write it again, connect the next radio and "
              "press Enter, or type q to finish.");

    // Connected again, it takes the write.
    connectRadio();
    answer("r\n");
    EXPECT_TRUE(waitForPrompt(4).startsWith(QStringLiteral("Radio 2: Verified.")));

    // Radio 3 acknowledges row 5 (channel 5) but keeps it wrongly.
    RadioFaults corrupt;
    corrupt.corruptRow = 5;
    connectRadio(corrupt);
    answer("\n");
    EXPECT_TRUE(waitForPrompt(5).startsWith(QStringLiteral("Radio 3: Verification failed. Type r")));
    answer("q\n");
    EXPECT_EQ(finish(), 1) << m_err.toStdString();

    const QStringList expected = {"1,Verified,,", "2,\"Failed, partly written\",,", "2,Verified,,",
                                  "3,Verification failed,5,"};
    EXPECT_EQ(logLines(m_out), expected) << m_out.toStdString();
    EXPECT_TRUE(m_err.contains(QStringLiteral("quillon-cli: 3 radios, failed: 3, written but not verified: none")));
    // The same log beside the backups and in the file asked for.
    const QStringList kept = backups().entryList({QStringLiteral("fleet-*.csv")});
    ASSERT_EQ(kept.size(), 1);
    QFile beside(backups().filePath(kept.first()));
    ASSERT_TRUE(beside.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(beside.readAll()), m_out);
    QFile asked(path("fleet.csv"));
    ASSERT_TRUE(asked.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(asked.readAll()), m_out);
    EXPECT_TRUE(m_err.contains(QStringLiteral("Log kept: ") + path("fleet.csv")));
    // A backup of what each completed write sent.
    EXPECT_EQ(backups().entryList({QStringLiteral("*_write*.dat")}).size(), 3);

    // The repeated radio holds rows 0-239 of the file.
    const MemoryImage::Bytes repeated = m_radios[2].finalMemory();
    EXPECT_TRUE(std::equal(repeated.begin(), repeated.begin() + 0xF00, fileImage().begin()));
}

TEST_F(FleetWrite, ARadioThatDoesNotAnswerTheReadBackIsNotVerifiedAndTheEndOfInputFinishes)
{
    RadioFaults deaf;
    deaf.silenceFrom = kWriteFrames + 1;
    connectRadio(deaf);
    start({"--verify", "--no-backup"});
    EXPECT_EQ(waitForPrompt(1).toStdString(),
              "Radio 1: Written, not verified. Connect the next radio and press Enter, or type q to finish.");
    EXPECT_EQ(finish(), 3) << m_err.toStdString();
    EXPECT_EQ(logLines(m_out), QStringList{"1,\"Written, not verified\",,"});
    EXPECT_FALSE(backups().exists());
}


// Two fleets begun in the same second each keep their log in a file of their own, and neither
// takes a name already there. Between radios an answer naming no radio of the fleet says so.
TEST_F(FleetWrite, EachFleetKeepsItsOwnLogAndAWrongRadioNumberIsNamedAsSuch)
{
    // Logs of other fleets under the names of the next seconds: the new ones go beside them.
    ASSERT_TRUE(backups().mkpath(QStringLiteral(".")));
    const QDateTime now = QDateTime::currentDateTime();
    QStringList others;
    for (int second = 0; second < 10; ++second) {
        others << QStringLiteral("fleet-%1.csv").arg(now.addSecs(second).toString(QStringLiteral("yyyy-MM-dd_HHmmss")));
        QFile other(backups().filePath(others.last()));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("another fleet's log\r\n");
    }
    // No radio answers on this port: each write fails at once.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    QProcess fleets[2];
    for (QProcess &fleet : fleets) {
        fleet.setProcessEnvironment(environment);
        fleet.start(QStringLiteral(QUILLON_QUICK_CLI), {"write", "--repeat", "--port", path("no-radio"), path("file.dat")});
        fleet.write("r abc\nr 0\nr 999\nq\n");
        fleet.closeWriteChannel();
    }
    for (QProcess &fleet : fleets) {
        ASSERT_TRUE(fleet.waitForFinished(30000));
        EXPECT_EQ(fleet.exitCode(), 1);
        const QString err = QString::fromUtf8(fleet.readAllStandardError());
        EXPECT_TRUE(err.contains(QStringLiteral("quillon-cli: \"abc\" is not a radio number; the only radio so far is radio 1\n")))
            << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("quillon-cli: there is no radio 0; the only radio so far is radio 1\n")));
        EXPECT_TRUE(err.contains(QStringLiteral("quillon-cli: there is no radio 999; the only radio so far is radio 1\n")));
        EXPECT_FALSE(err.contains(QStringLiteral("only a radio whose last write failed")));
        EXPECT_TRUE(err.contains(QStringLiteral("quillon-cli: 1 radio, failed: 1, written but not verified: none\n")));
    }

    const QStringList logs = backups().entryList({QStringLiteral("fleet-*.csv")});
    for (const QString &other : others) {
        QFile kept(backups().filePath(other));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "another fleet's log\r\n");
    }
    QStringList ours = logs;
    for (const QString &other : others)
        ours.removeOne(other);
    ASSERT_EQ(ours.size(), 2) << logs.join(' ').toStdString();
    for (const QString &log : ours) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^fleet-\\d{4}-\\d\\d-\\d\\d_\\d{6}-\\d+\\.csv$")).match(log).hasMatch())
            << log.toStdString();
        QFile file(backups().filePath(log));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(logLines(QString::fromUtf8(file.readAll())), QStringList{"1,Failed,,"}) << log.toStdString();
    }
}

} // namespace
} // namespace quillon
