/*
 * Builds the application's command-line parser and answers help, version and manual-page requests
 * before any window system exists. The constructor registers every option on one
 * QCommandLineParser. answerWithoutDisplay scans the raw arguments first and only parses them when
 * one of those early requests is present; otherwise it leaves parsing to the application. helpText
 * and manPage both draw on the parser's own help text, so the manual's Options section lists the
 * same options as --help.
 */
#include "ui/main/commandline.h"

#include <QRegularExpression>

#include <cstdio>

namespace quillon {
namespace {

// The UTF-8 bytes go to stdout with fwrite, so the output needs no Qt text stream or application
// object.
void printOut(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
}

} // namespace

// m_parser is declared before the option members, so it is already constructed when addHelpOption
// and addVersionOption run here; reordering those members would call into an unbuilt parser.
AppCommandLine::AppCommandLine()
    : m_help(m_parser.addHelpOption()), m_version(m_parser.addVersionOption()),
      m_settings(QStringLiteral("settings"),
                 QStringLiteral("Keeps the settings in FILE (an INI file) instead of the user's configuration folder."),
                 QStringLiteral("FILE")),
      m_port(QStringLiteral("port"),
             QStringLiteral("Uses DEVICE for COM port n (1-4) in this run only; may be given for each port. "
                            "The device is not kept in the settings."),
             QStringLiteral("COMn=DEVICE")),
      m_man(QStringLiteral("man"), QStringLiteral("Writes the manual page."))
{
    m_parser.setApplicationDescription(QStringLiteral("Programming software for the 128-channel FM radio."));
    m_parser.addOption(m_settings);
    m_parser.addOption(m_port);
    // Hiding --man keeps it out of helpText, and therefore out of the Options section that manPage
    // derives from that text.
    m_man.setFlags(QCommandLineOption::HiddenFromHelp);
    m_parser.addOption(m_man);
    m_parser.addPositionalArgument(QStringLiteral("FILE.dat"), QStringLiteral("Data file to open after start-up."),
                                   QStringLiteral("[FILE.dat]"));
}

std::optional<int> AppCommandLine::answerWithoutDisplay(const QStringList &arguments)
{
    // Only these are answered here; anything else, wrong options included, is left to the
    // parser once the application exists (it knows the window system's own options).
    static const QStringList early = {QStringLiteral("-h"), QStringLiteral("--help"), QStringLiteral("-?"),
                                      QStringLiteral("-v"), QStringLiteral("--version"), QStringLiteral("--man")};
    bool asked = false;
    bool helpAll = false;
    bool platformGiven = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    // mid(1) skips the program name, and "--" ends the scan, so a file argument such as "--help"
    // after "--" is not taken as a request.
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        // Only exact matches count: "--help-all" is not in the list, so it falls through to the
        // application, which can list the window system's options.
        asked = asked || early.contains(argument);
        helpAll = helpAll || argument == QLatin1String("--help-all");
        // A platform already chosen, by the environment or by -platform, is left alone by the
        // offscreen switch below.
        platformGiven = platformGiven || argument == QLatin1String("-platform");
    }
    if (!asked) {
        // --help-all lists the window system's options too, which only the application knows:
        // it is made without a screen, and the parser prints the text and ends the program.
        if (helpAll && !platformGiven)
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::nullopt;
    }
    m_parser.parse(arguments); // errors do not matter: help and version are answered regardless
    // --man takes precedence over --help, and --help over the version: "-v --help" prints the help
    // text.
    if (m_parser.isSet(m_man))
        printOut(QString::fromStdString(RenderManPage(manPage())));
    else if (m_parser.isSet(m_help))
        printOut(helpText());
    else
        printOut(QStringLiteral("Quillon %1\n").arg(QStringLiteral(QUILLON_VERSION)));
    return 0;
}

QString AppCommandLine::helpText() const
{
    QString text = m_parser.helpText();
    text.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")), QStringLiteral("Usage: quillon"));
    return text;
}

ManPage AppCommandLine::manPage() const
{
    ManPage page;
    page.name = "quillon";
    page.summary = "programming software for a 128-channel FM two-way radio";
    // QUILLON_VERSION is joined to the literal at compile time, so it must expand to a string
    // literal.
    page.source = "Quillon " QUILLON_VERSION;
    page.synopsis = {"[--settings FILE] [--port COMn=DEVICE]... [FILE.dat]", "--help", "--version"};
    page.sections.push_back(
        {"Description",
         {"Quillon reads the radio's 4096-byte memory over a serial programming cable, shows its 128 channels "
          "in a table, edits them together with the signalling tables and the radio-wide settings in English "
          "or Chinese, keeps the memory in data files (*.dat) and writes it back to the radio.",
          "FILE.dat is opened once the window is up; a data file opened from a file manager arrives the same "
          "way. Help > Manual (F1) opens the manual, which starts with the first steps and lists every window.",
          "Without a radio, quillon-radio-sim(1) provides a virtual one: start it with --link /tmp/radio and "
          "start quillon with --port COM1=/tmp/radio."},
         {}});
    // The option entries are parsed out of the help text rather than written here, so an option
    // added in the constructor appears in both.
    page.sections.push_back({"Options", {}, ManEntriesFromHelp(helpText().toStdString())});
    page.sections.push_back(
        {"Files",
         {},
         {{"~/.config/Zerith/Quillon.ini",
           "The settings: the language, the devices chosen for COM1-COM4 in Setup > Communication Port > "
           "Choose Device, the recent files, verify after write and the service password's digest."},
          {"~/.local/share/Zerith/Quillon/backups",
           "Backups of the memory read from and written to the radio, named by date and time."},
          {"/usr/share/doc/quillon/manual", "The manual in English (en) and Chinese (zh), as HTML."}}});
    page.sections.push_back({"See also", {"quillon-cli(1), quillon-radio-sim(1)"}, {}});
    return page;
}

} // namespace quillon
