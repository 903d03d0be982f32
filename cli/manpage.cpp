// quillon-cli(1), written by `quillon-cli --man` from the same command table and option
// definitions as `quillon-cli --help` and `quillon-cli COMMAND --help`.

#include "cli/manpage.h"

#include <QCommandLineParser>

#include "cli/command.h"

namespace quillon::cli {
namespace {

// QString::toStdString encodes as UTF-8, which is the form every ManPage text field takes here.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

// The same text is the paragraph of the "Exit status" section below, and the header exposes it to
// other users.
const char kExitStatusText[] =
    "0 success, 1 error, 2 wrong usage, 3 written but not verified (write --verify: the radio did not "
    "answer the read-back, so what it holds is not known; write --repeat: no radio failed, but one was "
    "not verified).";

ManPage CliManPage(const QString &version)
{
    ManPage page;
    page.name = "quillon-cli";
    page.summary = "read, write and edit the memory of a 128-channel FM two-way radio from a command line";
    page.source = "Quillon " + utf8(version);
    // Each string is one synopsis line after the program name, from full command use down to
    // --version.
    page.synopsis = {"COMMAND [OPTIONS] [ARGUMENTS]", "COMMAND --help", "--help", "--version"};

    ManSection description{"Description", {}, {}};
    description.paragraphs = {
        "quillon-cli does the file and transfer work of the Quillon application on the same core: it "
        "makes, converts and compares data files (*.dat, the radio's 4096-byte memory stored compressed), "
        "exports and imports the channel table as CSV, reads the memory from the radio and writes it back "
        "over a serial programming cable, and sets the password of the application's service window.",
        "Messages, the status log of a transfer and its progress go to standard error; a file name \"-\" "
        "stands for standard output where a command says so.",
        "The commands are listed below; \"quillon-cli COMMAND --help\" shows the same options and arguments."};
    page.sections.push_back(description);

    page.sections.push_back({"Commands", {}, {}});
    // The command sections follow the order of Commands(), one section for each command.
    for (const Command &command : Commands()) {
        // The parser of `quillon-cli COMMAND --help`, whose own -h, --help is left out here.
        QCommandLineParser parser;
        // The parser is built as `COMMAND --help` builds it: the help option first, then the
        // command's own setup. Its help text is therefore the same as what the user sees.
        parser.addOption(CommandHelpOption());
        command.setup(parser);
        // The title joins name and synopsis, for example "service-password [--settings FILE]". The
        // command's description becomes the section's only paragraph.
        ManSection section{std::string(command.name) + " " + command.synopsis, {command.description}, {}, true};
        for (ManEntry &entry : ManEntriesFromHelp(utf8(parser.helpText()))) {
            // The term is compared exactly as the help text spells it, so a different spelling of
            // the help option would stay in the section.
            if (entry.term != "-h, --help")
                section.entries.push_back(std::move(entry));
        }
        page.sections.push_back(section);
    }

    page.sections.push_back({"Exit status", {std::string(kExitStatusText)}, {}});
    // The paths are fixed text that describe the standard locations. They are not looked up at run
    // time.
    page.sections.push_back(
        {"Files",
         {},
         {{"~/.config/Zerith/Quillon.ini",
           "The application's settings (the language, the port devices, the service password's digest), "
           "unless --settings names another file."},
          {"~/.local/share/Zerith/Quillon/backups",
           "Backups of what read and write transferred, named by date and time; those older than a year are "
           "removed."}}});
    page.sections.push_back({"See also", {"quillon(1), quillon-radio-sim(1)"}, {}});
    return page;
}

} // namespace quillon::cli
