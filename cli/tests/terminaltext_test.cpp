// What quillon-cli prints for a person shows control characters escaped; what it writes for a
// program (a CSV file or pipe) keeps its bytes.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>
#endif

#include "cli/terminaltext.h"
#include "files/datafile.h"
#include "model/bandtable.h"
#include "model/channelrecord.h"
#include "model/defaultimage.h"

namespace quillon::cli {
namespace {

// Each case gives the expected output in both modes, and only line breaks differ between them:
// Keep leaves LF and CRLF as they are but still escapes a lone CR, so "c\rd" becomes "c\\x0dd".
// Bytes that are not valid UTF-8 pass through unchanged unless they fall in 0x80-0x9F, which are
// escaped. The encoded character U+009B becomes one escape, not two, so "\xe5\x8f\xc0\x80" keeps
// 0xe5 and 0xc0 and escapes 0x8f and 0x80.
TEST(ForTerminal, ShowsControlCharactersAndStrayBytesAsHex)
{
    struct Case {
        const char *name;
        std::string in;
        std::string escaped; // LineBreaks::Escape
        std::string kept;    // LineBreaks::Keep
    };
    const Case cases[] = {
        {"plain text and Chinese stay", "CH 5 发射功率 High", "CH 5 发射功率 High", "CH 5 发射功率 High"},
        {"clear screen", "\x1b[2J", "\\x1b[2J", "\\x1b[2J"},
        {"window title (OSC ... BEL)", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07", "\\x1b]0;owned\\x07"},
        {"NUL, TAB, DEL", std::string("a\0b\tc\x7f", 6), "a\\x00b\\x09c\\x7f", "a\\x00b\\x09c\\x7f"},
        {"line breaks", "a\nb\r\nc\rd", "a\\x0ab\\x0d\\x0ac\\x0dd", "a\nb\r\nc\\x0dd"},
        {"C1 CSI as a character (U+009B)", "x\xc2\x9b" "2J", "x\\x9b2J", "x\\x9b2J"},
        {"stray C1 byte; other bytes that are not UTF-8 stay", "x\x9b" "2J\xff", "x\\x9b2J\xff", "x\\x9b2J\xff"},
        {"truncated and overlong sequences", "\xe5\x8f\xc0\x80", "\xe5\\x8f\xc0\\x80", "\xe5\\x8f\xc0\\x80"},
        {"Latin-1 letters stay", "Caf\xc3\xa9", "Caf\xc3\xa9", "Caf\xc3\xa9"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ForTerminal(c.in), c.escaped);
        EXPECT_EQ(ForTerminal(c.in, LineBreaks::Keep), c.kept);
    }
}

struct CliRun {
    QByteArray out;
    QByteArray err;
};

// Runs quillon-cli with stdout and stderr captured through pipes, so the program does not see a
// terminal, and waits 30 seconds at most.
CliRun cli(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(QUILLON_CLI), args);
    process.waitForFinished(30000);
    return {process.readAllStandardOutput(), process.readAllStandardError()};
}

#ifdef Q_OS_UNIX
/// What quillon-cli writes to standard output when that is a terminal (a pseudo-terminal here).
QByteArray cliOnTerminal(const QStringList &args)
{
    // A pseudo-terminal master must be granted and unlocked before its slave side can be opened;
    // any failure returns a text that the later expectations will not match.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return "no pseudo-terminal";
    QProcess process;
    // The child's standard output is the slave side, opened by the name ptsname gives, so the
    // program finds a terminal on stdout.
    process.setStandardOutputFile(QString::fromLocal8Bit(::ptsname(master)));
    process.start(QStringLiteral(QUILLON_CLI), args);
    QByteArray out;
    char buffer[4096];
    pollfd ready{master, POLLIN, 0};
    // Read while it runs (a full terminal buffer would stop it), then what is left.
    while (process.state() != QProcess::NotRunning || ::poll(&ready, 1, 0) > 0) {
        // Waits up to 50 ms for output. A read of zero or less, as happens once the slave side is
        // closed, ends the loop.
        if (::poll(&ready, 1, 50) > 0) {
            const auto got = ::read(master, buffer, sizeof buffer);
            if (got <= 0)
                break;
            out.append(buffer, got);
        }
        // Lets QProcess notice that the child has ended, so the loop condition switches to
        // draining only what the master still holds.
        process.waitForFinished(10);
    }
    ::close(master);
    return out;
}
#endif

// A channel name holding ESC [ 2 J (clear screen) and one holding an OSC title sequence.
TEST(ForTerminal, DiffAndExportShowNamesEscapedAndAFileKeepsTheBytes)
{
    QTemporaryDir dir;
    MemoryImage a;
    LoadDefaultImage(a, BandTable());
    const std::uint8_t record[16] = {0x14, 0x65, 0x25, 0x00, 0x14, 0x65, 0x25, 0x00,
                                     0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x00, 0x40, 0xFF};
    // The same record goes into channels 5 and 6 before b is copied, so a and b differ only in the
    // two names written to b.
    a.write(Channels::recordAddress(5), record, 16);
    a.write(Channels::recordAddress(6), record, 16);
    MemoryImage b = a;
    WriteChannelName(b, 5, "\x1b[2J");
    WriteChannelName(b, 6, "\x1b]0;X\x07");
    auto store = [&](const QString &name, const MemoryImage &image) {
        const QString path = dir.filePath(name);
        const auto content = EncodeDataFile(image.bytes());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(content->data()), static_cast<qint64>(content->size()));
        return path;
    };
    const QString fileA = store(QStringLiteral("a.dat"), a);
    // File b's name holds an escape sequence too, so the path shown by diff is checked as well as
    // the channel names.
    const QString fileB = store(QStringLiteral("b\x1b[31m.dat"), b);

