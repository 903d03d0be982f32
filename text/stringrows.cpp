#include "text/stringrows.h"

#include <set>
#include <utility>

namespace quillon {

namespace {

/// Decodes "\t", "\n" and "\\" in one field; false on any other backslash sequence.
bool decodeField(const std::string &raw, std::string *out, std::string *why)
{
    out->clear();
    out->reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out->push_back(raw[i]);
            continue;
        }
        if (i + 1 == raw.size()) {
            *why = "backslash at end of text";
            return false;
        }
        switch (raw[++i]) {
        case 't': out->push_back('\t'); break;
        case 'n': out->push_back('\n'); break;
        case '\\': out->push_back('\\'); break;
        default:
            *why = std::string("unknown escape \\") + raw[i];
            return false;
        }
    }
    return true;
}

/// Reads a base id: decimal digits only, within the table's ranges.
bool parseBaseId(const std::string &field, int *id)
{
    if (field.empty() || field.size() > 5)
        return false;
    int value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (!IsBaseIdInRange(value))
        return false;
    *id = value;
    return true;
}

/// A name is an UpperCamelCase identifier: a capital letter, then ASCII letters and digits.
bool isName(const std::string &field)
{
    if (field.empty() || field.size() > 64 || field[0] < 'A' || field[0] > 'Z')
        return false;
    for (char c : field) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && (c < '0' || c > '9'))
            return false;
    }
    return true;
}

bool isBlank(const std::string &line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

/// The fields of a line split at every TAB.
std::vector<std::string> splitFields(const std::string &line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

} // namespace

bool IsBaseIdInRange(int baseId)
{
    return (baseId >= kFirstBaseId && baseId <= kLastBaseId) || (baseId >= kFirstOwnId && baseId <= kLastOwnId);
}

// Fields are taken as they stand (no trimming): a text may begin or end with spaces.
bool ParseStringRows(const std::string &tsv, std::vector<StringRow> *rows, std::string *error)
{
    std::vector<StringRow> parsed;
    std::set<int> ids;
    std::set<std::string> names;

    std::size_t pos = 0;
    if (tsv.compare(0, 3, "\xEF\xBB\xBF") == 0)
        pos = 3;

    int lineNumber = 0;
    while (pos < tsv.size()) {
        std::size_t end = tsv.find('\n', pos);
        if (end == std::string::npos)
            end = tsv.size();
        std::string line = tsv.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (isBlank(line) || line[0] == '#')
            continue;

        auto fail = [&](const std::string &why) {
            if (error)
                *error = "line " + std::to_string(lineNumber) + ": " + why;
            return false;
        };

        const std::vector<std::string> fields = splitFields(line);
        if (fields.size() != 4) {
            std::string why = "expected id, name, English and Chinese separated by three tabs";
            if (fields.size() == 3)
                why += " (a row without a name?)";
            return fail(why);
        }

        StringRow row;
        if (!parseBaseId(fields[0], &row.baseId))
            return fail("bad base id \"" + fields[0] + "\" (expected " + std::to_string(kFirstBaseId) + "-"
                        + std::to_string(kLastBaseId) + " or " + std::to_string(kFirstOwnId) + "-"
                        + std::to_string(kLastOwnId) + ")");
        if (!ids.insert(row.baseId).second)
            return fail("base id " + fields[0] + " appears twice");

        row.name = fields[1];
        if (!isName(row.name))
            return fail("bad name \"" + row.name + "\" for base id " + fields[0]
                        + " (expected a capital letter, then letters and digits)");
        if (!names.insert(row.name).second)
            return fail("name " + row.name + " appears twice");

        std::string why;
        if (!decodeField(fields[2], &row.english, &why) || !decodeField(fields[3], &row.chinese, &why))
            return fail(why);
        if (row.english.empty() || row.chinese.empty())
            return fail("empty text for base id " + fields[0]);
        parsed.push_back(std::move(row));
    }

    *rows = std::move(parsed);
    return true;
}

} // namespace quillon
