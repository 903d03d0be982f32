// quillon-cli end to end: exit statuses, messages and the files it writes.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#endif

#include "files/codec.h"
#include "files/datafile.h"
#ifdef Q_OS_LINUX
#include "files/tests/hostilepaths.h"
#endif
#include "model/bandtable.h"
#include "model/defaultimage.h"
#include "settings/servicepassword.h"
#include "settings/settingsstore.h"

namespace quillon {
namespace {

struct CliRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

CliRun cli(const QStringList &args, const QString &stdoutFile = QString())
{
    QProcess process;
    if (!stdoutFile.isEmpty())
        process.setStandardOutputFile(stdoutFile);
    process.start(QStringLiteral(QUILLON_CLI), args);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// quillon-cli with `input` on its standard input (a pipe, not a terminal).
CliRun cliWithInput(const QStringList &args, const QByteArray &input)
{
    QProcess process;
    process.start(QStringLiteral(QUILLON_CLI), args);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

class CliTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(CliTest, NewWritesTheDefaultDocument)
{
    ASSERT_EQ(cli({"new", path("a.dat")}).status, 0);
    const QByteArray content = readFile(path("a.dat"));
    const auto image = DecodeDataFile(Bytes(content.begin(), content.end()));
    ASSERT_TRUE(image);
    MemoryImage expected;
    LoadDefaultImage(expected, BandTable());
    EXPECT_EQ(*image, expected.bytes());

    const CliRun dump = cli({"dump", path("a.dat")});
    EXPECT_EQ(dump.status, 0);
    const QList<QByteArray> lines = dump.out.split('\n');
    ASSERT_EQ(lines.size(), 257); // 256 lines, each ended by a line feed
    EXPECT_EQ(lines[0], "000: FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    EXPECT_EQ(lines[0x83], "830: 00 17 81 38 05 00 03 00 00 00 04 FF FF FF FF FF");
    EXPECT_EQ(lines[0xFF], "FF0: FF A0 BE F0 55 FF FF FF FF FF FF FF FF FF FF FF");
}

TEST_F(CliTest, UnpackPackAndCodecRoundTrip)
{
    ASSERT_EQ(cli({"new", path("a.dat")}).status, 0);
    ASSERT_EQ(cli({"unpack", path("a.dat"), path("a.bin")}).status, 0);
    QByteArray raw = readFile(path("a.bin"));
    ASSERT_EQ(raw.size(), 4096);
    raw[0x10] = 0x14;
    writeFile(path("b.bin"), raw);
    ASSERT_EQ(cli({"pack", path("b.bin"), path("b.dat")}).status, 0);
    ASSERT_EQ(cli({"unpack", path("b.dat"), path("c.bin")}).status, 0);
    EXPECT_EQ(readFile(path("c.bin")), raw);

    writeFile(path("any"), QByteArray("hello, hello, hello"));
    ASSERT_EQ(cli({"encode", path("any"), path("any.enc")}).status, 0);
    ASSERT_EQ(cli({"decode", path("any.enc"), path("any.dec")}).status, 0);
    EXPECT_EQ(readFile(path("any.dec")), QByteArray("hello, hello, hello"));
    EXPECT_EQ(readFile(path("any.enc")).right(1), QByteArray(1, '\0')); // no pass pays off
}

// A few dozen bytes whose inner passes each copy a large result again without removing anything:
// no encoder writes such passes, and decode refuses them before it spends time and memory.
TEST_F(CliTest, DecodeRefusesPassesNoEncoderWrites)
{
    Bytes chained(4 * 1024 * 1024, 0x00);
    for (int pass = 0; pass < 15; ++pass)
        chained.insert(chained.begin(), {0x00, 0x00, 0x04, 0xAA, 0x00, 0x00, 0x00});
    Bytes hostile = *EncodeData(chained);
    hostile.back() = static_cast<std::uint8_t>(hostile.back() + 15);
    writeFile(path("hostile"), QByteArray(reinterpret_cast<const char *>(hostile.data()),
                                          static_cast<qsizetype>(hostile.size())));
    const CliRun run = cli({"decode", path("hostile"), path("hostile.dec")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("is not a valid encoding")) << run.err.constData();
    EXPECT_FALSE(QFile::exists(path("hostile.dec")));
}

TEST_F(CliTest, ErrorsAndUsage)
{
    writeFile(path("text.dat"), QByteArray("not a data file\n"));
    writeFile(path("short.bin"), QByteArray(4095, '\xFF'));
    writeFile(path("empty"), QByteArray());

    struct Case {
        QStringList args;
        int status;
        QByteArray message; // start of stderr
    } cases[] = {
        {{"dump", path("text.dat")}, 1, "Incorrect File Type.\n"},
        {{"dump", path("empty")}, 1, "Incorrect File Type.\n"},
        {{"export", path("text.dat")}, 1, "Incorrect File Type.\n"},
        {{"dump", path("missing.dat")}, 1, "quillon-cli: cannot read"},
        {{"pack", path("short.bin"), path("x.dat")}, 1, "quillon-cli: "},
        {{"decode", path("text.dat"), path("x")}, 1, "quillon-cli: "},
        {{"encode", path("empty"), path("x")}, 1, "quillon-cli: "},
        {{}, 2, "Usage: quillon-cli"},
        {{"frobnicate"}, 2, "quillon-cli: unknown command"},
        {{"dump"}, 2, "quillon-cli dump: wrong number of arguments"},
        {{"dump", "a", "b"}, 2, "quillon-cli dump: wrong number of arguments"},
        {{"export", "a.dat", "--lang"}, 2, "quillon-cli export: "},
        {{"new", "--bogus", "a.dat"}, 2, "quillon-cli new: "},
    };
    for (const auto &c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(c.message)) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
        if (c.status == 1) {
            EXPECT_EQ(run.err.count('\n'), 1) << "one line: " << run.err.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(path("x.dat")));

    for (const char *command : {"new", "dump", "unpack", "pack", "encode", "decode", "export", "import"}) {
        const CliRun help = cli({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_TRUE(help.out.startsWith("Usage: quillon-cli " + QByteArray(command))) << help.out.toStdString();
    }
    EXPECT_EQ(cli({"--help"}).status, 0);
}

TEST_F(CliTest, ExportAndImport)
{
    ASSERT_EQ(cli({"new", path("a.dat")}).status, 0);
    writeFile(path("in.csv"), "CH,RX Freq,TX Freq,Decode,CH.Name\r\n1,146.525,146.025,D023N,Club\r\n2,446.00625,,,\r\n");
    const CliRun import = cli({"import", path("a.dat"), path("in.csv"), "--output", path("b.dat")});
    ASSERT_EQ(import.status, 0) << import.err.toStdString();

    const CliRun out = cli({"export", path("b.dat")});
    ASSERT_EQ(out.status, 0);
    const QList<QByteArray> lines = out.out.split('\n');
    EXPECT_EQ(lines[0], "CH,RX Freq,TX Freq,Decode,Encode,TX Power,Scan Add,W/N,CH.Name,BCL,PTT ID,VOX,Option,"
                        "Scrambler,Type,AutoResponse\r");
    EXPECT_EQ(lines[1], "1,146.52500,146.02500,D023N,None,High,Add,Wide,Club,Off,Off,Off,Off,7,None,\r");
    EXPECT_EQ(lines[2], "2,446.00625,,None,,High,Add,Wide,,Off,Off,Off,Off,7,None,\r");

    ASSERT_EQ(cli({"export", path("b.dat"), path("zh.csv"), "--lang", "zh"}).status, 0);
    EXPECT_TRUE(readFile(path("zh.csv")).contains("1,146.52500,146.02500,D023N,无,高,"));

    // A bad row writes nothing; FILE is replaced only on success.
    const QByteArray before = readFile(path("b.dat"));
    writeFile(path("bad.csv"), "CH,RX Freq\n3,146.5\n4,146.5\nx,1\n");
    const CliRun bad = cli({"import", path("b.dat"), path("bad.csv")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.contains("line 4, column CH")) << bad.err.toStdString();
    EXPECT_EQ(readFile(path("b.dat")), before);
    ASSERT_EQ(cli({"import", path("b.dat"), path("zh.csv")}).status, 0);
    EXPECT_EQ(readFile(path("b.dat")), before);
}

// Frequencies that are not numbers are errors; numbers pulled to a band edge are warnings, errors
// with --strict. The version is the product's.
TEST_F(CliTest, ImportChecksFrequenciesAndTellsItsVersion)
{
    ASSERT_EQ(cli({"new", path("a.dat")}).status, 0);
    const QByteArray before = readFile(path("a.dat"));
    writeFile(path("abc.csv"), "CH,RX Freq\n1,abc\n");
    const CliRun abc = cli({"import", path("a.dat"), path("abc.csv")});
    EXPECT_EQ(abc.status, 1);
    EXPECT_TRUE(abc.err.contains("line 2, column RX Freq: frequency \"abc\" is not a decimal number")) << abc.err.toStdString();
    EXPECT_EQ(readFile(path("a.dat")), before);

    writeFile(path("521.csv"), "CH;RX Freq\n1;521\n");
    const CliRun strict = cli({"import", path("a.dat"), path("521.csv"), "--strict"});
    EXPECT_EQ(strict.status, 1);
    EXPECT_EQ(readFile(path("a.dat")), before);
    const CliRun warned = cli({"import", path("a.dat"), path("521.csv")});
    EXPECT_EQ(warned.status, 0);
    EXPECT_TRUE(warned.err.contains("warning: line 2, column RX Freq: frequency \"521\" is outside the radio's bands; "
                                    "the table stores 470.00000"))
        << warned.err.toStdString();
    EXPECT_TRUE(cli({"export", path("a.dat")}).out.contains("\n1,470.00000,470.00000,"));

    const CliRun version = cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "quillon-cli 3.01\n");
}

// A TX frequency in a band where the radio only receives is imported and told as a warning, in
// either format, as the application tells it; a row in a band the radio transmits in is not.
TEST_F(CliTest, ImportWarnsOfATxFrequencyWhereTheRadioOnlyReceives)
{
    ASSERT_EQ(cli({"new", path("a.dat")}).status, 0);
    writeFile(path("own.csv"), "CH,RX Freq,TX Freq\n72,480,480\n73,146,146\n");
    writeFile(path("chirp.csv"), "Location,Name,Frequency,Duplex,Offset,Mode\n"
                                 "7,UHF,480.000000,,0.000000,FM\n"
                                 "8,VHF,146.000000,,0.000000,FM\n");
    // The own format names the TX column; a CHIRP row gives the TX frequency by its duplex, so the
    // notice is of the RX frequency the new channel's TX takes.
    const struct {
        const char *file;
        const char *warning;
    } cases[] = {
        {"own.csv", "line 2: CH 72, TX Freq: \"480\" is stored as 480.00000, in band 4 (470-520 MHz), where the radio "
                    "only receives"},
        {"chirp.csv", "line 2: CH 7, RX Freq: \"480.00000\" is stored as 480.00000; the new channel's TX Freq is the "
                      "same, in band 4 (470-520 MHz), where the radio only receives"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const CliRun run = cli({"import", path("a.dat"), path(c.file), "--no-backup"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        // One line, for the 480 MHz row only.
        EXPECT_EQ(QString::fromUtf8(run.err),
                  QStringLiteral("quillon-cli import: %1: warning: %2\n").arg(path(c.file), QLatin1String(c.warning)));
    }
    // Both rows of each file were imported.
    const QByteArray table = cli({"export", path("a.dat")}).out;
    for (const char *row : {"\n72,480.00000,480.00000,", "\n73,146.00000,146.00000,", "\n7,480.00000,480.00000,",
                            "\n8,146.00000,146.00000,"})
        EXPECT_TRUE(table.contains(row)) << row << '\n' << table.left(2000).toStdString();
}

// CHIRP's format both ways, files in other encodings, the byte-order mark, and --strict for rows
// the radio cannot hold.
TEST_F(CliTest, ChirpFormatAndEncodings)
{
    ASSERT_EQ(cli({"new", path("a.dat")}).status, 0);
    // GB18030 (a Chinese spreadsheet) with a lower-case CHIRP header; the AM row cannot be held.
    writeFile(path("gbk.csv"), "location,name,frequency,duplex,offset,tone,rtonefreq,mode\r\n"
                               "1,RPT,146.940000,-,0.600000,Tone,100.0,FM\r\n"
                               "2,\xB5\xCD,146.520000,,,,,AM\r\n");
    const QByteArray before = readFile(path("a.dat"));
    const CliRun strict = cli({"import", path("a.dat"), path("gbk.csv"), "--strict"});
    EXPECT_EQ(strict.status, 1);
    EXPECT_TRUE(strict.err.contains("line 3, column mode: mode \"AM\" is not one this radio has (FM, NFM)\n"))
        << strict.err.toStdString();
    EXPECT_EQ(readFile(path("a.dat")), before);
    const CliRun import = cli({"import", path("a.dat"), path("gbk.csv")});
    ASSERT_EQ(import.status, 0) << import.err.toStdString();
    EXPECT_TRUE(import.err.contains("warning: line 3, column mode: mode \"AM\" is not one this radio has (FM, NFM); "
                                    "the row is skipped"))
        << import.err.toStdString();

    const CliRun out = cli({"export", path("a.dat"), "--format", "chirp"});
    ASSERT_EQ(out.status, 0);
    EXPECT_TRUE(out.out.startsWith("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                                   "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,"
                                   "RPT2CALL,DVCODE\r\n"
                                   "1,RPT,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n"))
        << out.out.left(400).toStdString();
    EXPECT_EQ(cli({"export", path("a.dat"), "--format", "other"}).status, 2);

    // UTF-16 with a byte-order mark, as some spreadsheets save "Unicode text".
    const QString utf16 = QStringLiteral("CH,CH.Name\r\n1,\u00C9t\u00E9\r\n");
    QByteArray utf16Bytes("\xFF\xFE", 2);
    utf16Bytes.append(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2);
    writeFile(path("utf16.csv"), utf16Bytes);
    ASSERT_EQ(cli({"import", path("a.dat"), path("utf16.csv")}).status, 1); // É is no name character
    // Bytes no encoding takes: an error naming the line, not a garbled value.
    writeFile(path("bad.csv"), "CH,CH.Name\r\n1,\xFF\xFF\r\n");
    const CliRun bad = cli({"import", path("a.dat"), path("bad.csv")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.contains(": line 2: the text is neither UTF-8 nor in another encoding this program reads"))
        << bad.err.toStdString();

    // --bom starts the file with the byte-order mark; without it there is none.
    ASSERT_EQ(cli({"export", path("a.dat"), path("zh.csv"), "--lang", "zh", "--bom"}).status, 0);
    EXPECT_TRUE(readFile(path("zh.csv")).startsWith("\xEF\xBB\xBF" "CH,RX Freq,"));
    EXPECT_TRUE(cli({"export", path("a.dat")}).out.startsWith("CH,RX Freq,"));
}

TEST_F(CliTest, ImportUsesTheFileBands)
{
    // A radio for 144-148 MHz: 150 is outside band 1 and is pulled to its lower limit.
    MemoryImage image;
    BandTable bands;
    bands.bands[0] = {144, 148};
    LoadDefaultImage(image, bands);
    const auto content = *EncodeDataFile(image.bytes());
    writeFile(path("two.dat"), QByteArray(reinterpret_cast<const char *>(content.data()), int(content.size())));
    writeFile(path("in.csv"), "CH,RX Freq\n1,150\n");
    ASSERT_EQ(cli({"import", path("two.dat"), path("in.csv")}).status, 0);
    const CliRun out = cli({"export", path("two.dat")});
    EXPECT_TRUE(out.out.contains("\n1,144.00000,144.00000,")) << out.out.left(300).toStdString();
}

// The service password from a pipe: only six decimal digits are taken, and the settings file then
// holds a digest that the application's check accepts, and no digit sequence of the password.
TEST_F(CliTest, ServicePasswordStoresOnlyADigest)
{
    const QString settings = path("quillon.ini");
    writeFile(settings, "[SoftWare]\nZerith\\Quillon\\Language=1\n");
    for (const char *bad : {"12345\n", "1234567\n", "12a456\n", "\n", "", " 123456\n"}) {
        const CliRun run = cliWithInput({"service-password", "--settings", settings}, bad);
        EXPECT_EQ(run.status, 1) << bad;
        EXPECT_TRUE(run.err.contains("six decimal digits") || run.err.contains("no password")) << run.err.toStdString();
        EXPECT_FALSE(ServicePassword::isConfigured(SettingsStore(settings))) << bad;
    }

    const CliRun set = cliWithInput({"service-password", "--settings", settings}, "390817\r\n");
    ASSERT_EQ(set.status, 0) << set.err.toStdString();
    const QByteArray content = readFile(settings);
    EXPECT_FALSE(content.contains("390817")) << content.constData();
    EXPECT_TRUE(content.contains("Language=1")) << content.constData();
    const SettingsStore store(settings);
    EXPECT_TRUE(ServicePassword::matches(store, QStringLiteral("390817")));
    EXPECT_FALSE(ServicePassword::matches(store, QStringLiteral("390818")));
}

// One line is read, and no more of it than a password can be: a line of 1 MB without an end,
// with standard input left open, gets the six-digit message at once instead of a wait for the
// rest and the memory to hold it.
TEST_F(CliTest, ServicePasswordReadsOneBoundedLine)
{
    const QString settings = path("quillon.ini");
    QProcess process;
    process.start(QStringLiteral(QUILLON_CLI), {"service-password", "--settings", settings});
    process.write(QByteArray(1 << 20, '1'));
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("six decimal digits"));
    EXPECT_FALSE(QFile::exists(settings));
}

#ifdef Q_OS_UNIX
// Ctrl+C at the hidden prompt (on a terminal of its own): the terminal gets its echo back.
TEST_F(CliTest, InterruptAtThePasswordPromptRestoresEcho)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const QByteArray terminal = ::ptsname(master);
    const int slave = ::open(terminal.constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    const auto echoOn = [slave] {
        termios modes{};
        return ::tcgetattr(slave, &modes) == 0 && (modes.c_lflag & ECHO) != 0;
    };
    ASSERT_TRUE(echoOn());

    QProcess process;
    // The command runs in a session of its own with the terminal as its controlling terminal, so
    // that Ctrl+C typed there interrupts it.
    process.setChildProcessModifier([terminal] {
        ::setsid();
        const int tty = ::open(terminal.constData(), O_RDWR);
        ::ioctl(tty, TIOCSCTTY, 0);
        for (int fd = 0; fd <= 2; ++fd)
            ::dup2(tty, fd);
    });
    process.start(QStringLiteral(QUILLON_CLI), {"service-password", "--settings", path("quillon.ini")});
    ASSERT_TRUE(process.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    while (echoOn() && waited.elapsed() < 30000)
        QThread::msleep(10);
    ASSERT_FALSE(echoOn()) << "the prompt never switched the echo off";
    ASSERT_EQ(::write(master, "\x03", 1), 1);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit); // ended by the interrupt
    EXPECT_TRUE(echoOn());
    EXPECT_FALSE(QFile::exists(path("quillon.ini")));
    ::close(slave);
    ::close(master);
}
#endif

#ifdef Q_OS_LINUX

/// What stands at a path, to compare before and after a command: the bytes of an ordinary file,
/// or what kind of other thing it is.
QByteArray state(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return "missing";
    if (info.isDir())
        return "folder";
    if (testpaths::IsStillSpecial(path))
        return "special";
    return readFile(path);
}

// Pipes, device nodes, folders, endless and huge inputs, a crafted file and names the system
// cannot spell: each is refused at once with one line on stderr, and nothing is replaced.
TEST_F(CliTest, HostilePathsAreRefusedAtOnceAndLeftAsTheyWere)
{
    ASSERT_EQ(cli({"new", path("club.dat")}).status, 0);
    ASSERT_EQ(cli({"unpack", path("club.dat"), path("image.bin")}).status, 0);
    ASSERT_TRUE(testpaths::MakeFifo(path("fifo")));
    ASSERT_TRUE(QDir().mkpath(path("folder")));
    const QString device =
        testpaths::IsRoot() && testpaths::MakeNullDevice(path("null")) ? path("null") : QStringLiteral("/dev/null");
    QFile huge(path("huge.dat"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64{1} << 30)); // sparse
    huge.close();
    writeFile(path("big.bin"), QByteArray(4097, '\xFF'));
    const QString crafted = QStringLiteral(QUILLON_FILES_TEST_DATA "/expanding_passes.dat");

    struct Case {
        QStringList args;
        QByteArray message; // start of stderr
        QString untouched;  // a path that must stay as it was
    } cases[] = {
        {{"dump", path("fifo")}, "quillon-cli: cannot read ", path("fifo")},
        {{"dump", "/dev/zero"}, "quillon-cli: cannot read /dev/zero: it is a device, pipe or socket", {}},
        {{"dump", path("folder")}, "quillon-cli: cannot read ", {}},
        {{"dump", path("huge.dat")}, "Incorrect File Type.\n", {}},
        {{"dump", crafted}, "Incorrect File Type.\n", {}},
        {{"write", "--port", "/dev/quillon-no-such-port", crafted}, "Incorrect File Type.\n", {}},
        {{"pack", path("big.bin"), path("x.dat")}, "quillon-cli: cannot read ", {}},
        {{"encode", "/dev/zero", path("x")}, "quillon-cli: cannot read ", {}},
        {{"import", path("club.dat"), path("fifo")}, "quillon-cli: cannot read ", path("club.dat")},
        {{"unpack", path("club.dat"), path("fifo")}, "quillon-cli: cannot write ", path("fifo")},
        {{"new", device}, "quillon-cli: cannot write ", device},
        {{"export", path("club.dat"), device}, "quillon-cli: cannot write ", device},
        {{"pack", path("image.bin"), path("folder")}, "quillon-cli: cannot write ", path("folder")},
        {{"import", path("club.dat"), path("in.csv"), "--output", path("fifo")}, "quillon-cli: ", path("fifo")},
        {{"read", "--port", "/dev/quillon-no-such-port", path("fifo")}, "quillon-cli: cannot write ", path("fifo")},
    };
    writeFile(path("in.csv"), "CH,RX Freq\n1,146.5\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const QByteArray before = c.untouched.isEmpty() ? QByteArray() : state(c.untouched);
        QElapsedTimer timer;
        timer.start();
        const CliRun run = cli(c.args);
        EXPECT_LT(timer.elapsed(), 2000); // a process start included
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.startsWith(c.message)) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        if (!c.untouched.isEmpty()) {
            EXPECT_EQ(state(c.untouched), before);
        }
    }

    // A name that is not UTF-8 reaches the program only through a shell: QProcess would spell it
    // as UTF-8 itself.
    QProcess shell;
    shell.setWorkingDirectory(m_dir.path());
    shell.start(QStringLiteral("/bin/sh"),
                {"-c", "exec \"$0\" new \"$(printf '\\377\\376.dat')\"", QStringLiteral(QUILLON_CLI)});
    ASSERT_TRUE(shell.waitForFinished(10000));
    EXPECT_EQ(shell.exitCode(), 1);
    EXPECT_TRUE(shell.readAllStandardError().startsWith("quillon-cli: the name \"\xFF\xFE.dat\" is not valid"));
    // Nothing was made under another name.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).join(' ').toStdString(),
              (QStringList{"big.bin", "club.dat", "fifo", "huge.dat", "image.bin", "in.csv"}
               + (device.startsWith(m_dir.path()) ? QStringList{"null"} : QStringList{}))
                  .join(' ')
                  .toStdString());
}

// Every command that writes a file, on a file system that has filled up: the old file stays, the
// system's reason is told, the exit status is 1. Standard output that cannot be written is an
// error too.
TEST_F(CliTest, AFullDiskLeavesEveryFileAsItWas)
{
    ASSERT_EQ(cli({"new", path("club.dat")}).status, 0);
    ASSERT_EQ(cli({"unpack", path("club.dat"), path("image.bin")}).status, 0);
    writeFile(path("in.csv"), "CH,RX Freq\n1,146.5\n");

    const CliRun toFull = cli({"unpack", path("club.dat"), "-"}, QStringLiteral("/dev/full"));
    EXPECT_EQ(toFull.status, 1);
    EXPECT_EQ(toFull.err, "quillon-cli: cannot write to standard output: No space left on device\n");

    testpaths::TinyVolume volume(path("full"));
    if (!volume.mounted())
        GTEST_SKIP() << "a tiny file system needs root and mount; not available here";
    const QString target = volume.path(QStringLiteral("club.dat"));
    ASSERT_TRUE(QFile::copy(path("club.dat"), target));
    const QByteArray before = readFile(target);
    ASSERT_TRUE(volume.fill());

    const QStringList commands[] = {
        {"new", target},
        {"pack", path("image.bin"), target},
        {"unpack", path("club.dat"), target},
        {"export", path("club.dat"), target},
        {"import", target, path("in.csv")},
        {"encode", path("image.bin"), target},
    };
    for (const QStringList &args : commands) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 1) << args.join(' ').toStdString();
        EXPECT_EQ(run.err, "quillon-cli: cannot write " + target.toUtf8() + ": No space left on device\n");
        EXPECT_EQ(readFile(target), before) << args.join(' ').toStdString();
    }
    EXPECT_EQ(QDir(volume.path(QString())).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(),
              "club.dat filler");
}

/// Every file under `folder` (links as links) with what stands there.
std::map<QString, QByteArray> snapshot(const QString &folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QFileInfo info(file);
        files[file] = info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8() : state(file);
    }
    return files;
}

// An output that is one of the command's inputs, by its own name, a hard or a symbolic link, or
// one of the files the backups folder keeps for itself, is refused as cp refuses to copy a file
// onto itself: one line, exit status 1, and nothing written anywhere, before the radio or the
// standard input is asked.
TEST_F(CliTest, NoCommandWritesOverItsOwnInputOrTheBackupRecord)
{
    const QString data = path("data");
    const QString backups = data + QStringLiteral("/Zerith/Quillon/backups");
    const QString record = backups + QStringLiteral("/backup-record.txt");
    const QString lock = backups + QStringLiteral("/backup-record.lock");
    ASSERT_EQ(cli({"new", path("a.dat")}).status, 0);
    ASSERT_EQ(cli({"unpack", path("a.dat"), path("raw.bin")}).status, 0);
    writeFile(path("in.csv"), "CH,RX Freq\n1,146.5\n");
    ASSERT_TRUE(QDir().mkpath(backups));
    writeFile(record, "# the record\n");
    const auto hardLink = [](const QString &target, const QString &name) {
        std::error_code error;
        std::filesystem::create_hard_link(QFile::encodeName(target).toStdString(), QFile::encodeName(name).toStdString(),
                                          error);
        ASSERT_FALSE(error) << error.message();
    };
    hardLink(path("a.dat"), path("hard.dat"));
    hardLink(path("raw.bin"), path("hard.bin"));
    hardLink(path("in.csv"), path("hard.csv"));
    hardLink(record, path("record-hard.txt"));
    ASSERT_TRUE(QFile::link(path("a.dat"), path("sym.dat")));
    ASSERT_TRUE(QFile::link(path("raw.bin"), path("sym.bin")));
    ASSERT_TRUE(QFile::link(record, path("record-sym.txt")));
    ASSERT_TRUE(QFile::link(lock, path("lock-sym"))); // the lock is there only while it is held

    const QString port = QStringLiteral("/dev/quillon-no-such-port");
    const struct {
        QStringList args;
        QString same; // the file it names as the output's twin
    } cases[] = {
        {{"export", path("a.dat"), path("a.dat")}, path("a.dat")},
        {{"export", path("a.dat"), path("hard.dat")}, path("a.dat")},
        {{"export", path("sym.dat"), path("a.dat")}, path("sym.dat")},
        {{"unpack", path("a.dat"), path("sym.dat")}, path("a.dat")},
        {{"pack", path("raw.bin"), path("hard.bin")}, path("raw.bin")},
        {{"encode", path("raw.bin"), path("sym.bin")}, path("raw.bin")},
        {{"decode", path("hard.bin"), path("raw.bin")}, path("hard.bin")},
        {{"import", path("a.dat"), path("in.csv"), "--output", path("hard.csv")}, path("in.csv")},
        {{"import", path("in.csv"), path("in.csv")}, path("in.csv")},
        {{"read", "--port", path("a.dat"), path("hard.dat")}, path("a.dat")},
        {{"write", "--port", port, path("a.dat"), "--repeat", "--fleet-log", path("a.dat")}, path("a.dat")},
        {{"write", "--port", port, path("a.dat"), "--repeat", "--fleet-log", path("sym.dat")}, path("a.dat")},
        {{"new", record}, record},
        {{"export", path("a.dat"), path("record-hard.txt")}, record},
        {{"pack", path("raw.bin"), path("record-sym.txt")}, record},
        {{"unpack", path("a.dat"), lock}, lock},
        {{"export", path("a.dat"), path("lock-sym")}, lock},
        {{"read", "--port", port, path("record-hard.txt")}, record},
        {{"write", "--port", port, path("a.dat"), "--repeat", "--fleet-log", path("record-sym.txt")}, record},
        {{"service-password", "--settings", path("record-hard.txt")}, record},
    };
    const std::map<QString, QByteArray> before = snapshot(m_dir.path());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUILLON_CLI), c.args);
        process.write("123456\n\n");
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 1);
        const QByteArray err = process.readAllStandardError();
        const qsizetype fleetLog = c.args.indexOf(QStringLiteral("--fleet-log"));
        const QString output = fleetLog >= 0 ? c.args.at(fleetLog + 1) : c.args.last();
        EXPECT_TRUE(err.startsWith("quillon-cli: '" + output.toUtf8() + "' and '" + c.same.toUtf8()
                                   + "' are the same file"))
            << err.toStdString();
        EXPECT_TRUE(err.endsWith("; nothing was written\n")) << err.toStdString();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
        EXPECT_EQ(snapshot(m_dir.path()), before);
    }
    // Replacing the data file itself is what import does without --output.
    EXPECT_EQ(cli({"import", path("a.dat"), path("in.csv"), "--no-backup"}).status, 0);
}

// A read from the radio into a place where the file cannot be made fails before the port is
// opened (the port here does not even exist), not after the transfer.
TEST_F(CliTest, ReadChecksTheDestinationFirst)
{
    testpaths::TinyVolume volume(path("readonly"), true);
    if (!volume.mounted())
        GTEST_SKIP() << "a read-only file system needs root and mount; not available here";
    const CliRun run = cli({"read", "--port", "/dev/quillon-no-such-port", volume.path(QStringLiteral("x.dat"))});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quillon-cli: cannot write " + volume.path(QStringLiteral("x.dat")).toUtf8()
                           + ": Read-only file system\n");
}

#endif

} // namespace quillon

