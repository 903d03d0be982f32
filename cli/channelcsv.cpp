/*
 * Converts the channel table to CSV text and applies CSV text back to it. Export writes the header
 * from kHeader, then one row per channel made of the rendered table texts, the signalling type and
 * the 5-tone auto response. Import parses the CSV and maps each header name to its kHeader index,
 * rejecting unknown or repeated names and a header without CH. It then hands every data row to a
 * fresh RowImporter, which edits the image one channel at a time. The first bad row stops the
 * import with a message naming its line and column, and rows applied before it stay in the image.
 */
#include "cli/channelcsv.h"

#include <map>
#include <optional>
#include <vector>

#include "cli/csv.h"
#include "model/channeledit.h"
#include "text/stringtable.h"

namespace quillon {
namespace {

// CSV columns beyond the table's own: the panel's signalling type and auto response.
enum class CsvColumn { Channel, Table, Type, AutoResponse };

// One known CSV column: the header text, whether it is a table column or one of the two extra
// columns, and the table Column it sets. For Type and AutoResponse the column field holds
// Column::Channel, and applyCell never reads it for those kinds.
struct HeaderEntry {
    const char *name;
    CsvColumn kind;
    Column column;
};

// The order of this table is the export's column order and the index into the cells that apply
// receives. apply reads cells[0], cells[1] and cells[2] directly, and ImportChannelsCsv checks
// fieldOf[0], so CH, RX Freq and TX Freq must keep the first three places. Type must also stay
// before AutoResponse.
const HeaderEntry kHeader[] = {
    {"CH", CsvColumn::Channel, Column::Channel},
    {"RX Freq", CsvColumn::Table, Column::RxFreq},
    {"TX Freq", CsvColumn::Table, Column::TxFreq},
    {"Decode", CsvColumn::Table, Column::Decode},
    {"Encode", CsvColumn::Table, Column::Encode},
    {"TX Power", CsvColumn::Table, Column::TxPower},
    {"Scan Add", CsvColumn::Table, Column::ScanAdd},
    {"W/N", CsvColumn::Table, Column::WideNarrow},
    {"CH.Name", CsvColumn::Table, Column::Name},
    {"BCL", CsvColumn::Table, Column::Bcl},
    {"PTT ID", CsvColumn::Table, Column::PttId},
    {"VOX", CsvColumn::Table, Column::Vox},
    {"Option", CsvColumn::Table, Column::Option},
    {"Scrambler", CsvColumn::Table, Column::Scrambler},
    {"Type", CsvColumn::Type, Column::Channel},
    {"AutoResponse", CsvColumn::AutoResponse, Column::Channel},
};
// There are 16 entries here, and this count sizes every per-row cell vector and every loop over
// the columns.
constexpr int kHeaderCount = sizeof(kHeader) / sizeof(kHeader[0]);

// Looks up a string table text by id in one language. The export and the AutoResponse import must
// use the same ids so that exported texts read back.
const std::string &tr(int id, int language) { return StringTable::instance().text(id, language); }

// Returns the index of the first entry whose English or Chinese text equals `text` exactly, with
// no trimming or case folding. zh is indexed by en's size, so both lists must be at least that
// long.
std::optional<int> matchEntry(const std::vector<std::string> &en, const std::vector<std::string> &zh,
                              const std::string &text)
{
    for (std::size_t i = 0; i < en.size(); ++i)
        if (text == en[i] || text == zh[i])
            return static_cast<int>(i);
    return std::nullopt;
}

// Characters a user may type into a name: codes 32-122, at most 7 of them.
bool isValidName(const std::string &text)
{
    // size() counts bytes, so any byte outside 32-122, such as a UTF-8 lead byte, fails the second
    // check anyway. For example, "ABCDEFG" passes and "ABCDEFGH" fails at 8 bytes.
    if (text.size() > 7)
        return false;
    for (unsigned char c : text)
        if (c < 32 || c > 122)
            return false;
    return true;
}

// Applies one CSV row to one channel. A new importer is built for each row so that fail can report
// that row's line. m_channel is set by apply before any applyCell call uses it.
class RowImporter {
public:
    RowImporter(MemoryImage &image, const BandTable &bands, int line, std::string *error)
        : m_image(image), m_bands(bands), m_line(line), m_error(error) {}

    // Stores "line N, column X: message" in *m_error and returns false, so callers can write
    // `return fail(...)`.
    bool fail(const char *column, const std::string &message)
    {
        *m_error = "line " + std::to_string(m_line) + ", column " + column + ": " + message;
        return false;
    }

