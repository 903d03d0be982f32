// quillon-textids: writes text/textids.h, the named base ids of the string table, from
// text/strings.tsv. The build runs it whenever the table changes:
//
//   quillon-textids <strings.tsv> <textids.h>
//
// The header is rewritten only when its content changes, so that a new translation recompiles
// nothing. A malformed table stops the build here, with the line at fault, instead of at start-up.

#include "text/stringrows.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool readFile(const char *path, std::string *content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    content->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

/// The English text on one comment line: line breaks, tabs and backslashes as the table writes them.
std::string commentText(const std::string &english)
{
    std::string out;
    for (char c : english) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

std::string headerFor(const std::vector<quillon::StringRow> &rows)
{
    std::ostringstream out;
    out << "// Generated from text/strings.tsv by quillon-textids. Do not edit: name a text in the table.\n"
           "#pragma once\n"
           "\n"
           "/// The base ids of the string table by name, for Text(), UiText() and the tables of ids in\n"
           "/// the layouts: text::FileModifiedSaveNow rather than 1110.\n"
           "namespace quillon::text {\n"
           "\n";
    for (const quillon::StringRow &row : rows)
        out << "constexpr int " << row.name << " = " << row.baseId << "; ///< \"" << commentText(row.english)
            << "\"\n";
    out << "\n} // namespace quillon::text\n";
    return out.str();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillon-textids <strings.tsv> <textids.h>\n");
        return 2;
    }
    std::string table;
    if (!readFile(argv[1], &table)) {
        std::fprintf(stderr, "quillon-textids: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<quillon::StringRow> rows;
    std::string error;
    if (!quillon::ParseStringRows(table, &rows, &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }

    const std::string header = headerFor(rows);
    std::string old;
    if (readFile(argv[2], &old) && old == header)
        return 0;
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << header;
    out.close();
    if (!out) {
        std::fprintf(stderr, "quillon-textids: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
