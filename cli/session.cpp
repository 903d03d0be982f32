// quillon-cli's session: the command line parsed and one command run, on the same core as the
// application.

#include "cli/session.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

#include "cli/command.h"
#include "cli/terminaltext.h"
#include "cli/manpage.h"
#include "files/filestore.h"

namespace quillon::cli {
namespace {

QString overview()
{
    QString text = QStringLiteral("Usage: quillon-cli COMMAND [ARGS...]\n\nCommands:\n");
    for (const auto &command : Commands())
        text += QStringLiteral("  %1 %2\n      %3\n")
                    .arg(QString::fromLatin1(command.name), QString::fromLatin1(command.synopsis),
                         QString::fromUtf8(command.description));
    text += QStringLiteral("\nRun 'quillon-cli COMMAND --help' for a command's options, "
                           "'quillon-cli --version' for the version.\n"
                           "Exit status: %1\n"
                           "What is printed for a person (diff, export to a terminal, messages) shows control\n"
                           "characters of names and files as \\xHH, e.g. \\x1b for ESC; a CSV written to a\n"
                           "file or a pipe keeps its bytes.\n")
                .arg(QString::fromLatin1(kExitStatusText));
    return text;
}

// Usage texts quote the arguments given: their control characters are shown escaped.
void printOut(const QString &text)
{
    const std::string bytes = ForTerminal(text.toStdString(), LineBreaks::Keep);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void printErr(const QString &text)
{
    const std::string bytes = ForTerminal(text.toStdString(), LineBreaks::Keep);
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
}

/// False (with a message) when an argument holds bytes that are no valid file name in the system's
/// encoding: Qt would read or write a file under another name (the bytes replaced by U+FFFD).
/// Windows hands the arguments over as UTF-16, which needs no such check.
bool argumentsAreFileNames(int argc, char *argv[])
{
#ifdef Q_OS_UNIX
    for (int i = 1; i < argc; ++i) {
        const QByteArray native(argv[i]);
        QString name;
        if (!quillon::FileNameFromNative(native, &name)) {
            const std::string message = "quillon-cli: the name \"" + ForTerminal(native.toStdString())
                                        + "\" is not valid in the system's file-name encoding (UTF-8); "
                                          "a file of that name cannot be used\n";
            std::fwrite(message.data(), 1, message.size(), stderr);
            return false;
        }
    }
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
    return true;
}

} // namespace

int RunCli(int argc, char *argv[], const TransferEnvironment &transfers)
{
    // The transfer commands need an event loop; the others only need the arguments.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillon-cli"));
    const QStringList args = QCoreApplication::arguments();
    if (!argumentsAreFileNames(argc, argv))
        return kFailed;

    if (args.size() < 2) {
        printErr(overview());
        return kUsage;
    }
    const QString name = args.at(1);
    if (name == QLatin1String("--version") || name == QLatin1String("-V")) {
        printOut(QStringLiteral("quillon-cli %1\n").arg(QStringLiteral(QUILLON_VERSION)));
        return kOk;
    }
    // The manual page, written at build time for the package; not listed by --help.
    if (name == QLatin1String("--man")) {
        printOut(QString::fromStdString(RenderManPage(CliManPage(QStringLiteral(QUILLON_VERSION)))));
        return kOk;
    }
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        printOut(overview());
        return kOk;
    }
    for (const auto &command : Commands(transfers)) {
        if (name != QLatin1String(command.name))
            continue;
        QCommandLineParser parser;
        parser.setApplicationDescription(QString::fromUtf8(command.description));
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        const QCommandLineOption &help = CommandHelpOption();
        parser.addOption(help);
        command.setup(parser);
        QStringList commandArgs = args.mid(1);
        commandArgs[0] = QStringLiteral("quillon-cli %1").arg(name);
        const bool parsed = parser.parse(commandArgs);
        const QString usage = QStringLiteral("Usage: quillon-cli %1 %2\n")
                                  .arg(name, QString::fromLatin1(command.synopsis));
        if (parsed && parser.isSet(help)) {
            QString text = parser.helpText();
            text.replace(QRegularExpression(QStringLiteral("^Usage: [^\\n]*\\n")), usage);
            printOut(text);
            return kOk;
        }
        const auto count = parser.positionalArguments().size();
        if (!parsed || count < command.minArgs || count > command.maxArgs) {
            printErr(QStringLiteral("quillon-cli %1: %2\n%3")
                         .arg(name, parsed ? QStringLiteral("wrong number of arguments") : parser.errorText(), usage));
            return kUsage;
        }
        return command.run(parser);
    }
    printErr(QStringLiteral("quillon-cli: unknown command \"%1\"\n\n").arg(name) + overview());
    return kUsage;
}

} // namespace quillon::cli
