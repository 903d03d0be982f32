#pragma once

#include <string>
#include <vector>

namespace quillon {

/// The base ids a row of the string table may have: the product's texts, and after them texts of
/// our own for situations it never reported.
constexpr int kFirstBaseId = 1000;
constexpr int kLastBaseId = 1726;
constexpr int kFirstOwnId = 9000;
constexpr int kLastOwnId = 10999;

/// True when `baseId` lies in one of the two ranges above.
bool IsBaseIdInRange(int baseId);

/// One row of text/strings.tsv: base id, name, English and Chinese, the texts with their escapes
/// decoded.
struct StringRow {
    int baseId = 0;
    std::string name;    ///< UpperCamelCase, the constant's name in text/textids.h
    std::string english;
    std::string chinese;
};

/// Reads the rows of the string table in its TSV form (id TAB name TAB English TAB Chinese).
/// Lines starting with '#' and empty lines are skipped; a UTF-8 byte order mark at the start and a
/// CR before a line end are accepted. Escapes "\t", "\n" and "\\" inside texts are decoded. A
/// malformed row, an id out of range, an id or a name that appears twice, or an empty text makes it
/// return false with `error` set to "line N: why"; `rows` is then left as it was.
bool ParseStringRows(const std::string &tsv, std::vector<StringRow> *rows, std::string *error = nullptr);

} // namespace quillon
