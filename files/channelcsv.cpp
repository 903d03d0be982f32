#include "files/channelcsv.h"

#include <map>
#include <optional>
#include <vector>

#include "files/csv.h"
#include "model/channelrecord.h"
#include "model/decimaltext.h"
#include "model/channeledit.h"
#include "text/stringtable.h"

namespace quillon {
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

const std::string &tr(int id, int language) { return StringTable::instance().text(id, language); }

// The import's messages, in the language of the options.
enum MessageId {
    kHeaderMissing = 9262,
    kUnknownColumn = 9263,
    kColumnTwice = 9264,
    kChannelColumnMissing = 9265,
    kFieldCount = 9266,
    kChannelNotNumber = 9267,
    kChannelTwice = 9268,
    kChannelEmpty = 9269,
    kNotDecimal = 9270,
    kOutsideBands = 9271,
    kBadName = 9272,
    kBadTone = 9273,
    kEncodeNeedsTx = 9274,
    kNotOneOf = 9275,
    kNotOffOrOn = 9276,
    kAutoResponseFiveTone = 9277,
    kCutText = 9281,
};

std::string message(int id, int language, const std::vector<std::string> &args = {})
{
    return FillText(tr(id, language), args);
}

// Longest cell text quoted whole in a message; longer ones are cut, so that one bad cell of a
// generated file cannot flood the terminal.
constexpr std::size_t kQuotedCharacters = 40;

// A cell text in quotes for a message, cut after kQuotedCharacters characters (never inside a
// UTF-8 sequence).
std::string quoted(const std::string &text, int language)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (characters++ == kQuotedCharacters)
            return message(kCutText, language, {text.substr(0, i), std::to_string(text.size())});
    }
    return "\"" + text + "\"";
}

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
    RowImporter(MemoryImage &image, const BandTable &bands, int line, const CsvImportOptions &options,
                std::string *error)
        : m_image(image), m_bands(bands), m_line(line), m_options(options), m_error(error)
    {
    }

    bool fail(const char *column, const std::string &text)
    {
        *m_error = where(column, text);
        return false;
    }

    // cells[i] holds the text of kHeader[i], when the header has that column.
    bool apply(int channel, const std::vector<std::optional<std::string>> &cells)
    {
        m_channel = channel;
        // A cell that shows what the table shows already changes nothing: an exported file
        // imports without a single byte changing, names with bytes a user cannot type included.
        if (const auto &rx = cells[1]; rx && *rx != rendered(Column::RxFreq)) {
            if (!rx->empty() && !checkFrequency(kHeader[1].name, *rx))
                return false;
            touch();
            SetRxFrequency(m_image, m_bands, channel, *rx);
        }

        if (ChannelRecord::view(m_image, channel).isEmpty()) {
            for (int i = 2; i < kHeaderCount; ++i)
                if (cells[i] && !cells[i]->empty())
                    return fail(kHeader[i].name, say(kChannelEmpty, {std::to_string(channel)}));
            return true;
        }
        if (const auto &tx = cells[2]; tx && *tx != rendered(Column::TxFreq)) {
            if (!tx->empty() && !checkFrequency(kHeader[2].name, *tx))
                return false;
            touch();
            SetTxFrequency(m_image, m_bands, channel, *tx);
        }
        for (int i = 3; i < kHeaderCount; ++i) {
            if (cells[i] && !applyCell(kHeader[i], *cells[i]))
                return false;
        }
        return true;
    }

