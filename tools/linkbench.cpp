// Full reads and writes through QSerialPort against the virtual radio on a pseudo-terminal, as
// ratios to the floor that the 20 ms pauses set (a read has 515 replies and the end frame: 10.32 s;
// a write 243 and the end frame: 4.88 s). A benchmark (`make bench`), not a test.
//   link_bench [ROUNDS]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "link/seriallink.h"
#include "model/defaultimage.h"
#include "tools/ptyradio.h"

using namespace quillon;

namespace {

double timeTransfer(const QString &device, const MemoryImage &image, LinkDirection direction)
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
    return link.transfer().outcome() == LinkOutcome::Completed ? clock.nsecsElapsed() / 1e9 : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    MemoryImage image;
    LoadDefaultImage(image, BandTable());
    VirtualRadio radio(image.bytes());
    std::string error;
    if (!radio.start(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const QString device = QString::fromStdString(radio.devicePath());
    const struct {
        const char *name;
        const char *figure;
        LinkDirection direction;
        double floor;
    } kinds[] = {{"read", "Read from Radio", LinkDirection::Read, 10.32},
                 {"write", "Write to Radio", LinkDirection::Write, 4.88}};
    for (const auto &kind : kinds) {
        std::vector<double> ratios;
        for (int i = 0; i < rounds; ++i) {
            const double seconds = timeTransfer(device, image, kind.direction);
            if (seconds < 0) {
                std::fprintf(stderr, "%s failed\n", kind.name);
                return 1;
            }
            ratios.push_back(seconds / kind.floor);
            std::printf("%-5s %6.3f s  ratio %.4f\n", kind.name, seconds, seconds / kind.floor);
        }
        std::sort(ratios.begin(), ratios.end());
        std::printf("%-5s median ratio %.4f (best %.4f, worst %.4f)\n", kind.name, ratios[ratios.size() / 2],
                    ratios.front(), ratios.back());
        std::printf("BENCH %s, to its 20 ms waits|%.3f|s|<= 1.02|%.2f\n", kind.figure,
                    ratios[ratios.size() / 2] * kind.floor, kind.floor);
    }
    return 0;
}
