#pragma once

// What the transfer benchmarks (link_bench, transfer_bench) share: their command line, the radio
// they talk to, and how a kind of transfer is timed against the floor its 20 ms pauses set.
//   <bench> [ROUNDS] [--port DEVICE]

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/ptyradio.h"

namespace quillon::bench {

/// The floors the protocol's pauses set: a read has 515 replies and the end frame, a write 243
/// and the end frame, each followed by 20 ms.
constexpr double kReadFloorSeconds = 10.32;
constexpr double kWriteFloorSeconds = 4.88;

/// One kind of transfer: its short name in the per-round lines, its figure in the BENCH line, and
/// its floor in seconds.
struct TransferKind {
    const char *name;
    const char *figure;
    double floor;
};

/// The rounds and device of the command line (`arguments` without the program's name). Without
/// --port the transfers go to `radio`, started here; false (said on stderr) when it cannot start.
inline bool StartPeer(QStringList arguments, VirtualRadio &radio, QString *device, int *rounds)
{
    const qsizetype portAt = arguments.indexOf(QStringLiteral("--port"));
    if (portAt >= 0 && portAt + 1 < arguments.size()) {
        *device = arguments.at(portAt + 1);
        arguments.remove(portAt, 2);
    }
    *rounds = arguments.isEmpty() ? 3 : std::max(1, arguments.first().toInt());
    if (!device->isEmpty())
        return true;
    std::string error;
    if (!radio.start(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    *device = QString::fromStdString(radio.devicePath());
    return true;
}

/// Times `rounds` rounds of `kind` (`round` gives a round's seconds, or -1 when it failed) and
/// prints each round, the median and the BENCH line; false when a round failed.
template <typename Round>
bool MeasureTransfer(const TransferKind &kind, int rounds, Round round)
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

} // namespace quillon::bench
