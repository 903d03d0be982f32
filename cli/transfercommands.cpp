// Commands that talk to the radio: read and write, on the same engine and serial adapter as the
// application. The status log and the progress go to stderr.

#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <iostream>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "cli/aftertransfer.h"
#include "cli/command.h"
#include "cli/commands.h"
#include "cli/fileio.h"
#include "cli/fleetwrite.h"
#include "link/seriallink.h"
#include "model/bandtable.h"
#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon::cli {
namespace {

// The live row count on a terminal is written at most this often: a write to a terminal costs
// tens of microseconds, and the count shows the latest row.
constexpr int kRowCountDelayMs = 5;

// Each option is built once on first use and returned by reference, so the object added to a
// parser is the same one later queried with isSet or value.
const QCommandLineOption &portOption()
{
    static const QCommandLineOption option(QStringLiteral("port"),
                                           QStringLiteral("Serial device of the radio's cable, e.g. /dev/ttyUSB0."),
                                           QStringLiteral("DEVICE"));
    return option;
}

const QCommandLineOption &retriesOption()
{
    // The default "0" means that without --retries the first failure prompt is answered with
    // Cancel.
    static const QCommandLineOption option(
        QStringLiteral("retries"), QStringLiteral("Answer the failure prompt with Retry N times (default 0)."),
        QStringLiteral("N"), QStringLiteral("0"));
    return option;
}

const QCommandLineOption &yesOption()
{
    static const QCommandLineOption option(
        QStringLiteral("yes"), QStringLiteral("Write even when the radio reports other band limits than the file."));
    return option;
}

const QCommandLineOption &repeatOption()
{
    static const QCommandLineOption option(
        QStringLiteral("repeat"),
        QStringLiteral("Write the same image to one radio after another. After each radio a line on stdin decides: "
                       "Enter writes the next radio, r repeats the last one when it failed (r N: radio N), q or the "
                       "end of input finishes. The fleet log goes to stdout as CSV and is kept beside the backups; "
                       "exit status 1 when a radio's last write failed, 3 when one was not verified."));
    return option;
}

const QCommandLineOption &fleetLogOption()
{
    static const QCommandLineOption option(QStringLiteral("fleet-log"),
                                           QStringLiteral("With --repeat: also keep the fleet log as CSV in FILE."),
                                           QStringLiteral("FILE"));
    return option;
}

// Renders band-limit bytes as text by placing them at BandTable::kAddress in a blank image and
// decoding the table there. In the tests this gives "136-174, 400-470, 350-390, 470-520 MHz".
QString bandsText(const std::vector<std::uint8_t> &bytes)
{
    MemoryImage image;
    // The byte count comes from the vector, so the radio's reported bytes and the file's 16 bytes
    // go through the same path.
    image.write(BandTable::kAddress, bytes.data(), static_cast<int>(bytes.size()));
    const BandTable table = DecodeBandBytes(image);
    QStringList bands;
    for (const auto &band : table.bands)
        bands << QStringLiteral("%1-%2").arg(band.Low).arg(band.High);
    return bands.join(QStringLiteral(", ")) + QStringLiteral(" MHz");
}

/// One transfer on the command line: questions are answered from the options, the log goes to
/// stderr (with a live row count on a terminal). The link runs in its own thread; this thread
/// runs an event loop for its signals until it ends.
class Session {
public:
    // m_image is kept by reference, so the image must outlive the Session. The link gets its own
    // clone of the transfer environment.
    Session(const MemoryImage &image, const TransferEnvironment &transfers, int retries, bool yes)
        : m_image(image), m_link(image, transfers.clone()), m_retries(retries), m_yes(yes)
    {
#ifndef _WIN32
        // The live row count is shown only when stderr is a terminal; on Windows it stays off.
        m_live = ::isatty(2) != 0;
#endif
        // The timer is single shot and a progress signal starts it only when idle. A burst of rows
        // therefore prints at most one line per 5 ms showing the latest count, and "\r" draws it
        // over the previous one.
        m_countTimer.setSingleShot(true);
        m_countTimer.setInterval(kRowCountDelayMs);
        QObject::connect(&m_countTimer, &QTimer::timeout, &m_countTimer, [this] {
            std::fprintf(stderr, "\r%d/%d", m_count, m_countMaximum);
        });
    }

