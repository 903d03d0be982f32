// Channel CSV in the format of CHIRP, the open-source programmer: its columns mapped onto this
// radio's channels, both ways.

#include <cstdio>
#include <map>

#include "files/csvrows.h"
#include "model/channeledit.h"
#include "model/channelrecord.h"
#include "model/decimaltext.h"
#include "model/tones.h"
#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon::csvrows {
namespace {

enum class Chirp {
    Location,
    Name,
    Frequency,
    Duplex,
    Offset,
    Tone,
    RToneFreq,
    CToneFreq,
    DtcsCode,
    DtcsPolarity,
    RxDtcsCode,
    CrossMode,
    Mode,
    TStep,
    Skip,
    Power,
    Comment,
    UrCall,
    Rpt1Call,
    Rpt2Call,
    DvCode,
};

// CHIRP's columns in the order it writes them; the D-STAR ones at the end are written empty and
// ignored on import.
const char *const kChirpHeader[] = {"Location", "Name",      "Frequency",    "Duplex",     "Offset",   "Tone",
                                    "rToneFreq", "cToneFreq", "DtcsCode",     "DtcsPolarity", "RxDtcsCode",
                                    "CrossMode", "Mode",      "TStep",        "Skip",       "Power",    "Comment",
                                    "URCALL",    "RPT1CALL",  "RPT2CALL",     "DVCODE"};
constexpr int kChirpColumns = sizeof(kChirpHeader) / sizeof(kChirpHeader[0]);

// A frequency in Hz as CHIRP writes it: MHz with six decimals.
std::string megahertz(long long hz)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%06lld", hz / 1000000, hz % 1000000);
    return text;
}

// A frequency in Hz as the channel table's cell shows it: five decimals when it falls on 10 Hz
// (so that a frequency the channel holds already compares equal), six otherwise.
std::string cellFrequency(long long hz)
{
    if (hz % 10 != 0 || hz / 10 > 99999999)
        return megahertz(hz);
    return FormatFrequency(static_cast<std::uint32_t>(hz / 10));
}

