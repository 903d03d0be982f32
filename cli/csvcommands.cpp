// Commands between data files and the channel table as CSV: export, import.

#include "files/channelcsv.h"
#include "files/csv.h"
#include "files/csvtext.h"
#include "cli/command.h"
#include "cli/commands.h"
#include "cli/fileio.h"
#include "cli/terminaltext.h"
#include "model/document.h"
#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon::cli {
namespace {

// These options are built once and shared. Each setup lambda registers them, and each run function
// reads its values through the same objects.
const QCommandLineOption kLangOption(QStringLiteral("lang"), QStringLiteral("Language of the cell texts: en or zh."),
                                     QStringLiteral("en|zh"), QStringLiteral("en"));
// The default is quillon. runExport rejects any value other than quillon or chirp with the usage
// status.
const QCommandLineOption kFormatOption(QStringLiteral("format"),
                                       QStringLiteral("Columns of the file: quillon (the channel table's) or chirp "
                                                      "(CHIRP's)."),
                                       QStringLiteral("quillon|chirp"), QStringLiteral("quillon"));
const QCommandLineOption kBomOption(QStringLiteral("bom"),
                                    QStringLiteral("Start the file with a UTF-8 byte-order mark, by which spreadsheets "
                                                   "know the encoding (Chinese texts)."));
const QCommandLineOption kStrictOption(QStringLiteral("strict"),
                                       QStringLiteral("Make every warning an error: frequencies outside the radio's "
                                                      "bands and, in a CHIRP file, rows the radio cannot hold and "
                                                      "frequencies it stores as other values. A TX frequency where "
                                                      "the radio only receives stays a warning."));
const QCommandLineOption kOutputOption(QStringLiteral("output"),
                                       QStringLiteral("Data file to write (default: replace FILE.dat)."),
                                       QStringLiteral("OUT.dat"));

// The language and format are checked before any file is touched, so a bad option exits with
// status 2 and reads nothing.
int runExport(const QCommandLineParser &parser)
{
    const QString lang = parser.value(kLangOption);
    if (lang != QLatin1String("en") && lang != QLatin1String("zh")) {
        PrintError(QStringLiteral("quillon-cli export: --lang must be en or zh"));
        return kUsage;
    }
    const QString format = parser.value(kFormatOption);
    if (format != QLatin1String("quillon") && format != QLatin1String("chirp")) {
        PrintError(QStringLiteral("quillon-cli export: --format must be quillon or chirp"));
        return kUsage;
    }
    MemoryImage::Bytes bytes;
    const QStringList args = parser.positionalArguments();
    // Without OUT.csv the output is "-", meaning stdout, which also decides below whether names
    // are escaped.
    const QString out = args.size() > 1 ? args.at(1) : QStringLiteral("-");
    // The output is checked against FILE.dat before anything is loaded.
    if (!CheckNotAnInput(out, {args.at(0)}))
        return kFailed;
    if (!LoadDataFile(args.at(0), &bytes))
        return kFailed;
    Document document;
    // The image is placed in a Document along with the file's path, and the export reads it from
    // there.
    document.replace(bytes, args.at(0).toStdString());
    CsvExportOptions options;
    options.format = format == QLatin1String("chirp") ? CsvFormat::Chirp : CsvFormat::Table;
    options.language = lang == QLatin1String("zh") ? kChinese : kEnglish;
    options.byteOrderMark = parser.isSet(kBomOption);
    // All three options travel together, so a BOM or a Chinese language applies to both the
    // quillon and CHIRP formats.
    std::string csv = ExportChannelsCsv(document.image(), options);
    // On a terminal a person reads it: names must not act as escape sequences. A file or a pipe
    // gets the CSV's own bytes.
    if (out == QLatin1String("-") && StdoutIsTerminal())
        csv = ForTerminal(csv, LineBreaks::Keep);
    return StoreFile(out, Bytes(csv.begin(), csv.end())) ? kOk : kFailed;
}

// The data file is loaded and then edited as one Document step. It is stored only when every row
// applied.
int runImport(const QCommandLineParser &parser)
{
    const QStringList args = parser.positionalArguments();
    // The data file is replaced in place unless --output names another; the CSV is never replaced.
    const QString out = parser.isSet(kOutputOption) ? parser.value(kOutputOption) : args.at(0);
    // Only the CSV is passed as an input to check against, because by default the output is
    // FILE.dat itself.
    if (!CheckNotAnInput(out, {args.at(1)}))
        return kFailed;
    MemoryImage::Bytes bytes;
    if (!LoadDataFile(args.at(0), &bytes))
        return kFailed;
    Bytes csv;
    // The CSV is read with a size limit of kMaxChannelsCsvSize.
    if (!LoadFile(args.at(1), kMaxChannelsCsvSize, &csv))
        return kFailed;

    // The CSV bytes are turned into UTF-8 before parsing. When that fails, undecodableLine is
    // non-zero and the message names that line.
    const CsvText text = DecodeCsvText(csv);
    if (text.undecodableLine) {
        PrintError(QStringLiteral("quillon-cli import: %1: %2")
                       .arg(args.at(1), QString::fromStdString(CsvUndecodableMessage(text.undecodableLine, kEnglish))));
        return kFailed;
    }

    Document document;
    document.replace(bytes, args.at(0).toStdString());
    std::string error;
    std::vector<std::string> warnings;
    std::vector<FrequencyNotice> notices;
    CsvImportOptions options;
    options.strict = parser.isSet(kStrictOption);
    options.warnings = &warnings;
    options.notices = &notices;
    {
        // The braces bound the edit's life. document.image() is read for storing only after the
        // edit has ended.
        auto import = document.edit({text::ImportChannelsStep});
        const bool imported =
            ImportChannelsCsv(import.image(), import.bands(), text.utf8, &error, options);
        // Warnings are printed before the success check, so a failed import still shows every
        // warning gathered up to the failing row.
        for (const auto &warning : warnings)
            PrintError(QStringLiteral("quillon-cli import: %1: warning: %2").arg(args.at(1), QString::fromStdString(warning)));
        // Returning here skips StoreDataFile, so the data file on disk is unchanged.
        if (!imported) {
            PrintError(QStringLiteral("quillon-cli import: %1: %2").arg(args.at(1), QString::fromStdString(error)));
            return kFailed;
        }
        // A TX frequency where the radio only receives is told as the application tells it; the
        // notices of frequencies moved onto a band repeat warnings printed above.
        for (const FrequencyNotice &notice : notices)
            if (notice.receiveOnly)
                PrintError(QStringLiteral("quillon-cli import: %1: warning: %2")
                               .arg(args.at(1), QString::fromStdString(FrequencyNoticeText(notice, kEnglish))));
    }
    // The replaced data file is kept as a backup unless --no-backup is set.
    return StoreDataFile(out, document.image().bytes(), !parser.isSet(NoReplacedBackupOption())) ? kOk : kFailed;
}

} // namespace

