/*
 * Reads and writes CSV text for the channel import and export. ParseCsv first refuses any text
 * that is not well-formed UTF-8, found by FirstNonUtf8Line walking it with utf8SequenceAt. It then
 * splits the text field by field with one running line counter, so each record and error names its
 * own line. Messages come from the shared string table with the line filled in. CsvField and
 * CsvLine write back with commas only.
 */
#include "files/csv.h"

#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon {

// Looks at the first record only: a quote toggles the quoted state, so commas, semicolons and line
// ends inside quotes are skipped, and the first unquoted comma decides at once. For example,
// a;"b,c" then LF gives ';'.
char CsvSeparatorOf(const std::string &text)
{
    bool quoted = false;
    bool semicolon = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\r' || c == '\n'))
            break;
        else if (!quoted && c == ',')
            return ',';
        else if (!quoted && c == ';')
            semicolon = true;
    }
    return semicolon ? ';' : ',';
}

namespace {

// Length of the UTF-8 sequence at text[i], or 0 when the bytes there are no well-formed UTF-8
// (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t utf8SequenceAt(const std::string &text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // The second-byte bounds turn away overlong forms (E0, F0), surrogates (ED) and code points
    // above U+10FFFF (F4); C0, C1, F5-FF and stray continuation bytes fail as lead bytes.
    unsigned char low = 0x80, high = 0xBF; // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The length is checked before any following byte is read, so a sequence cut short at the end
    // of the text returns 0 instead of reading past it.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    return length;
}

std::string lineMessage(int line, int id, int language)
{
    return CsvLineMessage(line, StringTable::instance().text(id, language), language);
}

} // namespace

std::string CsvUndecodableMessage(int line, int language)
{
    return lineMessage(line, text::NotDecodable, language);
}

std::string CsvLineMessage(int line, const std::string &text, int language)
{
    return FillText(StringTable::instance().text(text::LineMessage, language), {std::to_string(line), text});
}

std::string CsvCellMessage(int line, const std::string &column, const std::string &text, int language)
{
    return FillText(StringTable::instance().text(text::CellMessage, language), {std::to_string(line), column, text});
}

int FirstNonUtf8Line(const std::string &text)
{
    int line = 1;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceAt(text, i);
        if (length == 0)
            return line;
        // A LF is always a one-byte sequence, so checking the lead byte counts every line.
        if (text[i] == '\n')
            ++line;
        i += length;
    }
    return 0;
}

bool ParseCsv(const std::string &text, std::vector<CsvRecord> *records, std::string *error, char separator,
              int language)
{
    records->clear();
    // A value is never shown garbled: text that is not UTF-8 is refused at its first such line.
    if (const int bad = FirstNonUtf8Line(text)) {
        *error = CsvUndecodableMessage(bad, language);
        return false;
    }
    std::size_t i = 0;
    // The byte-order mark is skipped only at the very start; it already passed the UTF-8 check.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        i = 3;
    int line = 1;
    const std::size_t n = text.size();
    // Each round reads one record. A final line end leaves i at n, so no empty record follows it,
    // but a blank line in the middle gives a record with one empty field.
    while (i < n) {
        CsvRecord record;
        record.line = line;
        std::string field;
        bool endOfRecord = false;
        while (!endOfRecord) {
            field.clear();
            if (i < n && text[i] == '"') {
                // An unclosed quote is reported at the line where it opened, not at the end of the
                // text.
                const int quoteLine = line;
                ++i;
                for (;;) {
                    if (i >= n) {
                        *error = lineMessage(quoteLine, text::QuoteNotClosed, language);
                        return false;
                    }
                    const char c = text[i++];
                    if (c == '"') {
                        if (i < n && text[i] == '"') {
                            field += '"';
                            ++i;
                        } else {
                            break;
                        }
                    } else {
                        // A LF inside quotes still advances the counter so later records keep
                        // their true lines; CR and LF stay in the value.
                        if (c == '\n')
                            ++line;
                        field += c;
                    }
                }
                if (i < n && text[i] != separator && text[i] != '\r' && text[i] != '\n') {
                    *error = lineMessage(line, text::TextAfterQuote, language);
                    return false;
                }
            } else {
                // A quote is allowed only as a field's first character; anywhere else in an
                // unquoted field it is an error.
                while (i < n && text[i] != separator && text[i] != '\r' && text[i] != '\n') {
                    if (text[i] == '"') {
                        *error = lineMessage(line, text::QuoteInField, language);
                        return false;
                    }
                    field += text[i++];
                }
            }
            record.fields.push_back(field);
            if (i < n && text[i] == separator) {
                ++i;
            } else {
                // CRLF, a lone LF or a lone CR each end a record, as does the end of the text.
                if (i < n && text[i] == '\r')
                    ++i;
                if (i < n && text[i] == '\n')
                    ++i;
                ++line;
                endOfRecord = true;
            }
        }
        records->push_back(std::move(record));
    }
    return true;
}

std::string CsvField(const std::string &text)
{
    // Only commas count here, not ';', because CsvLine always joins with commas; say "hi" becomes
    // "say ""hi""".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

std::string CsvLine(const std::vector<std::string> &fields)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            out += ',';
        out += CsvField(fields[i]);
    }
    return out + "\r\n";
}

} // namespace quillon