    const CliRun diff = cli({QStringLiteral("diff"), fileA, fileB});
    // Output to a pipe from diff is read by a person: no raw ESC byte may remain, and each changed
    // name ends its line in escaped form.
    EXPECT_FALSE(diff.out.contains('\x1b')) << diff.out.constData();
    EXPECT_TRUE(diff.out.contains("| \\x1b[2J\n")) << diff.out.constData();
    EXPECT_TRUE(diff.out.contains("| \\x1b]0;X\\x07\n")) << diff.out.constData();
    EXPECT_TRUE(diff.out.contains("b\\x1b[31m.dat")) << diff.out.constData();

    // A message quoting a path.
    const CliRun missing = cli({QStringLiteral("dump"), dir.filePath(QStringLiteral("gone\x1b]0;X\x07.dat"))});
    EXPECT_FALSE(missing.err.contains('\x1b')) << missing.err.constData();
    EXPECT_TRUE(missing.err.contains("gone\\x1b]0;X\\x07.dat")) << missing.err.constData();

    // Export to a file, or to a pipe, keeps the name's bytes: a program reads them.
    const QString csv = dir.filePath(QStringLiteral("b.csv"));
    // Export to a file writes the raw bytes. The same command without a file writes to stdout,
    // here a pipe, and must give exactly the same CSV.
    cli({QStringLiteral("export"), fileB, csv});
    QFile exported(csv);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray bytes = exported.readAll();
    EXPECT_TRUE(bytes.contains(",\x1b[2J,")) << bytes.constData();
    EXPECT_EQ(cli({QStringLiteral("export"), fileB}).out, bytes);

#ifdef Q_OS_UNIX
    // On a terminal the same export is escaped instead, so what a program reads and what a person
    // sees differ only in the escapes.
    const QByteArray shown = cliOnTerminal({QStringLiteral("export"), fileB});
    EXPECT_FALSE(shown.contains('\x1b')) << shown.constData();
    EXPECT_TRUE(shown.contains(",\\x1b[2J,")) << shown.constData();
    EXPECT_TRUE(shown.contains(",\\x1b]0;X\\x07,")) << shown.constData();
#endif
}

} // namespace
} // namespace quillon::cli