    // cells[i] holds the text of kHeader[i], when the header has that column.
    bool apply(const std::vector<std::optional<std::string>> &cells)
    {
        // cells[0] always holds a value, because ImportChannelsCsv rejects a header without CH
        // before any row is applied.
        const std::string &chText = *cells[0];
        int channel = 0;
        // The digit and length checks run before stoi, so stoi never sees a sign or an overflowing
        // number. The assignment happens only once those checks pass. For example, "007" gives
        // channel 7, while "0", "129" and "1000" are all rejected.
        if (chText.empty() || chText.size() > 3 || chText.find_first_not_of("0123456789") != std::string::npos
            || (channel = std::stoi(chText)) < 1 || channel > 128)
            return fail("CH", "channel \"" + chText + "\" is not a number from 1 to 128");
        m_channel = channel;

        // The table shows every channel in its canonical form before anyone types into it.
        CanonicaliseChannel(m_image, channel);
        // RX goes first because it can turn an empty channel into a used one. Whether the other
        // cells may be applied depends on the channel's state after this call.
        if (const auto &rx = cells[1])
            SetRxFrequency(m_image, m_bands, channel, *rx);

        // An empty channel accepts only blank cells after RX. The first non-empty cell, from TX
        // onward, fails and names its column.
        if (ChannelRecord::view(m_image, channel).isEmpty()) {
            for (int i = 2; i < kHeaderCount; ++i)
                if (cells[i] && !cells[i]->empty())
                    return fail(kHeader[i].name, "channel " + chText + " is empty; give it an RX Freq first");
            return true;
        }
        // TX is set before the later columns because the Encode check reads hasTx() from a record
        // view taken after this call.
        if (const auto &tx = cells[2])
            SetTxFrequency(m_image, m_bands, channel, *tx);
        // The columns run in kHeader order, so Type (index 14) is set before AutoResponse (index
        // 15). A row that sets 5-Tone and auto response together therefore passes the FiveTone
        // check.
        for (int i = 3; i < kHeaderCount; ++i) {
            if (cells[i] && !applyCell(kHeader[i], *cells[i]))
                return false;
        }
        return true;
    }

private:
    // The record is viewed anew for each cell, so it reflects earlier cells of the same row. Name
    // is handled before the empty-text rule, so an empty Name cell is passed to WriteChannelName
    // rather than skipped.
    bool applyCell(const HeaderEntry &entry, const std::string &text)
    {
        const auto record = ChannelRecord::view(m_image, m_channel);
        if (entry.kind == CsvColumn::Table && entry.column == Column::Name) {
            if (!isValidName(text))
                return fail(entry.name, "name \"" + text + "\" must be at most 7 characters with codes 32-122");
            WriteChannelName(m_image, m_channel, text);
            return true;
        }
        // An empty cell of a list column leaves the field as it is.
        if (text.empty())
            return true;
        switch (entry.kind) {
        case CsvColumn::Table:
            // A tone must appear in the tone list. An Encode tone also needs the channel to have a
            // TX frequency.
            if (entry.column == Column::Decode || entry.column == Column::Encode) {
                if (!IsToneText(text))
                    return fail(entry.name, "tone \"" + text + "\" is not in the tone list");
                if (entry.column == Column::Encode && !record.hasTx())
                    return fail(entry.name, "an encode tone needs a TX Freq");
                ToneTextToCode(m_image, text, entry.column == Column::Decode ? ToneSlot::Decode : ToneSlot::Encode,
                               m_channel);
                return true;
            }
            // FindValueEntry accepts the text in either language. The entry is committed in the
            // language it matched in.
            if (const auto match = FindValueEntry(entry.column, text)) {
                CommitValueText(m_image, m_channel, entry.column,
                                ValueListEntries(entry.column, match->language)[match->index], match->language);
                return true;
            }
            return fail(entry.name, "\"" + text + "\" is not one of the column's entries");
        case CsvColumn::Type:
            // The type text may be English or Chinese. The matched index is turned into a
            // SignalType by SignalTypeAt.
            if (const auto index = matchEntry(SignalTypeEntries(kEnglish), SignalTypeEntries(kChinese), text)) {
                SetSignalType(m_image, m_channel, SignalTypeAt(*index));
                return true;
            }
            return fail(entry.name, "\"" + text + "\" is not one of None, MSK, DTMF, 2-Tone, 5-Tone");
        case CsvColumn::AutoResponse: {
            // Index 0 is text 1101 (Off) and index 1 is text 1100 (On), the same ids the export
            // writes. An index of 1 therefore means auto response on.
            const std::vector<std::string> en = {tr(1101, kEnglish), tr(1100, kEnglish)};
            const std::vector<std::string> zh = {tr(1101, kChinese), tr(1100, kChinese)};
            const auto index = matchEntry(en, zh, text);
            if (!index)
                return fail(entry.name, "\"" + text + "\" is not Off or On");
            // This checks the channel's current type, which a Type cell earlier in the same row
            // has already set.
            if (record.signalType() != SignalType::FiveTone)
                return fail(entry.name, "auto response applies to 5-Tone channels only");
            SetAutoResponse(m_image, m_channel, *index == 1);
            return true;
        }
        // apply's loop starts at index 3, so a Channel entry never reaches this switch.
        case CsvColumn::Channel:
            break;
        }
        return true;
    }