// Export takes 1-2 positional arguments (OUT.csv is optional) and import takes exactly 2.
std::vector<Command> CsvCommands()
{
    return {
        {"export", "FILE.dat [OUT.csv] [--lang en|zh] [--format quillon|chirp] [--bom]",
         "Writes the channel table as CSV (UTF-8, RFC 4180), to stdout without OUT.csv; --format chirp writes "
         "CHIRP's columns.",
         [](QCommandLineParser &p) {
             p.addPositionalArgument(QStringLiteral("FILE.dat"), QStringLiteral("Data file to read."));
             p.addPositionalArgument(QStringLiteral("OUT.csv"), QStringLiteral("CSV file to write."),
                                     QStringLiteral("[OUT.csv]"));
             p.addOption(kLangOption);
             p.addOption(kFormatOption);
             p.addOption(kBomOption);
         },
         runExport, 1, 2},
        {"import", "FILE.dat IN.csv [--output OUT.dat] [--strict] [--no-backup]",
         "Applies CSV rows to the channels as if typed into the channel table, or a CHIRP file (recognised by "
         "its header) mapped onto them; nothing is written on an error. The data file it replaces is kept in the "
         "backups folder.",
         [](QCommandLineParser &p) {
             p.addPositionalArgument(QStringLiteral("FILE.dat"), QStringLiteral("Data file to read."));
             p.addPositionalArgument(QStringLiteral("IN.csv"), QStringLiteral("CSV rows: a header naming the columns, "
                                                                              "CH and any of the export's columns, or "
                                                                              "CHIRP's columns. UTF-8, UTF-16 with a "
                                                                              "byte-order mark, or GB18030."));
             p.addOption(kOutputOption);
             p.addOption(kStrictOption);
             p.addOption(NoReplacedBackupOption());
         },
         runImport, 2, 2},
    };
}

} // namespace quillon::cli