std::string lower(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Which band of `bands` holds a frequency in units of 10 Hz; -1 for none.
int bandOf(const BandTable &bands, std::uint32_t value)
{
    for (int k = 0; k < BandTable::kBandCount; ++k)
        if (value >= static_cast<std::uint32_t>(bands.bands[k].Low) * 100000u &&
            value < static_cast<std::uint32_t>(bands.bands[k].High) * 100000u)
            return k;
    return -1;
}

// How one side of a channel (transmit or receive) is signalled.
enum class Squelch { None, Tone, Dtcs };

struct CrossMode {
    const char *name;
    Squelch tx;
    Squelch rx;
};
const CrossMode kCrossModes[] = {
    {"Tone->Tone", Squelch::Tone, Squelch::Tone}, {"Tone->DTCS", Squelch::Tone, Squelch::Dtcs},
    {"DTCS->Tone", Squelch::Dtcs, Squelch::Tone}, {"DTCS->DTCS", Squelch::Dtcs, Squelch::Dtcs},
    {"->Tone", Squelch::None, Squelch::Tone},     {"->DTCS", Squelch::None, Squelch::Dtcs},
    {"DTCS->", Squelch::Dtcs, Squelch::None},
};

// Power levels of a file: a number of watts ("5W", "0.5", "500mW") or a word. Watts are ranked
// against the highest in the file; words say which level they are.
struct PowerLevel {
    enum Kind { Watts, High, Low, Unknown } kind = Unknown;
    double watts = 0;
};

PowerLevel parsePower(const std::string &text)
{
    std::string key = HeaderKey(text);
    double scale = 1;
    if (key.size() > 2 && key.compare(key.size() - 2, 2, "mw") == 0) {
        scale = 0.001;
        key.resize(key.size() - 2);
    } else if (key.size() > 2 && key.compare(key.size() - 2, 2, "kw") == 0) {
        scale = 1000;
        key.resize(key.size() - 2);
    } else if (key.size() > 1 && key.back() == 'w') {
        key.pop_back();
    }
    if (const auto number = DecimalText::Whole(key))
        return {PowerLevel::Watts, number->approximate() * scale};
    const std::string word = HeaderKey(text);
    if (word.empty())
        return {};
    if (word[0] == 'h' || word == "turbo" || word == "max")
        return {PowerLevel::High, 0};
    if (word[0] == 'l' || word[0] == 'm') // low, mid, medium, min
        return {PowerLevel::Low, 0};
    return {};
}

// The QT entry of the tone list with the value of `text` ("88.5", "100" is "100.0").
std::optional<std::string> qtTone(const std::string &text)
{
    const auto number = DecimalText::Whole(text);
    if (!number || number->hasMoreDecimals(1))
        return std::nullopt;
    for (const auto &entry : ToneList(kEnglish)) {
        if (entry.front() == 'D')
            continue;
        const auto value = DecimalText::Whole(entry);
        if (value && value->compare(number->truncated(1), 1) == 0)
            return entry;
    }
    return std::nullopt;
}

// The DQT entry of the tone list for a code ("23" or "023") and polarity 'N' or 'R'.
std::optional<std::string> dqtCode(const std::string &text, char polarity)
{
    const auto number = WholeNumber(text);
    if (!number || *number > 777)
        return std::nullopt;
    char entry[32];
    std::snprintf(entry, sizeof entry, "D%03lld%c", *number, polarity == 'R' ? 'I' : 'N');
    if (!IsToneText(entry))
        return std::nullopt;
    return std::string(entry);
}

// Reads the records of a CHIRP file one by one.
class ChirpReader {
public:
    ChirpReader(const std::vector<CsvRecord> &records, const MemoryImage &image, const BandTable &bands,
                const CsvImportOptions &options, std::string *error)
        : m_records(records), m_image(image), m_bands(bands), m_options(options), m_error(error)
    {
    }

    bool readHeader()
    {
        const auto &header = m_records.front().fields;
        for (std::size_t f = 0; f < header.size(); ++f) {
            const std::string key = HeaderKey(header[f]);
            for (int i = 0; i < kChirpColumns; ++i) {
                if (key != HeaderKey(kChirpHeader[i]))
                    continue;
                if (m_fieldOf.count(static_cast<Chirp>(i)))
                    return lineError(Say(text::ColumnTwice, language(), {"\"" + header[f] + "\""}));
                m_fieldOf[static_cast<Chirp>(i)] = static_cast<int>(f);
            }
            // Columns of later versions of the format are left alone.
        }
        if (!m_fieldOf.count(Chirp::Frequency))
            return lineError(Say(text::ColumnMissing, language(), {"\"Frequency\""}));
        return true;
    }

    // Reads record `r`. False with the error on a malformed row (or a warning under `strict`);
    // `row->channel` stays 0 for a row that is left out. `power` receives the row's power, which
    // is ranked once every row is read (`setPower`).
    bool readRow(std::size_t r, Row *row, PowerLevel *power)
    {
        m_record = r;
        const CsvRecord &record = m_records[r];
        row->line = record.line;
        row->channel = 0;
        row->frequenciesChecked = true;
        const std::size_t width = m_records.front().fields.size();
        if (record.fields.size() == 1 && record.fields[0].empty() && width > 1)
            return true;
        // Fields past the header's columns are ignored, as CHIRP reads its files; a row that
        // stops short of them is malformed.
        if (record.fields.size() < width) {
            *m_error = CsvLineMessage(record.line,
                                      Say(text::FieldCount, language(), {std::to_string(record.fields.size()),
                                                                    std::to_string(width)}),
                                      language());
            return false;
        }

        const std::string &locationText = field(r, Chirp::Location);
        const auto location = WholeNumber(locationText);
        if (!location)
            return fail(Chirp::Location, Say(text::ChannelNotNumber, language(), {quote(locationText)}));
        // A number column holding something else is a fault of the file, whether or not the row
        // is one this radio takes.
        for (Chirp column : {Chirp::Frequency, Chirp::Offset, Chirp::RToneFreq, Chirp::CToneFreq, Chirp::DtcsCode,
                             Chirp::RxDtcsCode}) {
            const std::string &text = field(r, column);
            if (!text.empty() && !DecimalText::Whole(text))
                return fail(column, notNumber(column, text));
        }
        if (*location < 1 || *location > Channels::kCount)
            return warn(Chirp::Location, Say(text::LocationPastChannels, language(), {quote(locationText),
                                                                                std::to_string(Channels::kCount)}));
        const int channel = static_cast<int>(*location);
        const auto record16 = ChannelRecord::view(m_image, channel);

        // Mode: FM is wide, NFM narrow; anything else this radio cannot receive.
        std::optional<std::string> bandwidth;
        const std::string mode = field(r, Chirp::Mode);
        if (lower(mode) == "fm")
            bandwidth = "Wide";
        else if (lower(mode) == "nfm")
            bandwidth = "Narrow";
        else if (!mode.empty())
            return warn(Chirp::Mode, Say(text::ModeNotHeld, language(), {quote(mode)}));

        // Frequencies.
        const auto rxHz = frequency(Chirp::Frequency);
        if (!rxHz)
            return false;
        const std::string duplex = lower(field(r, Chirp::Duplex));
        std::optional<long long> txHz;
        if (duplex.empty()) {
            txHz = rxHz;
        } else if (duplex == "+" || duplex == "-" || duplex == "split") {
            const auto offset = frequency(Chirp::Offset);
            if (!offset)
                return false;
            txHz = duplex == "split" ? *offset : duplex == "+" ? *rxHz + *offset : *rxHz - *offset;
        } else if (duplex != "off") {
            return fail(Chirp::Duplex, Say(text::NotOneOf, language(), {quote(field(r, Chirp::Duplex)), "+, -, split, off"}));
        }
        const auto rxText =
            channelFrequency(Chirp::Frequency, *rxHz, record16.rxFrequency(), field(r, Chirp::Frequency), true);
        if (!rxText)
            return !m_fatal;
        std::optional<std::string> txText = std::string();
        if (txHz) {
            // Simplex: the TX frequency is the Frequency cell again, told of once.
            const Chirp column = duplex.empty() ? Chirp::Frequency : Chirp::Offset;
            const std::string shown = duplex == "split" ? field(r, Chirp::Offset)
                                      : *txHz >= 0      ? megahertz(*txHz)
                                                        : "-" + megahertz(-*txHz);
            txText = channelFrequency(column, *txHz, record16.txFrequency(), shown, !duplex.empty());
            if (!txText)
                return !m_fatal;
        }

        // Tones.
        std::string decode = "None", encode = "None";
        if (!tones(&encode, &decode))
            return !m_fatal;

        // Scan, name, power.
        const std::string skip = lower(field(r, Chirp::Skip));
        if (!skip.empty() && skip != "s" && skip != "p")
            return fail(Chirp::Skip, Say(text::NotOneOf, language(), {quote(field(r, Chirp::Skip)), "S, P"}));
        std::optional<std::string> name;
        if (m_fieldOf.count(Chirp::Name)) {
            name = field(r, Chirp::Name);
            // A name the channel holds already stays, bytes a user cannot type included.
            if (*name != ReadChannelName(m_image, channel)) {
                const std::string fitted = fittedName(*name);
                if (fitted != *name &&
                    !warnOnly(Chirp::Name, Say(text::NameShortened, language(), {quote(*name), "\"" + fitted + "\""})))
                    return false;
                name = fitted;
            }
        }

        const std::string powerText = field(r, Chirp::Power);
        *power = parsePower(powerText);
        if (power->kind == PowerLevel::Unknown && !powerText.empty() &&
            !warnOnly(Chirp::Power, Say(text::UnknownPower, language(), {quote(powerText)})))
            return false;
        row->channel = channel;
        set(row, Cell::Channel, Chirp::Location, locationText);
        set(row, Cell::RxFreq, Chirp::Frequency, *rxText);
        set(row, Cell::TxFreq, duplex.empty() ? Chirp::Frequency : Chirp::Offset, *txText);
        set(row, Cell::Decode, Chirp::Tone, decode);
        if (txHz)
            set(row, Cell::Encode, Chirp::Tone, encode);
        set(row, Cell::ScanAdd, Chirp::Skip, skip == "s" ? "Del" : "Add");
        if (bandwidth)
            set(row, Cell::WideNarrow, Chirp::Mode, *bandwidth);
        if (name)
            set(row, Cell::Name, Chirp::Name, *name);
        return true;
    }

    // Sets the TX Power cell of a row read with `level`: words say the level, watts are ranked
    // against `highestWatts`, the highest of the rows imported, which is this radio's High.
    void setPower(Row *row, const PowerLevel &level, double highestWatts) const
    {
        if (level.kind == PowerLevel::Unknown)
            return;
        const bool high = level.kind == PowerLevel::High || (level.kind == PowerLevel::Watts && level.watts >= highestWatts);
        set(row, Cell::TxPower, Chirp::Power, high ? "High" : "Low");
    }

private:
    int language() const { return m_options.language; }

    // The message for a number column holding `text`, which is no number.
    std::string notNumber(Chirp column, const std::string &text) const
    {
        switch (column) {
        case Chirp::RToneFreq:
        case Chirp::CToneFreq:
            return Say(text::ToneNotNumber, language(), {quote(text)});
        case Chirp::DtcsCode:
        case Chirp::RxDtcsCode:
            return Say(text::DtcsCodeNotNumber, language(), {quote(text)});
        default:
            return Say(text::FrequencyNotDecimal, language(), {quote(text)});
        }
    }
    std::string quote(const std::string &text) const { return Quoted(text, language()); }

    // The file's text of a column in record `r`; empty when the file has no such column.
    const std::string &field(std::size_t r, Chirp column) const
    {
        static const std::string none;
        const auto it = m_fieldOf.find(column);
        const auto &fields = m_records[r].fields;
        return it == m_fieldOf.end() || static_cast<std::size_t>(it->second) >= fields.size()
                   ? none
                   : fields[static_cast<std::size_t>(it->second)];
    }

    // The column as the file's header names it.
    std::string columnName(Chirp column) const
    {
        const auto it = m_fieldOf.find(column);
        return it == m_fieldOf.end() ? kChirpHeader[static_cast<int>(column)]
                                     : m_records.front().fields[static_cast<std::size_t>(it->second)];
    }

    void set(Row *row, Cell cell, Chirp column, const std::string &text) const
    {
        (*row)[cell] = text;
        row->column(cell) = columnName(column);
    }

    bool lineError(const std::string &text)
    {
        *m_error = CsvLineMessage(1, text, language());
        return false;
    }

    bool fail(Chirp column, const std::string &text)
    {
        m_fatal = true;
        *m_error = CsvCellMessage(m_records[m_record].line, columnName(column), text, language());
        return false;
    }

    // Something this radio cannot hold: the row is left out with a warning (an error with strict).
    bool warn(Chirp column, const std::string &text)
    {
        const std::string said = m_options.strict ? text : Say(text::RowSkipped, language(), {text});
        if (!Warn(m_options, m_records[m_record].line, columnName(column), said, m_error))
            m_fatal = true;
        return !m_fatal;
    }

    // A warning about a value that is taken in part; the row goes on.
    bool warnOnly(Chirp column, const std::string &text)
    {
        return Warn(m_options, m_records[m_record].line, columnName(column), text, m_error);
    }

    // A frequency column in Hz; nullopt with the error when it is no decimal number.
    std::optional<long long> frequency(Chirp column)
    {
        const std::string &text = field(m_record, column);
        const auto number = DecimalText::Whole(text);
        if (!number) {
            fail(column, notNumber(column, text));
            return std::nullopt;
        }
        return number->scaled(6);
    }

    // The cell text of a frequency the channel takes, as a user would type it. A frequency the
    // channel stores as another value (moved onto the raster, or onto a band as typing moves it)
    // is taken with a warning when `tell`; nullopt, with the row left out, for none above zero
    // (a "-" offset past the frequency). A value the channel holds already is taken as it is.
    std::optional<std::string> channelFrequency(Chirp column, long long hz, std::uint32_t held,
                                                const std::string &shown, bool tell)
    {
        const std::string text = cellFrequency(hz);
        if (hz > 0 && hz % 10 == 0 && hz / 10 == held)
            return text;
        if (hz <= 0) {
            warn(column, Say(text::FrequencyOutsideBands, language(), {quote(shown)}));
            return std::nullopt;
        }
        bool inBand = true;
        const std::string stored = NormalizeFrequency(m_bands, text, &inBand);
        if (tell && !inBand &&
            !warnOnly(column, Say(text::FrequencyOutsideBandsStored, language(), {quote(shown), stored})))
            return fatal();
        if (tell && inBand && static_cast<long long>(ParseFrequencyText(stored)) * 10 != hz &&
            !warnOnly(column, Say(text::FrequencyOffRaster, language(), {quote(shown), stored})))
            return fatal();
        return text;
    }

    std::nullopt_t fatal()
    {
        m_fatal = true;
        return std::nullopt;
    }

    // The tone list entries of the transmit and receive side by the row's tone mode.
    bool tones(std::string *encode, std::string *decode)
    {
        const std::string &modeText = field(m_record, Chirp::Tone);
        const std::string mode = lower(modeText);
        Squelch tx = Squelch::None, rx = Squelch::None;
        Chirp txTone = Chirp::RToneFreq;
        if (mode == "tone") {
            tx = Squelch::Tone;
        } else if (mode == "tsql") {
            tx = rx = Squelch::Tone;
            txTone = Chirp::CToneFreq;
        } else if (mode == "dtcs") {
            tx = rx = Squelch::Dtcs;
        } else if (mode == "cross") {
            const std::string &crossText = field(m_record, Chirp::CrossMode);
            const CrossMode *cross = nullptr;
            for (const auto &candidate : kCrossModes)
                if (HeaderKey(crossText) == HeaderKey(candidate.name))
                    cross = &candidate;
            if (!cross) {
                std::string names;
                for (const auto &candidate : kCrossModes)
                    names += (names.empty() ? "" : ", ") + std::string(candidate.name);
                return fail(Chirp::CrossMode, Say(text::NotOneOf, language(), {quote(crossText), names}));
            }
            tx = cross->tx;
            rx = cross->rx;
        } else if (mode == "tsql-r" || mode == "dtcs-r") {
            warn(Chirp::Tone, Say(text::ReverseSquelch, language(), {quote(modeText)}));
            return false;
        } else if (!mode.empty()) {
            return fail(Chirp::Tone, Say(text::NotOneOf, language(), {quote(modeText), "Tone, TSQL, DTCS, Cross"}));
        }

        std::string polarity = "NN";
        if (tx == Squelch::Dtcs || rx == Squelch::Dtcs) {
            const std::string &text = field(m_record, Chirp::DtcsPolarity);
            if (!text.empty()) {
                polarity = HeaderKey(text);
                for (char &c : polarity)
                    c = static_cast<char>(c == 'n' ? 'N' : c == 'r' ? 'R' : '?');
                if (polarity.size() != 2 || polarity.find('?') != std::string::npos)
                    return fail(Chirp::DtcsPolarity, Say(text::NotOneOf, language(), {quote(text), "NN, NR, RN, RR"}));
            }
        }
        // DTCS is one code both ways (the polarity letters are transmit, then receive); the receive
        // code of its own counts in the cross modes only. Elsewhere RxDtcsCode is a placeholder
        // (023 in files of radios without a receive code of their own).
        const Chirp rxCode = mode == "cross" ? Chirp::RxDtcsCode : Chirp::DtcsCode;
        return side(tx, txTone, Chirp::DtcsCode, polarity[0], encode) &&
               side(rx, Chirp::CToneFreq, rxCode, polarity[1], decode);
    }

    // The tone list entry of one side. A column it reads that holds no number is an error; a
    // tone or code this radio has not leaves the row out.
    bool side(Squelch squelch, Chirp toneColumn, Chirp codeColumn, char polarity, std::string *entry)
    {
        if (squelch == Squelch::None)
            return true;
        const Chirp column = squelch == Squelch::Tone ? toneColumn : codeColumn;
        const std::string &text = field(m_record, column);
        if (!DecimalText::Whole(text))
            return fail(column, notNumber(column, text));
        if (squelch == Squelch::Tone) {
            const auto tone = qtTone(text);
            if (!tone) {
                warn(toneColumn, Say(text::ToneNotHeld, language(), {quote(text)}));
                return false;
            }
            *entry = *tone;
        } else {
            const auto code = dqtCode(text, polarity);
            if (!code) {
                warn(codeColumn, Say(text::DtcsCodeNotHeld, language(), {quote(text)}));
                return false;
            }
            *entry = *code;
        }
        return true;
    }

    // A name under this radio's rule: characters with codes 32-122, at most seven.
    static std::string fittedName(const std::string &name)
    {
        std::string fitted;
        int characters = 0;
        for (std::size_t i = 0; i < name.size() && characters < Channels::kNameSize; ++i) {
            const auto c = static_cast<unsigned char>(name[i]);
            if ((c & 0xC0) == 0x80)
                continue; // the rest of a character this radio has not
            if (c < 0x80 && IsChannelNameCode(c)) {
                fitted += static_cast<char>(c);
                ++characters;
            }
        }
        return fitted;
    }

    const std::vector<CsvRecord> &m_records;
    const MemoryImage &m_image;
    const BandTable &m_bands;
    const CsvImportOptions &m_options;
    std::string *m_error;
    std::map<Chirp, int> m_fieldOf;
    std::size_t m_record = 0;
    bool m_fatal = false; // the file is refused
};

} // namespace

