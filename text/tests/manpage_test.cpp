// Manual pages: escaping for man(7), the option lists taken from a --help text, and the markup of
// a whole page.

#include <gtest/gtest.h>

#include "text/manpage.h"

namespace quillon {
namespace {

TEST(ManPage, EscapesWhatTroffWouldInterpret)
{
    // Hyphens become \- and backslashes become \e. A '.' or '\'' that opens the text gets a \& in
    // front, so troff does not read the line as a request. The same characters inside the text, as
    // in "a.b 'c'", are left alone.
    const std::pair<std::string, std::string> cases[] = {
        {"--port COM1=/dev/ttyUSB0", "\\-\\-port COM1=/dev/ttyUSB0"},
        {"C:\\radio\\club.dat", "C:\\eradio\\eclub.dat"},
        {".dat files", "\\&.dat files"},
        {"'-' for stdout", "\\&'\\-' for stdout"},
        {"a.b 'c'", "a.b 'c'"},
    };
    for (const auto &[text, escaped] : cases)
        EXPECT_EQ(ManEscape(text), escaped) << text;
}

// As QCommandLineParser writes it: names in a column, descriptions wrapped and indented; the
// longest name gets a gap of two spaces only, and a description may hold a double space itself.
TEST(ManPage, EntriesFromAHelpText)
{
    // Both the Options and the Arguments lists are taken, and the usage, summary and exit-status
    // lines are not. The continuation line of --port is joined to its description with one space.
    // The gap after the longest name is only two spaces wide.
    const std::string help = "Usage: quillon-cli write [options] FILE.dat\n"
                             "Writes rows 0-239 of a data file's image to the radio.\n"
                             "\n"
                             "Options:\n"
                             "  -h, --help       Shows this help.\n"
                             "  --port <DEVICE>  Serial device of the radio's cable, e.g.\n"
                             "                   /dev/ttyUSB0.\n"
                             "  --retries <N>    Answer the prompt with Retry N times.\n"
                             "\n"
                             "Arguments:\n"
                             "  FILE.dat         Data file to read.  Kept as it is.\n"
                             "\n"
                             "Exit status: 0 success.\n";
    // Four entries: three options and one argument, in the order they appear in the help text.
    const std::vector<ManEntry> entries = ManEntriesFromHelp(help);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].term, "-h, --help");
    EXPECT_EQ(entries[0].description, "Shows this help.");
    EXPECT_EQ(entries[1].term, "--port <DEVICE>");
    EXPECT_EQ(entries[1].description, "Serial device of the radio's cable, e.g. /dev/ttyUSB0.");
    EXPECT_EQ(entries[2].term, "--retries <N>");
    EXPECT_EQ(entries[2].description, "Answer the prompt with Retry N times.");
    EXPECT_EQ(entries[3].term, "FILE.dat");
    // The double space inside this description survives, so only the gap between the name and the
    // description is treated as a separator.
    EXPECT_EQ(entries[3].description, "Data file to read.  Kept as it is.");
    // Help text with no option or argument list gives an empty result.
    EXPECT_TRUE(ManEntriesFromHelp("Usage: x\n\nNo lists here.\n").empty());
}

TEST(ManPage, RendersThePage)
{
    ManPage page;
    page.name = "quillon-cli";
    page.summary = "the command line";
    page.source = "Quillon 3.01";
    page.synopsis = {"COMMAND [ARGS]", "--version"};
    page.sections.push_back({"Commands", {}, {}});
    // In the paragraph, a single newline renders as .br, a blank line as .sp, and a line that
    // opens with '.' is escaped with \&. The entry renders as .TP with a bold term. The trailing
    // true turns this section into a .SS subheading under the preceding "Commands" heading, which
    // is otherwise empty.
    page.sections.push_back({"dump FILE.dat", {"Prints the image.\n.first\n\nAfter a gap."}, {{"FILE.dat", "Data file."}}, true});
    // The page name is upper-cased in .TH, followed by section 1, an empty date, the source and
    // "User Commands". The two synopsis lines are separated by .br, each opening with the name in
    // bold, and the section title is upper-cased after .SH.
    EXPECT_EQ(RenderManPage(page), ".TH \"QUILLON\\-CLI\" 1 \"\" \"Quillon 3.01\" \"User Commands\"\n"
                                   ".SH NAME\n"
                                   "quillon\\-cli \\- the command line\n"
                                   ".SH SYNOPSIS\n"
                                   "\\fBquillon\\-cli\\fR COMMAND [ARGS]\n"
                                   ".br\n"
                                   "\\fBquillon\\-cli\\fR \\-\\-version\n"
                                   ".SH \"COMMANDS\"\n"
                                   ".SS \"dump FILE.dat\"\n"
                                   ".PP\n"
                                   "Prints the image.\n"
                                   ".br\n"
                                   "\\&.first\n"
                                   ".sp\n"
                                   "After a gap.\n"
                                   ".TP\n"
                                   "\\fBFILE.dat\\fR\n"
                                   "Data file.\n");
}

} // namespace
} // namespace quillon
