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

#include <algorithm>
#include <cstdio>
#include <vector>

#include "link/seriallink.h"
#include "model/defaultimage.h"
#include "tools/ptyradio.h"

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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QUILLON_LINK_WAIT_MS")); // the protocol's pauses
    cli.setProcessEnvironment(environment);
    cli.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    cli.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    cli.start(QStringLiteral(QUILLON_CLI), arguments);
    if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0)
        return -1;
    return clock.nsecsElapsed() / 1e9;
}

struct Kind {
    const char *name;
    const char *figure;
    double floor;
};

// Prints each round and the median; false when a round failed.
template <typename Round>
bool measure(const Kind &kind, int rounds, Round round)
{
    std::vector<double> ratios;
    for (int i = 0; i < rounds; ++i) {
        const double seconds = round();
        if (seconds < 0) {
            std::fprintf(stderr, "%s failed\n", kind.name);
            return false;
        }
        ratios.push_back(seconds / kind.floor);
        std::printf("%-9s %6.3f s  ratio %.4f\n", kind.name, seconds, seconds / kind.floor);
        std::fflush(stdout);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("%-9s median ratio %.4f (best %.4f, worst %.4f)\n", kind.name, ratios[ratios.size() / 2],
                ratios.front(), ratios.back());
    std::printf("BENCH %s, to its 20 ms waits|%.3f|s|<= 1.02|%.2f\n", kind.figure,
                ratios[ratios.size() / 2] * kind.floor, kind.floor);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    QString device;
    const qsizetype portAt = arguments.indexOf(QStringLiteral("--port"));
    if (portAt >= 0 && portAt + 1 < arguments.size()) {
        device = arguments.at(portAt + 1);
        arguments.remove(portAt, 2);
    }
    const int rounds = arguments.isEmpty() ? 3 : std::max(1, arguments.first().toInt());
    MemoryImage image;
    LoadDefaultImage(image, BandTable());
    VirtualRadio radio(image.bytes());
    if (device.isEmpty()) {
        std::string error;
        if (!radio.start(&error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        device = QString::fromStdString(radio.devicePath());
    }
    const Kind read = {"read", "Read from Radio", 10.32};
    const Kind write = {"write", "Write to Radio", 4.88};
    if (!measure(read, rounds, [&] { return timeTransfer(device, image, LinkDirection::Read); })
        || !measure(write, rounds, [&] { return timeTransfer(device, image, LinkDirection::Write); }))
        return 1;

    // The command line: the write sends back the file the read made.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("radio.dat"));
    const Kind cliRead = {"cli read", "quillon-cli read", 10.32};
    const Kind cliWrite = {"cli write", "quillon-cli write", 4.88};
    const QStringList common = {QStringLiteral("--port"), device, QStringLiteral("--no-backup"), file};
    if (!measure(cliRead, rounds, [&] { return timeCli(QStringList{QStringLiteral("read")} + common); })
        || !measure(cliWrite, rounds, [&] { return timeCli(QStringList{QStringLiteral("write")} + common); }))
        return 1;
    return 0;
}
