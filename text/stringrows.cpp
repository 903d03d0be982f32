#include "text/stringrows.h"

#include <array>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace quillon {

namespace {

/// Decodes "\t", "\n" and "\\" in one field; false on any other backslash sequence.
bool decodeField(std::string_view raw, std::string *out, std::string *why)
{
    const std::size_t first = raw.find('\\');
    if (first == std::string_view::npos) {
        out->assign(raw);
        return true;
    }
    out->assign(raw.substr(0, first));
    out->reserve(raw.size());
    for (std::size_t i = first; i < raw.size(); ++i) {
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
bool parseBaseId(std::string_view field, int *id)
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
bool isName(std::string_view field)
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

bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

/// The fields of a line split at every TAB: up to `N` of them in `fields`, and how many there are.
template <std::size_t N>
std::size_t splitFields(std::string_view line, std::array<std::string_view, N> *fields)
{
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        const std::string_view field = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
        if (count < N)
            (*fields)[count] = field;
        ++count;
        if (tab == std::string_view::npos)
            return count;
        start = tab + 1;
    }
}

} // namespace

bool IsBaseIdInRange(int baseId)
{
    return (baseId >= kFirstBaseId && baseId <= kLastBaseId) || (baseId >= kFirstOwnId && baseId <= kLastOwnId);
}

// Fields are taken as they stand (no trimming): a text may begin or end with spaces. The table is
// read at every start of the programs, so lines and fields are views into `tsv` and only the
// texts are copied.
bool ParseStringRows(const std::string &tsv, std::vector<StringRow> *rows, std::string *error)
{
    std::vector<StringRow> parsed;
    // Ids seen, by their place in the two ranges.
    std::vector<bool> seen(static_cast<std::size_t>((kLastBaseId - kFirstBaseId + 1) + (kLastOwnId - kFirstOwnId + 1)));
    std::unordered_set<std::string_view> names;

    const std::string_view text(tsv);
    std::size_t pos = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        pos = 3;

    int lineNumber = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (isBlank(line) || line[0] == '#')
            continue;

        auto fail = [&](const std::string &why) {
            if (error)
                *error = "line " + std::to_string(lineNumber) + ": " + why;
            return false;
        };

        std::array<std::string_view, 4> fields;
        const std::size_t count = splitFields(line, &fields);
        if (count != fields.size()) {
            std::string why = "expected id, name, English and Chinese separated by three tabs";
            if (count == 3)
                why += " (a row without a name?)";
            return fail(why);
        }
        const std::string id(fields[0]);

        StringRow row;
        if (!parseBaseId(fields[0], &row.baseId))
            return fail("bad base id \"" + id + "\" (expected " + std::to_string(kFirstBaseId) + "-"
                        + std::to_string(kLastBaseId) + " or " + std::to_string(kFirstOwnId) + "-"
                        + std::to_string(kLastOwnId) + ")");
        const std::size_t place = row.baseId <= kLastBaseId
                                      ? static_cast<std::size_t>(row.baseId - kFirstBaseId)
                                      : static_cast<std::size_t>((kLastBaseId - kFirstBaseId + 1) + (row.baseId - kFirstOwnId));
        if (seen[place])
            return fail("base id " + id + " appears twice");
        seen[place] = true;

        row.name = std::string(fields[1]);
        if (!isName(fields[1]))
            return fail("bad name \"" + row.name + "\" for base id " + id
                        + " (expected a capital letter, then letters and digits)");
        if (!names.insert(fields[1]).second)
            return fail("name " + row.name + " appears twice");

        std::string why;
        if (!decodeField(fields[2], &row.english, &why) || !decodeField(fields[3], &row.chinese, &why))
            return fail(why);
        if (row.english.empty() || row.chinese.empty())
            return fail("empty text for base id " + id);
        parsed.push_back(std::move(row));
    }

    *rows = std::move(parsed);
    return true;
}

} // namespace quillon