    /// Runs the transfer to its end; false when it did not complete (the reason is printed).
    bool run(const QString &device, LinkDirection direction) { return runTo(device, direction) == LinkOutcome::Completed; }

    /// Runs the transfer to its end and says how it ended: failed also when the port could not be
    /// opened (the reason is printed).
    LinkOutcome runTo(const QString &device, LinkDirection direction)
    {
        QEventLoop loop;
        // These connections use the local loop as their context, so Qt drops them when runTo
        // returns, and a second runTo on the same Session does not print each line twice.
        QObject::connect(&m_link, &SerialLink::logAppended, &loop, [this](const QString &line) { print(line); });
        QObject::connect(&m_link, &SerialLink::progressChanged, &loop, [this](int value, int maximum) {
            m_count = value;
            m_countMaximum = maximum;
            // m_count and m_countMaximum are always updated, even when the timer is already
            // pending, so the timeout prints the newest values.
            if (m_live && !m_countTimer.isActive())
                m_countTimer.start();
        });
        QObject::connect(&m_link, &SerialLink::questionAsked, &loop,
                         [this](LinkQuestion question, const QString &text, const QByteArray &bands) {
                             answer(question, text, bands);
                         });
        // Stopping the timer here keeps a pending count from being printed after the transfer's
        // last log line.
        QObject::connect(&m_link, &SerialLink::finished, &loop, [this, &loop] {
            m_countTimer.stop();
            loop.quit();
        });
        // start fails when the port cannot be opened; then no loop runs and the result is Failed.
        const bool started = m_link.start(device, direction);
        if (started)
            loop.exec();
        if (started && m_link.transfer().outcome() == LinkOutcome::Completed)
            return LinkOutcome::Completed;
        // The port could not be opened, at the start or again for a retry.
        if (!m_link.errorText().isEmpty())
            PrintError(QString::fromStdString(Text(text::CannotOpenPort)) + QLatin1Char('\n') + m_link.errorText());
        // A transfer that started reports its own outcome, so a cancelled one stays Cancelled
        // instead of becoming Failed.
        return started ? m_link.transfer().outcome() : LinkOutcome::Failed;
    }

    const CloneTransfer &transfer() const { return m_link.transfer(); }

private:
    void print(const QString &line)
    {
        // On a terminal, "\r\x1b[K" returns to the line start and erases the count before the log
        // line is written.
        if (m_live)
            std::fputs("\r\x1b[K", stderr); // clears the live row count before the line
        PrintError(line);
    }

    void answer(LinkQuestion question, const QString &text, const QByteArray &radioBands)
    {
        // A change of band limits is answered from --yes alone and uses up no retries.
        if (question == LinkQuestion::BandsChanged) {
            print(text);
            const std::vector<std::uint8_t> radio(radioBands.begin(), radioBands.end());
            // The file's band bytes are the 16 at BandTable::kAddress in the image being written.
            const std::vector<std::uint8_t> file(m_image.bytes().begin() + BandTable::kAddress,
                                                 m_image.bytes().begin() + BandTable::kAddress + 16);
            print(QStringLiteral("quillon-cli: the radio reports the bands %1, the file holds %2")
                      .arg(bandsText(radio), bandsText(file)));
            if (m_yes) {
                print(QStringLiteral("quillon-cli: writing anyway (--yes)"));
                m_link.answer(LinkAnswer::Ok);
            } else {
                print(QStringLiteral("quillon-cli: nothing was written; --yes writes anyway"));
                m_link.answer(LinkAnswer::Cancel);
            }
            return;
        }
        // Any other question is a failure prompt, and each Retry takes one from m_retries, so
        // --retries 2 answers Retry, Retry, then Cancel. The answer is echoed after the prompt.
        if (m_retries > 0) {
            --m_retries;
            print(text + QStringLiteral(" Retry"));
            m_link.answer(LinkAnswer::Retry);
        } else {
            print(text + QStringLiteral(" Cancel"));
            m_link.answer(LinkAnswer::Cancel);
        }
    }

