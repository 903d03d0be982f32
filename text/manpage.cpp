#include "text/manpage.h"

#include <cctype>

namespace quillon {
namespace {

std::string upper(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

/// A quoted argument of a request such as .TH or .SS.
std::string quoted(const std::string &text)
{
    std::string out = "\"";
    for (const char c : ManEscape(text))
        out += c == '"' ? std::string("\\(dq") : std::string(1, c);
    return out + "\"";
}

/// Body text: each line of `text` on a line of its own, an empty line as vertical space.
std::string block(const std::string &text)
{
    std::string out;
    bool lineBefore = false; // a text line precedes, so the next one needs a break
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.empty()) {
            out += ".sp\n";
            lineBefore = false;
        } else {
            out += (lineBefore ? ".br\n" : "") + ManEscape(line) + "\n";
            lineBefore = true;
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

} // namespace

std::string ManEscape(const std::string &text)
{
    std::string out;
    out.reserve(text.size() + 8);
    if (!text.empty() && (text[0] == '.' || text[0] == '\''))
        out += "\\&";
    for (const char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-"; // a minus sign, so that options can be copied from the page
        else
            out += c;
    }
    return out;
}

std::vector<ManEntry> ManEntriesFromHelp(const std::string &helpText)
{
    // Each entry starts two spaces in; its description starts after a gap of two spaces or more
    // (option names hold single spaces only), and its wrapped lines are indented further.
    std::vector<ManEntry> entries;
    bool inList = false;
    std::string::size_type start = 0;
    while (start < helpText.size()) {
        auto end = helpText.find('\n', start);
        if (end == std::string::npos)
            end = helpText.size();
        std::string line = helpText.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == "Options:" || line == "Arguments:") {
            inList = true;
            continue;
        }
        const auto first = line.find_first_not_of(' ');
        if (!inList || first == std::string::npos)
            continue;
        if (first < 2) {
            inList = false;
        } else if (first == 2) {
            const auto gap = line.find("  ", 2);
            const std::string term = line.substr(2, gap == std::string::npos ? std::string::npos : gap - 2);
            const auto text = gap == std::string::npos ? std::string::npos : line.find_first_not_of(' ', gap);
            entries.push_back({term, text == std::string::npos ? std::string() : line.substr(text)});
        } else if (!entries.empty()) {
            std::string &description = entries.back().description;
            description += (description.empty() ? "" : " ") + line.substr(first);
        }
    }
    return entries;
}

std::string RenderManPage(const ManPage &page)
{
    std::string out = ".TH " + quoted(upper(page.name)) + " 1 \"\" " + quoted(page.source) + " \"User Commands\"\n";
    out += ".SH NAME\n" + ManEscape(page.name) + " \\- " + ManEscape(page.summary) + "\n";
    out += ".SH SYNOPSIS\n";
    for (std::size_t i = 0; i < page.synopsis.size(); ++i) {
        if (i > 0)
            out += ".br\n";
        out += "\\fB" + ManEscape(page.name) + "\\fR " + ManEscape(page.synopsis[i]) + "\n";
    }
    for (const ManSection &section : page.sections) {
        out += (section.subsection ? ".SS " : ".SH ") + quoted(section.subsection ? section.heading : upper(section.heading))
               + "\n";
        for (const std::string &paragraph : section.paragraphs)
            out += ".PP\n" + block(paragraph);
        for (const ManEntry &entry : section.entries)
            out += ".TP\n\\fB" + ManEscape(entry.term) + "\\fR\n" + block(entry.description);
    }
    return out;
}

} // namespace quillon
