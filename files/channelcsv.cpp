#include "files/channelcsv.h"

#include <map>
#include <optional>
#include <vector>

#include "files/csv.h"
#include "files/csvrows.h"
#include "model/channelrecord.h"
#include "model/decimaltext.h"
#include "model/channeledit.h"
#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon {

using csvrows::Cell;
using csvrows::kCellCount;
using csvrows::Row;

namespace {

// CSV columns beyond the table's own: the panel's signalling type and auto response.
enum class CsvColumn { Channel, Table, Type, AutoResponse };

struct HeaderEntry {
    const char *name;
    CsvColumn kind;
    Column column;
};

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
constexpr int kHeaderCount = sizeof(kHeader) / sizeof(kHeader[0]);
static_assert(kHeaderCount == kCellCount, "one cell per column of the table format");

const std::string &tr(int id, int language) { return StringTable::instance().text(id, language); }

std::string message(int id, int language, const std::vector<std::string> &args = {})
{
    return csvrows::Say(id, language, args);
}

std::string quoted(const std::string &text, int language)
{
    return csvrows::Quoted(text, language);
}

// Longest cell text quoted whole in a message; longer ones are cut, so that one bad cell of a
// generated file cannot flood the terminal.
constexpr std::size_t kQuotedCharacters = 40;

// ASCII letters in lower case; other bytes (Chinese texts) as they are.
std::string folded(const std::string &text)
{
    std::string out = text;
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::optional<int> matchEntry(const std::vector<std::string> &en, const std::vector<std::string> &zh,
                              const std::string &text)
{
    const std::string key = folded(text);
    for (std::size_t i = 0; i < en.size(); ++i)
        if (key == folded(en[i]) || key == folded(zh[i]))
            return static_cast<int>(i);
    return std::nullopt;
}

std::string joined(const std::vector<std::string> &entries)
{
    std::string out;
    for (const auto &entry : entries)
        out += (out.empty() ? "" : ", ") + entry;
    return out;
}

// The tone list entry a cell names: "None" in either language and DQT codes in any letter case,
// QT tones by value ("123" is "123.0").
std::optional<std::string> matchTone(const std::string &text)
{
    const auto &en = ToneList(kEnglish);
    if (const auto index = matchEntry(en, ToneList(kChinese), text))
        return en[static_cast<std::size_t>(*index)];
    const auto number = DecimalText::Whole(text);
    if (!number)
        return std::nullopt;
    for (const auto &entry : en) {
        const auto value = DecimalText::Whole(entry);
        if (value && value->compare(number->truncated(1), 1) == 0 && !number->hasMoreDecimals(1))
            return entry;
    }
    return std::nullopt;
}

class RowImporter {
public:
    RowImporter(MemoryImage &image, const BandTable &bands, Row &row, const CsvImportOptions &options,
                std::string *error)
        : m_image(image), m_bands(bands), m_row(row), m_options(options), m_error(error)
    {
    }

    bool fail(Cell cell, const std::string &text)
    {
        *m_error = where(cell, text);
        return false;
    }

    bool apply()
    {
        const std::uint32_t txBefore = txFrequency();
        if (!applyCells())
            return false;
        // Where the radio only receives is told of by the row's final TX frequency, once, when the
        // row changed it (a new channel's TX included), whichever of its cells set it: the TX
        // cell's notice when the row gave one (the channel's TX may have come from its RX and
        // the cell left it so), else the notice of the RX cell that created the channel.
        const std::uint32_t txAfter = txFrequency();
        const bool receiveOnly = txAfter != 0 && txAfter != txBefore && ReceiveOnlyBandOf(m_bands, txAfter) != 0;
        m_txNotice.receiveOnly = receiveOnly && m_txCommitted;
        m_rxNotice.receiveOnly = receiveOnly && !m_txCommitted && m_rxNotice.newChannel;
        if (m_options.notices) {
            for (FrequencyNotice *notice : {&m_rxNotice, &m_txNotice}) {
                if (notice->any()) {
                    notice->line = m_row.line;
                    m_options.notices->push_back(*notice);
                }
            }
        }
        return true;
    }

private:
    bool applyCells()
    {
        m_channel = m_row.channel;
        const int channel = m_channel;
        // A cell that shows what the table shows already changes nothing: an exported file
        // imports without a single byte changing, names with bytes a user cannot type included.
        if (const auto &rx = m_row[Cell::RxFreq]; rx && *rx != rendered(Column::RxFreq)) {
            if (!rx->empty() && !checkFrequency(Cell::RxFreq, *rx))
                return false;
            touch();
            SetRxFrequency(m_image, m_bands, channel, *rx, &m_rxNotice);
        }

        if (ChannelRecord::view(m_image, channel).isEmpty()) {
            for (int i = 2; i < kHeaderCount; ++i)
                if (m_row.cells[i] && !m_row.cells[i]->empty())
                    return fail(static_cast<Cell>(i), say(text::ChannelEmpty, {std::to_string(channel)}));
            return true;
        }
        if (const auto &tx = m_row[Cell::TxFreq]; tx && *tx != rendered(Column::TxFreq)) {
            if (!tx->empty() && !checkFrequency(Cell::TxFreq, *tx))
                return false;
            touch();
            SetTxFrequency(m_image, m_bands, channel, *tx, &m_txNotice);
            m_txCommitted = true;
        }
        for (int i = 3; i < kHeaderCount; ++i) {
            if (m_row.cells[i] && !applyCell(static_cast<Cell>(i), *m_row.cells[i]))
                return false;
        }
        return true;
    }

    // The channel's TX frequency in 10 Hz units; 0 for an empty channel or one without TX.
    std::uint32_t txFrequency() const
    {
        const auto record = ChannelRecord::view(m_image, m_row.channel);
        return record.isEmpty() || !record.hasTx() ? 0 : record.txFrequency();
    }

    // "line L, column C: text".
    std::string where(Cell cell, const std::string &text) const
    {
        return CsvCellMessage(m_row.line, m_row.column(cell), text, m_options.language);
    }

    std::string say(int id, const std::vector<std::string> &args = {}) const
    {
        return message(id, m_options.language, args);
    }

    std::string quote(const std::string &text) const { return quoted(text, m_options.language); }

    // What the table (or the export) shows in a column now.
    std::string rendered(Column column) const
    {
        return RenderChannelTexts(m_image, m_channel, kEnglish)[static_cast<std::size_t>(column) - 1];
    }

    bool renderedIn(Column column, const std::string &text) const
    {
        for (int language : {kEnglish, kChinese})
            if (RenderChannelTexts(m_image, m_channel, language)[static_cast<std::size_t>(column) - 1] == text)
                return true;
        return false;
    }

    // The table shows every channel in its canonical form before anyone types into it; done once,
    // before the row's first change.
    void touch()
    {
        if (!m_touched)
            CanonicaliseChannel(m_image, m_channel);
        m_touched = true;
    }

    // A frequency cell must be a decimal number. One that the table would move other than to its
    // nearest raster point (outside the bands, or onto a band edge) is taken as the table takes
    // it, with a warning; --strict makes that an error. A CHIRP row was checked when it was read.
    bool checkFrequency(Cell cell, const std::string &text)
    {
        if (!DecimalText::Whole(text))
            return fail(cell, say(text::FrequencyNotDecimal, {quote(text)}));
        if (m_row.frequenciesChecked)
            return true;
        bool inBand = true;
        const std::string stored = NormalizeFrequency(m_bands, text, &inBand);
        if (inBand)
            return true;
        return csvrows::Warn(m_options, m_row.line, m_row.column(cell), say(text::FrequencyOutsideBandsStored, {quote(text), stored}),
                             m_error);
    }

    bool applyCell(Cell cell, const std::string &text)
    {
        const HeaderEntry &entry = kHeader[static_cast<int>(cell)];
        const auto record = ChannelRecord::view(m_image, m_channel);
        if (entry.kind == CsvColumn::Table && entry.column == Column::Name) {
            if (text == ReadChannelName(m_image, m_channel))
                return true;
            if (!IsValidChannelName(text))
                return fail(cell, say(text::BadName, {quote(text)}));
            touch();
            WriteChannelName(m_image, m_channel, text);
            return true;
        }
        // An empty cell of a list column leaves the field as it is, and so does the text the
        // table shows already.
        if (text.empty())
            return true;
        switch (entry.kind) {
        case CsvColumn::Table:
            if (renderedIn(entry.column, text))
                return true;
            if (entry.column == Column::Decode || entry.column == Column::Encode) {
                const auto tone = matchTone(text);
                if (!tone)
                    return fail(cell, say(text::BadTone, {quote(text), std::to_string(ToneList(kEnglish).size()),
                                                     ToneList(m_options.language).front()}));
                if (entry.column == Column::Encode && !record.hasTx())
                    return fail(cell, say(text::EncodeNeedsTxFreq));
                touch();
                ToneTextToCode(m_image, *tone, entry.column == Column::Decode ? ToneSlot::Decode : ToneSlot::Encode,
                               m_channel);
                return true;
            }
            for (int language : {kEnglish, kChinese}) {
                const auto entries = ValueListEntries(entry.column, language);
                for (const auto &candidate : entries) {
                    if (folded(candidate) == folded(text)) {
                        touch();
                        CommitValueText(m_image, m_channel, entry.column, candidate, language);
                        return true;
                    }
                }
            }
            return fail(cell, say(text::NotOneOf, {quote(text), joined(ValueListEntries(entry.column, m_options.language))}));
        case CsvColumn::Type: {
            const SignalType current = record.signalType();
            const auto index = matchEntry(SignalTypeEntries(kEnglish), SignalTypeEntries(kChinese), text);
            if (!index)
                return fail(cell, say(text::NotOneOf, {quote(text), joined(SignalTypeEntries(m_options.language))}));
            if (SignalTypeAt(*index) != current) {
                touch();
                SetSignalType(m_image, m_channel, SignalTypeAt(*index));
            }
            return true;
        }
        case CsvColumn::AutoResponse: {
            const std::vector<std::string> en = {tr(text::Off, kEnglish), tr(text::On, kEnglish)};
            const std::vector<std::string> zh = {tr(text::Off, kChinese), tr(text::On, kChinese)};
            const auto index = matchEntry(en, zh, text);
            if (!index)
                return fail(cell, say(text::NotEitherOf, {quote(text), tr(text::Off, m_options.language),
                                                    tr(text::On, m_options.language)}));
            if (record.signalType() != SignalType::FiveTone)
                return fail(cell, say(text::AutoResponseFiveToneOnly));
            if ((*index == 1) != record.autoResponse()) {
                touch();
                SetAutoResponse(m_image, m_channel, *index == 1);
            }
            return true;
        }
        case CsvColumn::Channel:
            break;
        }
        return true;
    }

    MemoryImage &m_image;
    const BandTable &m_bands;
    Row &m_row;
    const CsvImportOptions &m_options;
    std::string *m_error;
    int m_channel = 0;
    bool m_touched = false;
    // What the row's frequency commits tell.
    FrequencyNotice m_rxNotice;
    FrequencyNotice m_txNotice;
    bool m_txCommitted = false;
};

// Reads the rows of a file in the table format into `rows`, checking each row as it comes.
class TableReader {
public:
    TableReader(const std::vector<CsvRecord> &records, const CsvImportOptions &options, std::string *error)
        : m_records(records), m_language(options.language), m_error(error)
    {
    }

    // Maps the header's columns; false with the error on an unknown, doubled or missing column.
    bool readHeader()
    {
        const auto &header = m_records.front().fields;
        m_fieldOf.assign(kHeaderCount, -1);
        for (std::size_t f = 0; f < header.size(); ++f) {
            int known = -1;
            const std::string key = csvrows::HeaderKey(header[f]);
            for (int i = 0; i < kHeaderCount; ++i)
                if (key == csvrows::HeaderKey(kHeader[i].name))
                    known = i;
            if (known < 0)
                return lineError(1, message(text::UnknownColumn, m_language, {quoted(header[f], m_language)}));
            if (m_fieldOf[known] >= 0)
                return lineError(1, message(text::ColumnTwice, m_language, {"\"" + header[f] + "\""}));
            m_fieldOf[known] = static_cast<int>(f);
        }
        if (m_fieldOf[0] < 0)
            return lineError(1, message(text::ChannelColumnMissing, m_language));
        return true;
    }

    // The row of record `r`; false with the error on a malformed row. A blank line gives a row
    // of channel 0, which carries nothing.
    bool readRow(std::size_t r, Row *row)
    {
        const CsvRecord &record = m_records[r];
        const auto &header = m_records.front().fields;
        row->line = record.line;
        row->channel = 0;
        if (record.fields.size() == 1 && record.fields[0].empty() && header.size() > 1)
            return true;
        if (record.fields.size() != header.size())
            return lineError(record.line, message(text::FieldCount, m_language, {std::to_string(record.fields.size()),
                                                                            std::to_string(header.size())}));
        for (int i = 0; i < kHeaderCount; ++i) {
            row->columns[i] = m_fieldOf[i] >= 0 ? header[m_fieldOf[i]] : kHeader[i].name;
            row->cells[i].reset();
            if (m_fieldOf[i] >= 0)
                row->cells[i] = record.fields[m_fieldOf[i]];
        }
        const std::string &chText = *(*row)[Cell::Channel];
        const auto number = csvrows::WholeNumber(chText);
        if (!number || *number < 1 || *number > Channels::kCount) {
            *m_error = CsvCellMessage(record.line, row->column(Cell::Channel),
                                      message(text::ChannelNotNumber, m_language, {quoted(chText, m_language)}), m_language);
            return false;
        }
        row->channel = static_cast<int>(*number);
        return true;
    }

private:
    bool lineError(int line, const std::string &text)
    {
        *m_error = CsvLineMessage(line, text, m_language);
        return false;
    }

    const std::vector<CsvRecord> &m_records;
    int m_language;
    std::string *m_error;
    std::vector<int> m_fieldOf; // which CSV field holds each known column (-1: not given)
};

// Two rows for one channel would leave only the second one's values: refused.
bool checkOnce(std::map<int, int> &lineOfChannel, Row &row, int language, std::string *error)
{
    const auto [first, isNew] = lineOfChannel.emplace(row.channel, row.line);
    if (isNew)
        return true;
    *error = CsvCellMessage(row.line, row.column(Cell::Channel),
                            message(text::ChannelTwice, language,
                                    {std::to_string(row.channel), std::to_string(first->second),
                                     std::to_string(row.line)}),
                            language);
    return false;
}

} // namespace

namespace csvrows {

std::string HeaderKey(const std::string &name)
{
    std::string key;
    for (char c : name) {
        if (c == ' ' || c == '_' || c == '\t')
            continue;
        key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

std::string Say(int id, int language, const std::vector<std::string> &args)
{
    return FillText(tr(id, language), args);
}

// A cell text in quotes for a message, cut after kQuotedCharacters characters (never inside a
// UTF-8 sequence).
std::string Quoted(const std::string &text, int language)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (characters++ == kQuotedCharacters)
            return Say(text::CutText, language, {text.substr(0, i), std::to_string(text.size())});
    }
    return "\"" + text + "\"";
}

bool Warn(const CsvImportOptions &options, int line, const std::string &column, const std::string &text,
          std::string *error)
{
    const std::string whole = CsvCellMessage(line, column, text, options.language);
    if (options.strict) {
        *error = whole;
        return false;
    }
    if (options.warnings)
        options.warnings->push_back(whole);
    if (options.issues)
        options.issues->push_back({line, column, text});
    return true;
}

std::optional<long long> WholeNumber(const std::string &text)
{
    const auto number = DecimalText::Whole(text);
    if (!number || text.find('.') != std::string::npos)
        return std::nullopt;
    // Digits beyond what a long long holds saturate, so that 4294967297 is not channel 1.
    return number->truncated(0);
}

} // namespace csvrows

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
        fields.insert(fields.end(), texts.begin(), texts.end() - 1); // columns 1-13
        const auto record = ChannelRecord::view(image, n);
        if (record.isEmpty()) {
            fields.emplace_back();
            fields.emplace_back();
        } else {
            const SignalType type = record.signalType();
            fields.push_back(types[SignalTypeIndex(type)]);
            fields.push_back(type == SignalType::FiveTone ? tr(record.autoResponse() ? text::On : text::Off, language)
                                                          : std::string());
        }
        out += CsvLine(fields);
    }
    return out;
}

