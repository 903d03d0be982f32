// quillon-cli diff: what differs between two data files, channels as table texts, settings as
// values in their units.

#include <QFileInfo>

#include <cstdio>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/fileio.h"
#include "cli/terminaltext.h"
#include "model/imagediff.h"
#include "text/stringtable.h"

namespace quillon::cli {
namespace {

const QCommandLineOption &langOption()
{
    static const QCommandLineOption option(QStringLiteral("lang"),
                                           QStringLiteral("Language of the channel texts, the values and the count: en or zh."),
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
    const int language = lang == QLatin1String("zh") ? kChinese : kEnglish;
    std::vector<DiffLine> lines = DiffImages(a, b, language);
    if (lines.empty())
        return kOk;
    // Names and texts come from the files: their control characters are shown, not obeyed.
    for (DiffLine &line : lines) {
        line.field = ForTerminal(line.field);
        line.a = ForTerminal(line.a);
        line.b = ForTerminal(line.b);
    }
    const std::string text = FormatDiff(lines, ForTerminal(QFileInfo(args.at(0)).fileName().toStdString()),
                                        ForTerminal(QFileInfo(args.at(1)).fileName().toStdString()), language);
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
