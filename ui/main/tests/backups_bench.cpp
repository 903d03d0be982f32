// Timings of the Backups window on this machine (a benchmark, not a test): opening it on a folder
// of 1,000 backups, with the channel counts in the record and with a record of the first form
// (the visible rows' counts read from the files), against reading every file for its count; comparing two full images (all 128 channels
// different) in it. Prints medians in milliseconds.
//   backups_bench [RUNS]

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "files/backupstore.h"
#include "model/channelrecord.h"
#include "model/document.h"
#include "ui/main/backupswindow.h"

using namespace quillon;

namespace {

constexpr int kBackups = 1000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// An image with every channel programmed, at a frequency that depends on `seed`.
MemoryImage::Bytes fullImage(int seed)
{
    MemoryImage image;
    image.assign(Document().image().bytes());
    for (int channel = 1; channel <= Channels::kCount; ++channel) {
        ChannelRecord record(image, channel);
        record.setRxFrequency(14000000 + static_cast<std::uint32_t>(seed * 100000 + channel * 1250));
        record.setTxFrequency(14000000 + static_cast<std::uint32_t>(seed * 100000 + channel * 1250));
        record.setHighPower(seed % 2 == 0);
    }
    return image.bytes();
}

/// Time from the window's creation to its first paint, in milliseconds.
double openWindow(const BackupStore &store, const Document &document)
{
    QElapsedTimer clock;
    clock.start();
    BackupsWindow window(store, document, [](const QString &) { return false; });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::exit(1);
    QApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 11;

    QTemporaryDir dir;
    QDateTime time(QDate(2026, 1, 1), QTime(8, 0));
    BackupStore store(dir.path(), [&time] { return time; });
    QString error;
    for (int i = 0; i < kBackups; ++i) {
        time = time.addSecs(97);
        if (store.keep(fullImage(i % 7), i % 2 ? BackupStore::Kind::Read : BackupStore::Kind::Write, &error,
                       QStringLiteral("/dev/ttyUSB0"))
                .isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    Document document;
    document.replace(fullImage(100), kUntitled);

    std::vector<double> list, counted;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        const auto backups = store.list();
        list.push_back(clock.nsecsElapsed() / 1e6);
        counted.push_back(openWindow(store, document));
    }

    // What a list without counts in the record would cost: every backup read and decoded.
    std::vector<double> readAll;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer clock;
        clock.start();
        for (const BackupStore::Backup &backup : store.list())
            BackupStore::ProgrammedChannels(backup.path);
        readAll.push_back(clock.nsecsElapsed() / 1e6);
    }

    // The record as a version before the Backups window wrote it: names and digests only.
    const QString recordPath = dir.filePath(BackupStore::RecordName());
    QFile record(recordPath);
    if (!record.open(QIODevice::ReadOnly))
        return 1;
    QString text = QString::fromUtf8(record.readAll());
    record.close();
    text.replace(QRegularExpression(QStringLiteral(" \\S+ \\d+\\n")), QStringLiteral("\n"));
    if (!record.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    record.write(text.toUtf8());
    record.close();
    std::vector<double> uncounted;
    for (int i = 0; i < runs; ++i)
        uncounted.push_back(openWindow(store, document));

    // Compare: the newest backup against a document whose 128 channels all differ from it.
    BackupsWindow window(store, document, [](const QString &) { return false; });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto *compare = window.findChild<QPushButton *>(QStringLiteral("CmdCompare"));
    std::vector<double> comparison;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        compare->click();
        QApplication::processEvents();
        comparison.push_back(clock.nsecsElapsed() / 1e6);
    }

    std::printf("BENCH list of 1,000 backups (record read, folder listed)|%.1f|ms|-|-\n", median(list));
    std::printf("BENCH channels of 1,000 backups counted from their files|%.1f|ms|-|-\n", median(readAll));
    std::printf("BENCH Backups window open and painted, 1,000 backups, counts in the record|%.1f|ms|<= 500|-\n",
                median(counted));
    std::printf("BENCH Backups window open and painted, 1,000 backups, first-form record|%.1f|ms|<= 500|%.1f\n",
                median(uncounted), median(counted));
    std::printf("BENCH compare two full images (128 channels differ) in the window|%.1f|ms|<= 250|-\n",
                median(comparison));
    return 0;
}