    MemoryImage &m_image;
    const BandTable &m_bands;
    int m_line;
    std::string *m_error;
    int m_channel = 0;
};

} // namespace

// Builds the header from kHeader's names, then one row for each channel from 1 to
// Channels::kCount, each holding the same 16 fields.
std::string ExportChannelsCsv(const MemoryImage &image, int language)
{
    std::vector<std::string> header;
    for (const auto &entry : kHeader)
        header.emplace_back(entry.name);
    std::string out = CsvLine(header);

    const auto types = SignalTypeEntries(language);
    for (int n = 1; n <= Channels::kCount; ++n) {
        const ChannelTexts texts = RenderChannelTexts(image, n, language);
        std::vector<std::string> fields{std::to_string(n)};
        // The last rendered text is left out. The row then holds CH plus 13 table texts, matching
        // kHeader entries 1-13.
        fields.insert(fields.end(), texts.begin(), texts.end() - 1); // columns 1-13
        const auto record = ChannelRecord::view(image, n);
        // An empty channel gets two blank cells, so every row has as many fields as the header.
        if (record.isEmpty()) {
            fields.emplace_back();
            fields.emplace_back();
        } else {
            const SignalType type = record.signalType();
            fields.push_back(types[SignalTypeIndex(type)]);
            // Auto response is written only for 5-Tone channels. The blank cell written otherwise
            // is skipped on import, so a round trip does not trip the 5-Tone check.
            fields.push_back(type == SignalType::FiveTone ? tr(record.autoResponse() ? 1100 : 1101, language)
                                                          : std::string());
        }
        out += CsvLine(fields);
    }
    return out;
}

// Fails on a CSV syntax error, on an empty input, on a bad header, or at the first bad row.
bool ImportChannelsCsv(MemoryImage &image, const BandTable &bands, const std::string &csv, std::string *error)
{
    std::vector<CsvRecord> records;
    if (!ParseCsv(csv, &records, error))
        return false;
    if (records.empty()) {
        *error = "line 1: the header is missing";
        return false;
    }

    // Which CSV field holds each known column (-1: not given).
    std::vector<int> fieldOf(kHeaderCount, -1);
    const auto &header = records.front().fields;
    // Header names must match kHeader exactly, including case and spacing. Any other name stops
    // the import, so the columns of a row are never partly understood.
    for (std::size_t f = 0; f < header.size(); ++f) {
        int known = -1;
        for (int i = 0; i < kHeaderCount; ++i)
            if (header[f] == kHeader[i].name)
                known = i;
        if (known < 0) {
            *error = "line 1: unknown column \"" + header[f] + "\"";
            return false;
        }
        if (fieldOf[known] >= 0) {
            *error = "line 1: column \"" + header[f] + "\" appears twice";
            return false;
        }
        fieldOf[known] = static_cast<int>(f);
    }
    // Only CH is required. Any other column can be left out, and that field of every channel stays
    // as it was.
    if (fieldOf[0] < 0) {
        *error = "line 1: the column \"CH\" is missing";
        return false;
    }

    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord &record = records[r];
        // A blank line (often the last one) carries no row.
        if (record.fields.size() == 1 && record.fields[0].empty() && header.size() > 1)
            continue;
        if (record.fields.size() != header.size()) {
            *error = "line " + std::to_string(record.line) + ": " + std::to_string(record.fields.size())
                     + " fields where the header has " + std::to_string(header.size());
            return false;
        }
        // A column missing from the header stays nullopt, which leaves the field untouched. A
        // present but empty cell is "", which still clears a name or fails on an empty channel.
        std::vector<std::optional<std::string>> cells(kHeaderCount);
        for (int i = 0; i < kHeaderCount; ++i)
            if (fieldOf[i] >= 0)
                cells[i] = record.fields[fieldOf[i]];
        // Each row gets a fresh importer with the line number that ParseCsv recorded for it. The
        // first failure leaves *error set and ends the loop.
        if (!RowImporter(image, bands, record.line, error).apply(cells))
            return false;
    }
    return true;
}

} // namespace quillon
