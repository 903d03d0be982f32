// write --repeat: Write to Several Radios on the command line. The transfer log goes to stderr as
// for a single write, the fleet log to stdout as CSV, and the questions between radios to stderr.

#include "cli/fleetwrite.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <string>

#include "cli/command.h"
#include "files/filestore.h"
#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon::cli {
namespace {

void printOut(const std::string &line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

QString radioList(const std::vector<int> &radios)
{
    QStringList numbers;
    for (int radio : radios)
        numbers << QString::number(radio);
    return numbers.join(QStringLiteral(", "));
}

/// "1 radio", "3 radios".
QString radioCount(std::size_t count)
{
    return count == 1 ? QStringLiteral("1 radio") : QStringLiteral("%1 radios").arg(count);
}

/// The radios an answer can name, for a number that names none.
QString radioRange(int highest)
{
    return highest == 1 ? QStringLiteral("the only radio so far is radio 1")
                        : QStringLiteral("the radios so far are 1 to %1").arg(highest);
}

/// Makes the log's file in each of `folders` under a name of its own (a counter when another
/// fleet of the same second has the name), holding the header until the first radio; returns the
/// paths made. A folder where none can be made is a line on stderr.
QStringList makeLogFiles(FleetRun &run, const QStringList &folders)
{
    const std::string header = FleetRun::CsvHeader(kEnglish);
    QStringList paths;
    for (const QString &folder : folders) {
        FileError error;
        QString path;
        if (QDir().mkpath(folder))
            path = CreateNumberedFile(folder, QString::fromStdString(run.logFileStem()), QStringLiteral(".csv"),
                                      Bytes(header.begin(), header.end()), &error);
        else
            error = {FileFault::System, QStringLiteral("cannot create the folder %1").arg(folder)};
        if (path.isEmpty()) {
            PrintError(TextOf(text::LogNotWritten).arg(QDir(folder).filePath(QString::fromStdString(run.logFileName()))
                                                       + QStringLiteral(": ") + FileErrorText(error)));
            continue;
        }
        run.setLogFileName(QFileInfo(path).fileName().toStdString());
        paths << path;
    }
    return paths;
}

/// Replaces the log as a whole in every place it is kept; a place that fails is a line on stderr.
void keepLog(const FleetRun &run, const QStringList &paths, bool announce)
{
    const std::string csv = run.csv(kEnglish);
    for (const QString &path : paths) {
        FileError error;
        if (!ReplaceFile(path, Bytes(csv.begin(), csv.end()), &error))
            PrintError(TextOf(text::LogNotWritten).arg(path + QStringLiteral(": ") + FileErrorText(error)));
        else if (announce)
            PrintError(TextOf(text::LogKept).arg(path));
    }
}

enum class Next { Radio, Repeat, Finish };

/// Asks after a radio until the answer is one the fleet can follow.
Next ask(const FleetRun &run, std::istream &answers, int *repeatRadio)
{
    const FleetEntry &last = run.entries().back();
    const QString result = QString::fromStdString(FleetRun::ResultText(last, kEnglish));
    const bool failed = IsFleetFailure(last.result);
    for (;;) {
        if (failed)
            PrintError(QStringLiteral("Radio %1: %2. Type r and press Enter to write it again, connect the next radio "
                                      "and press Enter, or type q to finish.")
                           .arg(last.radio)
                           .arg(result));
        else
            PrintError(QStringLiteral("Radio %1: %2. Connect the next radio and press Enter, or type q to finish.")
                           .arg(last.radio)
                           .arg(result));
        std::string line;
        if (!std::getline(answers, line))
            return Next::Finish;
        const QString answer = QString::fromStdString(line).trimmed().toLower();
        if (answer.isEmpty())
            return Next::Radio;
        if (answer == QLatin1String("q"))
            return Next::Finish;
        if (answer.startsWith(QLatin1Char('r'))) {
            const QString number = answer.mid(1).trimmed();
            bool ok = true;
            const int radio = number.isEmpty() ? last.radio : number.toInt(&ok);
            const int highest = run.lastResults().empty() ? 0 : run.lastResults().back().first;
            if (!ok) {
                PrintError(QStringLiteral("quillon-cli: \"%1\" is not a radio number; %2")
                               .arg(number, radioRange(highest)));
                continue;
            }
            if (radio < 1 || radio > highest) {
                PrintError(QStringLiteral("quillon-cli: there is no radio %1; %2").arg(radio).arg(radioRange(highest)));
                continue;
            }
            if (run.canRepeat(radio)) {
                *repeatRadio = radio;
                return Next::Repeat;
            }
            PrintError(QStringLiteral("quillon-cli: only a radio whose last write failed can be repeated (failed: %1)")
                           .arg(run.failedRadios().empty() ? QStringLiteral("none") : radioList(run.failedRadios())));
            continue;
        }
        PrintError(QStringLiteral("quillon-cli: answer with Enter, r [RADIO] or q"));
    }
}

} // namespace

int RunFleetWrite(const std::function<RadioWrite()> &writeRadio, const QStringList &logFolders,
                  const QStringList &logFiles, std::istream &answers)
{
    QElapsedTimer steady;
    steady.start();
    FleetRun run({[&steady] { return static_cast<std::int64_t>(steady.elapsed()); },
                  [] {
                      return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
                  }});
    // The log beside the backups gets its file now: two fleets begun in one second never share one.
    QStringList logPaths = makeLogFiles(run, logFolders);
    logPaths << logFiles;

    printOut(FleetRun::CsvHeader(kEnglish));
    int radio = run.beginNext();
    for (;;) {
        PrintError(QStringLiteral("quillon-cli: radio %1").arg(radio));
        const RadioWrite write = writeRadio();
        run.finish(write.result, write.partlyWritten, write.differingRows);
        printOut(FleetRun::CsvLine(run.entries().back(), kEnglish));
        keepLog(run, logPaths, false);
        int repeat = 0;
        const Next next = ask(run, answers, &repeat);
        if (next == Next::Finish)
            break;
        if (next == Next::Repeat) {
            run.beginRepeat(repeat);
            radio = repeat;
        } else {
            radio = run.beginNext();
        }
    }

    const std::vector<int> failed = run.failedRadios();
    const std::vector<int> notVerified = run.notVerifiedRadios();
    PrintError(QStringLiteral("quillon-cli: %1, failed: %2, written but not verified: %3")
                   .arg(radioCount(run.lastResults().size()),
                        failed.empty() ? QStringLiteral("none") : radioList(failed),
                        notVerified.empty() ? QStringLiteral("none") : radioList(notVerified)));
    keepLog(run, logPaths, true);
    if (!failed.empty())
        return kFailed;
    return notVerified.empty() ? kOk : kNotVerified;
}

} // namespace quillon::cli
