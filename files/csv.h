#pragma once

#include <string>
#include <vector>

namespace quillon {

/// One CSV record with the line number (1-based) where it starts.
struct CsvRecord {
    int line = 0;
    std::vector<std::string> fields;
};

/// Splits RFC 4180 text (fields separated by `separator`) (CRLF or LF line ends, quoted fields with "" for a quote, an optional
/// UTF-8 byte-order mark) into records. Returns false with a message naming the line on malformed
/// quoting, or on the first line that is not UTF-8, in `language` (0 English, 1 Chinese).
bool ParseCsv(const std::string &text, std::vector<CsvRecord> *records, std::string *error, char separator = ',',
              int language = 0);

/// The line (1-based, counting every LF) of the first byte of `text` that is not well-formed
/// UTF-8; 0 when all of it is.
int FirstNonUtf8Line(const std::string &text);

/// The message for a line that could not be decoded, in `language`: "line L: ...".
std::string CsvUndecodableMessage(int line, int language);

/// A message about line `line` of a CSV text, in `language`: "line L: text".
std::string CsvLineMessage(int line, const std::string &text, int language);

/// A message about one cell of a CSV text, in `language`: "line L, column C: text".
std::string CsvCellMessage(int line, const std::string &column, const std::string &text, int language);

/// The field separator of a CSV text: ';' when its first line holds a ';' outside quotes and no
/// ',' there (spreadsheets in locales with a decimal comma save so), else ','.
char CsvSeparatorOf(const std::string &text);

/// One field as RFC 4180 writes it: quoted when it holds a comma, a quote, CR or LF.
std::string CsvField(const std::string &text);

/// A record of fields joined by commas and ended by CRLF.
std::string CsvLine(const std::vector<std::string> &fields);

} // namespace quillon