std::string ExportChannelsCsv(const MemoryImage &image, const CsvExportOptions &options)
{
    const std::string body = options.format == CsvFormat::Chirp ? csvrows::ExportChirpCsv(image)
                                                                 : ExportChannelsCsv(image, options.language);
    return options.byteOrderMark ? "\xEF\xBB\xBF" + body : body;
}

bool ImportChannelsCsv(MemoryImage &image, const BandTable &bands, const std::string &csv, std::string *error,
                       const CsvImportOptions &options)
{
    const int language = options.language;
    std::vector<CsvRecord> records;
    if (!ParseCsv(csv, &records, error, CsvSeparatorOf(csv), language))
        return false;
    if (records.empty()) {
        *error = CsvLineMessage(1, message(text::HeaderMissing, language), language);
        return false;
    }

    std::map<int, int> lineOfChannel;
    if (csvrows::IsChirpHeader(records.front().fields)) {
        if (options.format)
            *options.format = CsvFormat::Chirp;
        std::vector<Row> rows;
        if (!csvrows::ReadChirpRows(records, image, bands, options, &rows, error))
            return false;
        for (Row &row : rows)
            if (!checkOnce(lineOfChannel, row, language, error) ||
                !RowImporter(image, bands, row, options, error).apply())
                return false;
        return true;
    }

    if (options.format)
        *options.format = CsvFormat::Table;
    TableReader reader(records, options, error);
    if (!reader.readHeader())
        return false;
    for (std::size_t r = 1; r < records.size(); ++r) {
        Row row;
        if (!reader.readRow(r, &row))
            return false;
        if (row.channel == 0)
            continue;
        if (!checkOnce(lineOfChannel, row, language, error) || !RowImporter(image, bands, row, options, error).apply())
            return false;
    }
    return true;
}

} // namespace quillon
