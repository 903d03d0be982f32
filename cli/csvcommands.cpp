// Commands between data files and the channel table as CSV: export, import.

#include "files/channelcsv.h"
#include "cli/command.h"
#include "cli/commands.h"
#include "cli/fileio.h"
#include "cli/terminaltext.h"
#include "model/document.h"
#include "text/stringtable.h"

namespace quillon::cli {
namespace {

const QCommandLineOption kLangOption(QStringLiteral("lang"), QStringLiteral("Language of the cell texts: en or zh."),
                                     QStringLiteral("en|zh"), QStringLiteral("en"));
const QCommandLineOption kStrictOption(QStringLiteral("strict"),
                                       QStringLiteral("Refuse frequencies outside the radio's bands instead of "
                                                      "warning and storing the band edge the table would."));
const QCommandLineOption kOutputOption(QStringLiteral("output"),
                                       QStringLiteral("Data file to write (default: replace FILE.dat)."),
                                       QStringLiteral("OUT.dat"));

int runExport(const QCommandLineParser &parser)
{
    const QString lang = parser.value(kLangOption);
    if (lang != QLatin1String("en") && lang != QLatin1String("zh")) {
        PrintError(QStringLiteral("quillon-cli export: --lang must be en or zh"));
        return kUsage;
    }
    MemoryImage::Bytes bytes;
    const QStringList args = parser.positionalArguments();
    if (!LoadDataFile(args.at(0), &bytes))
        return kFailed;
    Document document;
    document.replace(bytes, args.at(0).toStdString());
    std::string csv = ExportChannelsCsv(document.image(), lang == QLatin1String("zh") ? kChinese : kEnglish);
    const QString out = args.size() > 1 ? args.at(1) : QStringLiteral("-");
    // On a terminal a person reads it: names must not act as escape sequences. A file or a pipe
    // gets the CSV's own bytes.
    if (out == QLatin1String("-") && StdoutIsTerminal())
        csv = ForTerminal(csv, LineBreaks::Keep);
    return StoreFile(out, Bytes(csv.begin(), csv.end())) ? kOk : kFailed;
}

int runImport(const QCommandLineParser &parser)
{
    const QStringList args = parser.positionalArguments();
    MemoryImage::Bytes bytes;
    if (!LoadDataFile(args.at(0), &bytes))
        return kFailed;
    Bytes csv;
    if (!LoadFile(args.at(1), kMaxChannelsCsvSize, &csv))
        return kFailed;

    Document document;
    document.replace(bytes, args.at(0).toStdString());
    std::string error;
    std::vector<std::string> warnings;
    CsvImportOptions options;
    options.strict = parser.isSet(kStrictOption);
    options.warnings = &warnings;
    {
        auto import = document.edit();
        const bool imported =
            ImportChannelsCsv(import.image(), import.bands(), std::string(csv.begin(), csv.end()), &error, options);
        for (const auto &warning : warnings)
            PrintError(QStringLiteral("quillon-cli import: %1: warning: %2").arg(args.at(1), QString::fromStdString(warning)));
        if (!imported) {
            PrintError(QStringLiteral("quillon-cli import: %1: %2").arg(args.at(1), QString::fromStdString(error)));
            return kFailed;
        }
    }
    const QString out = parser.isSet(kOutputOption) ? parser.value(kOutputOption) : args.at(0);
    return StoreDataFile(out, document.image().bytes()) ? kOk : kFailed;
}

} // namespace

std::vector<Command> CsvCommands()
{
    return {
        {"export", "FILE.dat [OUT.csv] [--lang en|zh]",
         "Writes the channel table as CSV (UTF-8, RFC 4180), to stdout without OUT.csv.",
         [](QCommandLineParser &p) {
             p.addPositionalArgument(QStringLiteral("FILE.dat"), QStringLiteral("Data file to read."));
             p.addPositionalArgument(QStringLiteral("OUT.csv"), QStringLiteral("CSV file to write."),
                                     QStringLiteral("[OUT.csv]"));
             p.addOption(kLangOption);
         },
         runExport, 1, 2},
        {"import", "FILE.dat IN.csv [--output OUT.dat] [--strict]",
         "Applies CSV rows to the channels as if typed into the channel table; nothing is written on an error.",
         [](QCommandLineParser &p) {
             p.addPositionalArgument(QStringLiteral("FILE.dat"), QStringLiteral("Data file to read."));
             p.addPositionalArgument(QStringLiteral("IN.csv"), QStringLiteral("CSV rows: a header naming the columns, "
                                                                              "CH and any of the export's columns."));
             p.addOption(kOutputOption);
             p.addOption(kStrictOption);
         },
         runImport, 2, 2},
    };
}

} // namespace quillon::cli