namespace quillon {

// The manual page (--man) is written from the command table: it has a subsection for every command
// that --help lists, and names every option of every command's own --help.
TEST_F(CliTest, ManualPageHoldsEveryCommandAndOptionOfTheHelp)
{
    const CliRun man = cli({"--man"});
    ASSERT_EQ(man.status, 0);
    const QString page = QString::fromUtf8(man.out);
    EXPECT_TRUE(page.startsWith(QStringLiteral(".TH \"QUILLON\\-CLI\" 1")));

    const CliRun overview = cli({"--help"});
    static const QRegularExpression commandLine(QStringLiteral("^  ([a-z-]+) "), QRegularExpression::MultilineOption);
    static const QRegularExpression longOption(QStringLiteral("--([a-z-]+)"));
    QStringList commands;
    for (const auto &match : commandLine.globalMatch(QString::fromUtf8(overview.out)))
        commands << match.captured(1);
    ASSERT_GE(commands.size(), 10);
    for (const QString &command : commands) {
        QString escaped = command;
        EXPECT_TRUE(page.contains(QStringLiteral(".SS \"") + escaped.replace(QLatin1Char('-'), QLatin1String("\\-"))))
            << command.toStdString();
        const CliRun help = cli({command, "--help"});
        ASSERT_EQ(help.status, 0) << command.toStdString();
        for (const auto &option : longOption.globalMatch(QString::fromUtf8(help.out))) {
            if (option.captured(1) == QLatin1String("help"))
                continue;
            QString name = QStringLiteral("--") + option.captured(1);
            EXPECT_TRUE(page.contains(name.replace(QLatin1Char('-'), QLatin1String("\\-"))))
                << command.toStdString() << ": " << name.toStdString();
        }
    }
}

} // namespace quillon
