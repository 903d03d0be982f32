// quillon-cli diff: what differs between two data files, channels as table texts, settings as
// values in their units.

#include <QFileInfo>

#include <cstdio>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/fileio.h"
#include "cli/imagediff.h"
#include "text/stringtable.h"

namespace quillon::cli {
namespace {

const QCommandLineOption &langOption()
{
    static const QCommandLineOption option(QStringLiteral("lang"),
                                           QStringLiteral("Language of the channel texts: en or zh."),
                                           QStringLiteral("en|zh"), QStringLiteral("en"));
    return option;
}

int runDiff(const QCommandLineParser &parser)
{
    const QString lang = parser.value(langOption());
    if (lang != QLatin1String("en") && lang != QLatin1String("zh")) {
        PrintError(QStringLiteral("quillon-cli diff: --lang must be en or zh"));
        return kUsage;
    }
    const QStringList args = parser.positionalArguments();
    MemoryImage::Bytes bytesA, bytesB;
    // A file that cannot be compared is trouble, not a difference: exit status 2, as diff(1).
    if (!LoadDataFile(args.at(0), &bytesA) || !LoadDataFile(args.at(1), &bytesB))
        return kUsage;
    MemoryImage a, b;
    a.assign(bytesA);
    b.assign(bytesB);
    const auto lines = DiffImages(a, b, lang == QLatin1String("zh") ? kChinese : kEnglish);
    if (lines.empty())
        return kOk;
    const std::string text = FormatDiff(lines, QFileInfo(args.at(0)).fileName().toStdString(),
                                        QFileInfo(args.at(1)).fileName().toStdString());
    std::fwrite(text.data(), 1, text.size(), stdout);
    return kFailed;
}

} // namespace

std::vector<Command> DiffCommands()
{
    return {
        {"diff", "A.dat B.dat [--lang en|zh]",
         "Lists what differs between two data files; exit status 0 equal, 1 different, 2 trouble.",
         [](QCommandLineParser &p) {
             p.addOption(langOption());
             p.addPositionalArgument(QStringLiteral("A.dat"), QStringLiteral("First data file."));
             p.addPositionalArgument(QStringLiteral("B.dat"), QStringLiteral("Second data file."));
         },
         runDiff, 2, 2},
    };
}

} // namespace quillon::cli