    const MemoryImage &m_image;
    SerialLink m_link;
    int m_retries;
    bool m_yes;
    bool m_live = false;
    QTimer m_countTimer; // writes the live row count
    int m_count = 0;
    int m_countMaximum = 0;
};

// Reads and checks --port and --retries; it returns false after printing why, and callers turn
// that into kUsage. A --retries of "x" or "-1" is refused.
bool transferOptions(const QCommandLineParser &parser, QString *device, int *retries)
{
    *device = parser.value(portOption());
    if (device->isEmpty()) {
        PrintError(QStringLiteral("quillon-cli: --port DEVICE is required"));
        return false;
    }
    bool ok = false;
    *retries = parser.value(retriesOption()).toInt(&ok);
    if (!ok || *retries < 0) {
        PrintError(QStringLiteral("quillon-cli: --retries needs a whole number of at least 0"));
        return false;
    }
    return true;
}

int runRead(const QCommandLineParser &parser, const TransferEnvironment &transfers)
{
    QString device;
    int retries = 0;
    if (!transferOptions(parser, &device, &retries))
        return kUsage;
    const QString path = parser.positionalArguments().at(0);
    // Found out before the radio is read, not ten seconds later.
    if (!CheckNotAnInput(path, {device}) || !CheckDestination(path))
        return kFailed;
    // Without the option, pruning happens before the read, and a completed read's image is kept as
    // a backup before the data file is stored.
    const bool backup = !parser.isSet(NoReadBackupOption());
    if (backup)
        PruneBackups(path);
    // A read sends nothing, so the Session gets an empty image; the received bytes are applied to
    // a fresh image afterwards.
    const MemoryImage blank;
    Session session(blank, transfers, retries, false);
    if (!session.run(device, LinkDirection::Read))
        return kFailed; // a failed or cancelled read writes no file
    MemoryImage image;
    session.transfer().applyReceived(image);
    if (backup)
        KeepBackup(image.bytes(), BackupStore::Kind::Read, device);
    return StoreDataFile(path, image.bytes(), backup) ? kOk : kFailed;
}

/// One write as `write` does it: the transfer, the backup of what was sent, the verification.
RadioWrite writeRadio(const QCommandLineParser &parser, const TransferEnvironment &transfers, const QString &device,
                      int retries, const MemoryImage &image)
{
    // partlyWritten is recorded whatever the outcome, so the caller knows about a half-written
    // radio even after a failure.
    RadioWrite write;
    Session session(image, transfers, retries, parser.isSet(yesOption()));
    const LinkOutcome outcome = session.runTo(device, LinkDirection::Write);
    write.partlyWritten = session.transfer().partlyWritten();
    if (outcome != LinkOutcome::Completed) {
        // A cancel becomes Cancelled and any other unfinished end becomes Failed; neither keeps a
        // backup or verifies.
        write.result = outcome == LinkOutcome::Cancelled ? FleetResult::Cancelled : FleetResult::Failed;
        return write;
    }
    // The backup of what was sent is kept once the write has completed and before verification, so
    // it remains even when verification then finds differences.
    if (!parser.isSet(NoBackupOption()))
        KeepBackup(image.bytes(), BackupStore::Kind::Write, device);
    if (!parser.isSet(VerifyOption())) {
        write.result = FleetResult::Written;
        return write;
    }
    // kOk means every row matched and kNotVerified that the read-back was not possible; any other
    // status counts as differing rows.
    switch (VerifyWrite(device, image, transfers, &write.differingRows)) {
    case kOk: write.result = FleetResult::Verified; break;
    case kNotVerified: write.result = FleetResult::NotVerified; break;
    default: write.result = FleetResult::Differs; break;
    }
    return write;
}

int runWrite(const QCommandLineParser &parser, const TransferEnvironment &transfers)
{
    QString device;
    int retries = 0;
    if (!transferOptions(parser, &device, &retries))
        return kUsage;
    const bool repeat = parser.isSet(repeatOption());
    // --fleet-log alone is a usage error, reported before the data file is loaded.
    if (parser.isSet(fleetLogOption()) && !repeat) {
        PrintError(QStringLiteral("quillon-cli: --fleet-log goes with --repeat"));
        return kUsage;
    }
    QStringList logFiles;
    if (repeat && parser.isSet(fleetLogOption())) {
        logFiles << parser.value(fleetLogOption());
        // Found out before the first radio, not after it.
        if (!CheckNotAnInput(logFiles.first(), {parser.positionalArguments().at(0), device})
            || !CheckDestination(logFiles.first()))
            return kFailed;
    }
    MemoryImage::Bytes bytes;
    if (!LoadDataFile(parser.positionalArguments().at(0), &bytes))
        return kFailed;
    MemoryImage image;
    image.assign(bytes);
    const bool backup = !parser.isSet(NoBackupOption());
    if (backup)
        PruneBackups(parser.positionalArguments().at(0));
    // The lambda captures by reference, so parser, image, device and retries must live until the
    // last write ends. Each call is a full write with its own Session.
    auto write = [&] { return writeRadio(parser, transfers, device, retries, image); };
    if (repeat) {
        // The fleet log is kept beside the backups (unless --no-backup).
        const QStringList folders = backup ? QStringList{BackupStore().folder()} : QStringList{};
        // Radio after radio is driven by lines read from std::cin, and the fleet run supplies the
        // exit status itself.
        return RunFleetWrite(write, folders, logFiles, std::cin);
    }
    // For a single write, Written and Verified exit with kOk and NotVerified with kNotVerified.
    // Cancelled, Failed and Differs all exit with kFailed.
    switch (write().result) {
    case FleetResult::Verified:
    case FleetResult::Written: return kOk;
    case FleetResult::NotVerified: return kNotVerified;
    default: return kFailed;
    }
}

} // namespace

