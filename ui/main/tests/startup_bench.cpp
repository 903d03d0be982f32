// Start-up of the application against a bare Qt window with a 129 x 15 table (barewindow.cpp):
// the time from starting the program until its window is painted on the screen, and the peak
// memory (resident set) half a second later, when the work that waits for the shown window is
// done. Qt tells when a window's first painting is flushed to the screen: its logging category
// qt.widgets.painting, switched on for the run through QT_LOGGING_RULES, writes "Flushing ..." on
// stderr (both programs log the same way, so the logging costs both alike). The programs run in
// turns, and the medians are compared.
//   startup_bench [RUNS]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Sample {
    double milliseconds = -1;
    double megabytes = -1; ///< -1 where the system does not say
};

// Peak resident set of a running process (Linux); -1 elsewhere.
double peakMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression peak(QStringLiteral("VmHWM:\\s*(\\d+) kB"));
    const auto match = peak.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : -1;
}

Sample measure(const QString &program, const QStringList &arguments, const QString &home)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
    // Backups and settings of the run stay in the temporary folder.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    process.setStandardOutputFile(QProcess::nullDevice());
    Sample sample;
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    const QByteArray flushed("qt.widgets.painting: Flushing ");
    QByteArray log;
    bool shown = false;
    while (!shown && clock.elapsed() < 30000) {
        if (!process.waitForReadyRead(30000 - static_cast<int>(clock.elapsed())))
            break;
        log += process.readAllStandardError();
        shown = log.contains(flushed);
        log = log.right(flushed.size()); // a line may come in two reads
    }
    if (shown) {
        sample.milliseconds = clock.nsecsElapsed() / 1e6;
        // Half a second on, the painting log still drained so that the program never waits on it.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 500) {
            process.waitForReadyRead(500 - static_cast<int>(settle.elapsed()));
            process.readAllStandardError();
        }
        sample.megabytes = peakMegabytes(process.processId());
    }
    process.kill();
    process.waitForFinished(5000);
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Start-up times on a shared or virtual machine scatter widely: the medians need many runs.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    QTemporaryDir home;
    const QStringList quillonArguments = {QStringLiteral("--settings"), home.filePath(QStringLiteral("quillon.ini"))};
    std::vector<double> time[2], memory[2];
    // One run of each first, not counted: both find the libraries in the file cache afterwards.
    measure(QStringLiteral(QUILLON_BARE_WINDOW), {}, home.path());
    measure(QStringLiteral(QUILLON_APPLICATION), quillonArguments, home.path());
    for (int i = 0; i < runs; ++i) {
        const Sample bare = measure(QStringLiteral(QUILLON_BARE_WINDOW), {}, home.path());
        const Sample quillon = measure(QStringLiteral(QUILLON_APPLICATION), quillonArguments, home.path());
        if (bare.milliseconds < 0 || quillon.milliseconds < 0) {
            std::fprintf(stderr, "startup_bench: a window was not shown within 30 s (is there a screen?)\n");
            return 1;
        }
        std::printf("run %d: bare %.1f ms %.1f MB, quillon %.1f ms %.1f MB\n", i + 1, bare.milliseconds,
                    bare.megabytes, quillon.milliseconds, quillon.megabytes);
        time[0].push_back(bare.milliseconds);
        time[1].push_back(quillon.milliseconds);
        memory[0].push_back(bare.megabytes);
        memory[1].push_back(quillon.megabytes);
    }
    std::printf("BENCH start-up to a visible window|%.1f|ms|<= 1.10|%.1f\n", median(time[1]), median(time[0]));
    if (median(memory[1]) > 0)
        std::printf("BENCH peak memory after start-up|%.1f|MB|<= 1.20|%.1f\n", median(memory[1]), median(memory[0]));
    return 0;
}
