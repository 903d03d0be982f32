#pragma once

#include <string>
#include <vector>

namespace quillon {

/// One term of a man page list: an option or argument with its description.
struct ManEntry {
    std::string term;        ///< "--port DEVICE", "FILE.dat"
    std::string description; ///< plain text; a "\n" starts a new line
};

/// A section (or, with `subsection`, a subsection of the one before) of a man page: paragraphs
/// of plain text, then a list of entries.
struct ManSection {
    std::string heading;
    std::vector<std::string> paragraphs;
    std::vector<ManEntry> entries;
    bool subsection = false;
};

/// A manual page in section 1, written from the same tables as the program's --help.
struct ManPage {
    std::string name;                  ///< the program, "quillon-cli"
    std::string summary;               ///< the NAME line after the dash
    std::string source;                ///< "Quillon 3.01"
    std::vector<std::string> synopsis; ///< one usage each, without the program name
    std::vector<ManSection> sections;  ///< after NAME and SYNOPSIS
};

/// `text` for the body of a man page: backslashes and hyphens escaped, and a line that would
/// start with a control character ("." or "'") made literal.
std::string ManEscape(const std::string &text);

/// The entries a QCommandLineParser help text lists under "Options:" and "Arguments:", each
/// description unwrapped into one line.
std::vector<ManEntry> ManEntriesFromHelp(const std::string &helpText);

/// The page in man(7) markup.
std::string RenderManPage(const ManPage &page);

} // namespace quillon