bool IsChirpHeader(const std::vector<std::string> &header)
{
    for (const auto &name : header)
        if (HeaderKey(name) == "location")
            return true;
    return false;
}

bool ReadChirpRows(const std::vector<CsvRecord> &records, const MemoryImage &image, const BandTable &bands,
                   const CsvImportOptions &options, std::vector<Row> *rows, std::string *error)
{
    ChirpReader reader(records, image, bands, options, error);
    if (!reader.readHeader())
        return false;
    std::vector<PowerLevel> powers;
    for (std::size_t r = 1; r < records.size(); ++r) {
        Row row;
        PowerLevel power;
        if (!reader.readRow(r, &row, &power))
            return false;
        if (row.channel != 0) {
            rows->push_back(std::move(row));
            powers.push_back(power);
        }
    }
    // Watts are ranked among the rows imported: a file whose strongest rows lie past channel 128
    // still has a High among the channels it sets.
    double highestWatts = 0;
    for (const PowerLevel &power : powers)
        if (power.kind == PowerLevel::Watts && power.watts > highestWatts)
            highestWatts = power.watts;
    for (std::size_t i = 0; i < rows->size(); ++i)
        reader.setPower(&(*rows)[i], powers[i], highestWatts);
    return true;
}

std::string ExportChirpCsv(const MemoryImage &image)
{
    std::string out = CsvLine(std::vector<std::string>(std::begin(kChirpHeader), std::end(kChirpHeader)));
    BandTable bands;
    LoadBandTable(bands, image);
    for (int n = 1; n <= Channels::kCount; ++n) {
        const auto record = ChannelRecord::view(image, n);
        if (record.isEmpty())
            continue;
        std::vector<std::string> fields(kChirpColumns);
        const auto put = [&](Chirp column, const std::string &text) { fields[static_cast<int>(column)] = text; };
        const long long rx = record.rxFrequency(), tx = record.txFrequency();
        put(Chirp::Location, std::to_string(n));
        put(Chirp::Name, ReadChannelName(image, n));
        put(Chirp::Frequency, megahertz(rx * 10));
        if (!record.hasTx()) {
            put(Chirp::Duplex, "off");
            put(Chirp::Offset, megahertz(0));
        } else if (bandOf(bands, static_cast<std::uint32_t>(rx)) != bandOf(bands, static_cast<std::uint32_t>(tx))) {
            put(Chirp::Duplex, "split");
            put(Chirp::Offset, megahertz(tx * 10));
        } else {
            put(Chirp::Duplex, tx == rx ? "" : tx > rx ? "+" : "-");
            put(Chirp::Offset, megahertz((tx > rx ? tx - rx : rx - tx) * 10));
        }

        // The tone mode by what each side sends or needs; CHIRP's defaults in the unused columns.
        const std::string decode = ToneCodeToText(record.decodeLow(), record.decodeHigh(), kEnglish);
        const std::string encode =
            record.hasTx() ? ToneCodeToText(record.encodeLow(), record.encodeHigh(), kEnglish) : ToneList(kEnglish)[0];
        const auto kind = [](const std::string &entry) {
            return entry.front() == 'D' ? Squelch::Dtcs : entry == ToneList(kEnglish)[0] ? Squelch::None : Squelch::Tone;
        };
        const Squelch txKind = kind(encode), rxKind = kind(decode);
        std::string rTone = "88.5", cTone = "88.5", dtcs = "023", rxDtcs = "023", polarity = "NN";
        std::string cross = "Tone->Tone", mode;
        if (txKind == Squelch::Tone)
            rTone = encode;
        if (rxKind == Squelch::Tone)
            cTone = decode;
        if (txKind == Squelch::Dtcs) {
            dtcs = encode.substr(1, 3);
            polarity[0] = encode.back() == 'I' ? 'R' : 'N';
        }
        if (rxKind == Squelch::Dtcs) {
            rxDtcs = decode.substr(1, 3);
            polarity[1] = decode.back() == 'I' ? 'R' : 'N';
        }
        if (txKind == Squelch::None && rxKind == Squelch::None) {
        } else if (txKind == Squelch::Tone && rxKind == Squelch::None) {
            mode = "Tone";
        } else if (txKind == Squelch::Tone && rxKind == Squelch::Tone && encode == decode) {
            mode = "TSQL";
        } else if (txKind == Squelch::Dtcs && rxKind == Squelch::Dtcs && dtcs == rxDtcs) {
            mode = "DTCS";
        } else {
            mode = "Cross";
            for (const auto &candidate : kCrossModes)
                if (candidate.tx == txKind && candidate.rx == rxKind)
                    cross = candidate.name;
        }
        put(Chirp::Tone, mode);
        put(Chirp::RToneFreq, rTone);
        put(Chirp::CToneFreq, cTone);
        put(Chirp::DtcsCode, dtcs);
        put(Chirp::DtcsPolarity, polarity);
        put(Chirp::RxDtcsCode, rxDtcs);
        put(Chirp::CrossMode, cross);
        put(Chirp::Mode, record.narrow() ? "NFM" : "FM");
        put(Chirp::TStep, rx % 500 != 0 && rx % 625 == 0 ? "6.25" : "5.00");
        put(Chirp::Skip, record.scanAdd() ? "" : "S");
        put(Chirp::Power, record.highPower() ? "High" : "Low");
        out += CsvLine(fields);
    }
    return out;
}

} // namespace quillon::csvrows
