// Full reads and writes through QSerialPort against the virtual radio on a pseudo-terminal, as
// ratios to the floor that the 20 ms pauses set (a read has 515 replies and the end frame: 10.32 s;
// a write 243 and the end frame: 4.88 s); then the same through quillon-cli read and write, timed
// as whole commands (its start-up, some 20 ms, included). A benchmark (`make bench`), not a test.
//   link_bench [ROUNDS] [--port DEVICE]
// With --port the transfers go to another radio peer on DEVICE (a radio on a cable, or a peer of
// one's own on a pseudo-terminal) instead of the virtual radio; a write then sends the peer's own
// band limits back, so that no band question stops it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>


#include "link/seriallink.h"
#include "model/defaultimage.h"
#include "tools/ptyradio.h"
#include "tools/transferbench.h"

using namespace quillon;

namespace {

double timeTransfer(const QString &device, MemoryImage &image, LinkDirection direction)
{
    SerialLink link(image);
    QEventLoop loop;
    QObject::connect(&link, &SerialLink::questionAsked, &loop, [&] { link.answer(LinkAnswer::Cancel); });
    QObject::connect(&link, &SerialLink::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    if (!link.start(device, direction))
        return -1;
    loop.exec();
    if (link.transfer().outcome() != LinkOutcome::Completed)
        return -1;
    const double seconds = clock.nsecsElapsed() / 1e9;
    // What a read brought in is what the writes send back.
    link.transfer().applyReceived(image);
    return seconds;
}

// quillon-cli with `arguments` to its end; its seconds, or -1 when it failed.
double timeCli(const QStringList &arguments)
{
    QProcess cli;
    cli.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    cli.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    cli.start(QStringLiteral(QUILLON_CLI), arguments);
    if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0)
        return -1;
    return clock.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    MemoryImage image;
    LoadDefaultImage(image, BandTable());
    VirtualRadio radio(image.bytes());
    QString device;
    int rounds = 0;
    if (!bench::StartPeer(app.arguments().mid(1), radio, &device, &rounds))
        return 1;
    const bench::TransferKind read = {"read", "Read from Radio", bench::kReadFloorSeconds};
    const bench::TransferKind write = {"write", "Write to Radio", bench::kWriteFloorSeconds};
    if (!bench::MeasureTransfer(read, rounds, [&] { return timeTransfer(device, image, LinkDirection::Read); })
        || !bench::MeasureTransfer(write, rounds, [&] { return timeTransfer(device, image, LinkDirection::Write); }))
        return 1;

    // The command line: the write sends back the file the read made.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("radio.dat"));
    const bench::TransferKind cliRead = {"cli read", "quillon-cli read", bench::kReadFloorSeconds};
    const bench::TransferKind cliWrite = {"cli write", "quillon-cli write", bench::kWriteFloorSeconds};
    const QStringList common = {QStringLiteral("--port"), device, QStringLiteral("--no-backup"), file};
    if (!bench::MeasureTransfer(cliRead, rounds, [&] { return timeCli(QStringList{QStringLiteral("read")} + common); })
        || !bench::MeasureTransfer(cliWrite, rounds,
                                   [&] { return timeCli(QStringList{QStringLiteral("write")} + common); }))
        return 1;
    return 0;
}