private:
    // "line L, column C: text".
    std::string where(const char *column, const std::string &text) const
    {
        return CsvCellMessage(m_line, column, text, m_options.language);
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
    // it, with a warning; --strict makes that an error.
    bool checkFrequency(const char *column, const std::string &text)
    {
        if (!DecimalText::Whole(text))
            return fail(column, say(kNotDecimal, {quote(text)}));
        bool inBand = true;
        const std::string stored = NormalizeFrequency(m_bands, text, &inBand);
        if (inBand)
            return true;
        const std::string warning = say(kOutsideBands, {quote(text), stored});
        if (m_options.strict)
            return fail(column, warning);
        if (m_options.warnings)
            m_options.warnings->push_back(where(column, warning));
        return true;
    }

    bool applyCell(const HeaderEntry &entry, const std::string &text)
    {
        const auto record = ChannelRecord::view(m_image, m_channel);
        if (entry.kind == CsvColumn::Table && entry.column == Column::Name) {
            if (text == ReadChannelName(m_image, m_channel))
                return true;
            if (!IsValidChannelName(text))
                return fail(entry.name, say(kBadName, {quote(text)}));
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
                    return fail(entry.name, say(kBadTone, {quote(text), std::to_string(ToneList(kEnglish).size()),
                                                           ToneList(m_options.language).front()}));
                if (entry.column == Column::Encode && !record.hasTx())
                    return fail(entry.name, say(kEncodeNeedsTx));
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
            return fail(entry.name,
                        say(kNotOneOf, {quote(text), joined(ValueListEntries(entry.column, m_options.language))}));
        case CsvColumn::Type: {
            const SignalType current = record.signalType();
            const auto index = matchEntry(SignalTypeEntries(kEnglish), SignalTypeEntries(kChinese), text);
            if (!index)
                return fail(entry.name, say(kNotOneOf, {quote(text), joined(SignalTypeEntries(m_options.language))}));
            if (SignalTypeAt(*index) != current) {
                touch();
                SetSignalType(m_image, m_channel, SignalTypeAt(*index));
            }
            return true;
        }
        case CsvColumn::AutoResponse: {
            const std::vector<std::string> en = {tr(1101, kEnglish), tr(1100, kEnglish)};
            const std::vector<std::string> zh = {tr(1101, kChinese), tr(1100, kChinese)};
            const auto index = matchEntry(en, zh, text);
            if (!index)
                return fail(entry.name, say(kNotOffOrOn, {quote(text), tr(1101, m_options.language),
                                                          tr(1100, m_options.language)}));
            if (record.signalType() != SignalType::FiveTone)
                return fail(entry.name, say(kAutoResponseFiveTone));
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
    int m_line;
    const CsvImportOptions &m_options;
    std::string *m_error;
    int m_channel = 0;
    bool m_touched = false;
};

} // namespace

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
            fields.push_back(type == SignalType::FiveTone ? tr(record.autoResponse() ? 1100 : 1101, language)
                                                          : std::string());
        }
        out += CsvLine(fields);
    }
    return out;
}

bool ImportChannelsCsv(MemoryImage &image, const BandTable &bands, const std::string &csv, std::string *error,
                       const CsvImportOptions &options)
{
    const int language = options.language;
    std::vector<CsvRecord> records;
    if (!ParseCsv(csv, &records, error, CsvSeparatorOf(csv), language))
        return false;
    if (records.empty()) {
        *error = CsvLineMessage(1, message(kHeaderMissing, language), language);
        return false;
    }

    // Which CSV field holds each known column (-1: not given).
    std::vector<int> fieldOf(kHeaderCount, -1);
    const auto &header = records.front().fields;
    for (std::size_t f = 0; f < header.size(); ++f) {
        int known = -1;
        for (int i = 0; i < kHeaderCount; ++i)
            if (header[f] == kHeader[i].name)
                known = i;
        if (known < 0) {
            *error = CsvLineMessage(1, message(kUnknownColumn, language, {quoted(header[f], language)}), language);
            return false;
        }
        if (fieldOf[known] >= 0) {
            *error = CsvLineMessage(1, message(kColumnTwice, language, {"\"" + header[f] + "\""}), language);
            return false;
        }
        fieldOf[known] = static_cast<int>(f);
    }
    if (fieldOf[0] < 0) {
        *error = CsvLineMessage(1, message(kChannelColumnMissing, language), language);
        return false;
    }

    std::map<int, int> lineOfChannel;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord &record = records[r];
        // A blank line (often the last one) carries no row.
        if (record.fields.size() == 1 && record.fields[0].empty() && header.size() > 1)
            continue;
        if (record.fields.size() != header.size()) {
            *error = CsvLineMessage(record.line,
                                 message(kFieldCount, language,
                                         {std::to_string(record.fields.size()), std::to_string(header.size())}),
                                 language);
            return false;
        }
        std::vector<std::optional<std::string>> cells(kHeaderCount);
        for (int i = 0; i < kHeaderCount; ++i)
            if (fieldOf[i] >= 0)
                cells[i] = record.fields[fieldOf[i]];

        const std::string &chText = *cells[0];
        const auto number = DecimalText::Whole(chText);
        const int channel = number && !number->hasMoreDecimals(0) && chText.find('.') == std::string::npos
                                ? static_cast<int>(number->truncated(0))
                                : 0;
        if (channel < 1 || channel > Channels::kCount) {
            *error = CsvCellMessage(record.line, kHeader[0].name,
                                    message(kChannelNotNumber, language, {quoted(chText, language)}), language);
            return false;
        }
        // Two rows for one channel would leave only the second one's values: refused.
        const auto [first, isNew] = lineOfChannel.emplace(channel, record.line);
        if (!isNew) {
            *error = CsvCellMessage(record.line, kHeader[0].name,
                                    message(kChannelTwice, language,
                                            {std::to_string(channel), std::to_string(first->second),
                                             std::to_string(record.line)}),
                                    language);
            return false;
        }
        if (!RowImporter(image, bands, record.line, options, error).apply(channel, cells))
            return false;
    }
    return true;
}

} // namespace quillon