// Each run lambda captures the transfer environment by value, so the returned commands do not
// depend on the argument staying alive.
std::vector<Command> TransferCommands(const TransferEnvironment &transfers)
{
    return {
        {"read", "--port DEVICE FILE.dat", "Reads the whole image from the radio into a data file.",
         [](QCommandLineParser &p) {
             p.addOption(portOption());
             p.addOption(retriesOption());
             p.addOption(NoReadBackupOption());
             p.addPositionalArgument(QStringLiteral("FILE.dat"), QStringLiteral("Data file to write."));
         },
         [transfers](const QCommandLineParser &parser) { return runRead(parser, transfers); }, 1, 1},
        {"write", "--port DEVICE FILE.dat [--yes] [--verify] [--repeat [--fleet-log FILE.csv]]",
         "Writes rows 0-239 of a data file's image to the radio; --repeat to several radios one after another.",
         [](QCommandLineParser &p) {
             // The options that writeRadio and runWrite query must be added here, or isSet and
             // value would find them unknown to the parser.
             p.addOption(portOption());
             p.addOption(retriesOption());
             p.addOption(yesOption());
             p.addOption(VerifyOption());
             p.addOption(repeatOption());
             p.addOption(fleetLogOption());
             p.addOption(NoBackupOption());
             p.addPositionalArgument(QStringLiteral("FILE.dat"), QStringLiteral("Data file to read."));
         },
         [transfers](const QCommandLineParser &parser) { return runWrite(parser, transfers); }, 1, 1},
    };
}

} // namespace quillon::cli
