/*
 * Turns channel records into the texts of the channel grid's columns and writes edits from those
 * columns back into the memory image. Rendering reads each record through ChannelRecord and maps
 * enum values to the entries of ValueListEntries by index, so the order of those lists must match
 * the record's enums; CommitValueText and FindValueEntry go the other way, from a text to a value.
 * Setting an RX frequency on an empty channel creates it with default bytes, while TX edits and
 * canonicalisation keep the TX-related bytes filled with 0xFF when a channel has no TX. The
 * EditGroup overloads run the image functions and forward any frequency notice to the group.
 */
#include "model/channeledit.h"

#include <algorithm>

#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon {
namespace {

// Shown alike in every language, and matched literally when a busy-lockout text is committed.
const char *const kQtDqt = "QT/DQT";
const char *const kMore = ">>";

const std::string &tr(int id, int language) { return StringTable::instance().text(id, language); }

// Column values are one more than their index in ChannelTexts, e.g. the column with value 1 fills
// index 0.
int col(Column c) { return static_cast<int>(c) - 1; }

} // namespace

std::string ColumnHeader(Column column, int language)
{
    switch (column) {
    case Column::Channel: return tr(text::Ch, language);
    case Column::RxFreq: return tr(text::RxFreq, language);
    case Column::TxFreq: return tr(text::TxFreq, language);
    case Column::Decode: return tr(text::Decode, language);
    case Column::Encode: return tr(text::Encode, language);
    case Column::TxPower: return tr(text::TxPower, language);
    case Column::ScanAdd: return tr(text::ScanAdd, language);
    case Column::WideNarrow: return tr(text::WideNarrow, language);
    case Column::Name: return tr(text::ChannelName, language);
    case Column::Bcl: return tr(text::Bcl, language);
    // The same in every language, so it bypasses the string table.
    case Column::PttId: return "PTT ID";
    case Column::Vox: return tr(text::Vox, language);
    case Column::Option: return tr(text::Option, language);
    case Column::Scrambler: return tr(text::Scrambler, language);
    case Column::More: return tr(text::More, language);
    }
    return {};
}

// An RX frequency of 0 marks an empty channel: every text stays blank. The Channel column is never
// filled here.
ChannelTexts RenderChannelTexts(const MemoryImage &image, int channel, int language)
{
    ChannelTexts texts;
    const auto record = ChannelRecord::view(image, channel);
    const std::uint32_t rx = record.rxFrequency();
    if (rx == 0)
        return texts;

    texts[col(Column::RxFreq)] = FormatFrequency(rx);
    texts[col(Column::Decode)] = ToneCodeToText(record.decodeLow(), record.decodeHigh(), language);
    // TX frequency and encode tone stay blank when the channel has no TX frequency.
    if (const std::uint32_t tx = record.txFrequency()) {
        texts[col(Column::TxFreq)] = FormatFrequency(tx);
        texts[col(Column::Encode)] = ToneCodeToText(record.encodeLow(), record.encodeHigh(), language);
    }
    texts[col(Column::TxPower)] = tr(record.highPower() ? text::High : text::Low, language);
    texts[col(Column::ScanAdd)] = tr(record.scanAdd() ? text::Add : text::Del, language);
    texts[col(Column::WideNarrow)] = tr(record.narrow() ? text::Narrow : text::Wide, language);
    texts[col(Column::Name)] = ReadChannelName(image, channel);
    // The enum's value indexes the list, which is why ValueListEntries must keep the enum's order.
    texts[col(Column::Bcl)] = ValueListEntries(Column::Bcl, language)[static_cast<int>(record.busyLockout())];
    texts[col(Column::PttId)] = ValueListEntries(Column::PttId, language)[static_cast<int>(record.pttId())];
    texts[col(Column::Vox)] = tr(record.vox() ? text::On : text::Off, language);
    texts[col(Column::Option)] = ValueListEntries(Column::Option, language)[static_cast<int>(record.option())];
    // The group's number is shown directly, matching the "1"-"8" entries of the value list.
    texts[col(Column::Scrambler)] = std::to_string(record.scramblerGroup());
    texts[col(Column::More)] = kMore;
    return texts;
}

void CanonicaliseChannel(MemoryImage &image, int channel)
{
    ChannelRecord record(image, channel);
    // An empty channel is cleared in full so the leftover bytes of a half-deleted record do not
    // remain.
    if (record.isEmpty()) {
        record.clear();
        return;
    }
    // Without TX, bytes 4-7 and 10-11 are set to 0xFF, the same bytes SetTxFrequency clears for an
    // empty TX text, so both paths leave identical bytes.
    if (!record.hasTx()) {
        image.fill(record.address() + 4, 4, 0xFF);
        image.fill(record.address() + 10, 2, 0xFF);
    }
}

void CanonicaliseChannels(MemoryImage &image, int first, int last)
{
    // The range is clamped to 1..Channels::kCount, so an over-wide range is harmless.
    for (int channel = std::max(first, 1); channel <= std::min(last, Channels::kCount); ++channel)
        CanonicaliseChannel(image, channel);
}

bool IsValueColumn(Column column)
{
    switch (column) {
    case Column::TxPower:
    case Column::ScanAdd:
    case Column::WideNarrow:
    case Column::Bcl:
    case Column::PttId:
    case Column::Vox:
    case Column::Option:
    case Column::Scrambler:
        return true;
    default:
        return false;
    }
}

// Entry order is the record's enum order; Scrambler's entries are group numbers 1-8 rather than
// indices.
std::vector<std::string> ValueListEntries(Column column, int language)
{
    switch (column) {
    case Column::TxPower: return {tr(text::Low, language), tr(text::High, language)};
    case Column::ScanAdd: return {tr(text::Del, language), tr(text::Add, language)};
    case Column::WideNarrow: return {tr(text::Wide, language), tr(text::Narrow, language)};
    case Column::Bcl: return {tr(text::Off, language), tr(text::Carrier, language), kQtDqt};
    case Column::PttId: return {tr(text::Off, language), tr(text::Bot, language), tr(text::Eot, language), tr(text::Both, language)};
    case Column::Vox: return {tr(text::Off, language), tr(text::On, language)};
    case Column::Option: return {tr(text::Off, language), tr(text::Compand, language), tr(text::Scramble, language)};
    case Column::Scrambler: return {"1", "2", "3", "4", "5", "6", "7", "8"};
    default: return {};
    }
}

// A text is matched against `language` only; for the on/off columns anything unmatched sets the
// first value (low, delete, wide, off). PTT ID and busy lockout likewise fall back to Off.
void CommitValueText(MemoryImage &image, int channel, Column column, const std::string &text, int language)
{
    ChannelRecord record(image, channel);
    auto is = [&](int id) { return text == tr(id, language); };
    switch (column) {
    case Column::TxPower:
        record.setHighPower(is(text::High));
        break;
    case Column::ScanAdd:
        record.setScanAdd(is(text::Add));
        break;
    case Column::WideNarrow:
        record.setNarrow(is(text::Narrow));
        break;
    case Column::Bcl:
        record.setBusyLockout(text == kQtDqt ? BusyLockout::QtDqt : is(text::Carrier) ? BusyLockout::Carrier : BusyLockout::Off);
        break;
    case Column::PttId:
        record.setPttId(is(text::Bot) ? PttId::Bot : is(text::Eot) ? PttId::Eot : is(text::Both) ? PttId::Both : PttId::Off);
        break;
    case Column::Vox:
        record.setVox(is(text::On));
        break;
    case Column::Option:
        // A text that is none of the three leaves the option as it is.
        if (is(text::Compand))
            record.setOption(OptionSignal::Compand);
        else if (is(text::Scramble))
            record.setOption(OptionSignal::Scramble);
        else if (is(text::Off))
            record.setOption(OptionSignal::Off);
        break;
    case Column::Scrambler:
        // Only a single digit 1-8 is accepted; any other text leaves the group as it is.
        if (text.size() == 1 && text[0] >= '1' && text[0] <= '8')
            record.setScramblerGroup(text[0] - '0');
        break;
    default:
        break;
    }
}

// English is tried before Chinese, so a text shared by both, such as "QT/DQT" or a group digit,
// reports English.
std::optional<ValueMatch> FindValueEntry(Column column, const std::string &text)
{
    for (int language : {kEnglish, kChinese}) {
        const auto entries = ValueListEntries(column, language);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == text)
                return ValueMatch{static_cast<int>(i), language};
    }
    return std::nullopt;
}

std::string SetRxFrequency(MemoryImage &image, const BandTable &bands, int channel, const std::string &text,
                           FrequencyNotice *notice)
{
    if (notice)
        *notice = FrequencyNotice{};
    // An empty RX text deletes the whole channel, name included.
    if (text.empty()) {
        ClearChannel(image, channel);
        return {};
    }
    ChannelRecord record(image, channel);
    // Taken before the RX frequency is written, since writing it makes the record non-empty.
    const bool existed = !record.isEmpty();
    const std::string normalised = NormalizeFrequency(bands, text);
    const std::uint32_t value = ParseFrequencyText(normalised);
    record.setRxFrequency(value);
    if (!existed) {
        // A new channel: TX = RX, no tones, high power, wide, scan add, group 7, no name.
        record.setTxFrequency(value);
        image.fill(record.address() + 8, 4, 0xFF);
        const std::uint8_t flags[4] = {0x04, 0x00, 0x46, 0x00};
        image.write(record.address() + 12, flags, 4);
        WriteChannelName(image, channel, std::string());
    }
    if (notice)
        *notice = CheckFrequencyEntry(bands, channel, FrequencyNotice::Field::Rx, text, normalised, !existed);
    return normalised;
}

std::string SetTxFrequency(MemoryImage &image, const BandTable &bands, int channel, const std::string &text,
                           FrequencyNotice *notice)
{
    if (notice)
        *notice = FrequencyNotice{};
    // A channel without RX cannot get a TX frequency; it returns an empty text and changes
    // nothing.
    ChannelRecord record(image, channel);
    if (record.isEmpty())
        return {};
    if (text.empty()) {
        image.fill(record.address() + 4, 4, 0xFF);
        image.fill(record.address() + 10, 2, 0xFF);
        return {};
    }
    // Both are read before the TX frequency is overwritten, as the checks below compare against
    // them.
    const bool hadTx = record.hasTx();
    const std::uint32_t before = record.txFrequency();
    const std::string normalised = NormalizeFrequency(bands, text);
    record.setTxFrequency(ParseFrequencyText(normalised));
    // A channel gaining TX for the first time gets bytes 10-11 set to 0xFF, so no stale tone bytes
    // come with the new frequency.
    if (!hadTx)
        image.fill(record.address() + 10, 2, 0xFF);
    if (notice) {
        *notice = CheckFrequencyEntry(bands, channel, FrequencyNotice::Field::Tx, text, normalised);
        // A TX frequency the channel had already was told of when it was set: leaving the box or
        // the cell with it unchanged says nothing again.
        if (hadTx && before == record.txFrequency())
            notice->receiveOnly = false;
    }
    return normalised;
}

// The notice reaches the group only when it has something to say.
std::string SetRxFrequency(Document::EditGroup &group, int channel, const std::string &text)
{
    FrequencyNotice notice;
    const std::string stored = SetRxFrequency(group.image(), group.bands(), channel, text, &notice);
    if (notice.any())
        group.notice(notice);
    return stored;
}

std::string SetTxFrequency(Document::EditGroup &group, int channel, const std::string &text)
{
    FrequencyNotice notice;
    const std::string stored = SetTxFrequency(group.image(), group.bands(), channel, text, &notice);
    if (notice.any())
        group.notice(notice);
    return stored;
}

// A channel counts once even when both record and name changed. Both images must cover every
// channel's record and name.
int CountChangedChannels(const MemoryImage &before, const MemoryImage &after)
{
    const auto differ = [&](int address, int length) {
        return !std::equal(before.bytes().begin() + address, before.bytes().begin() + address + length,
                           after.bytes().begin() + address);
    };
    int changed = 0;
    for (int channel = 1; channel <= Channels::kCount; ++channel)
        if (differ(Channels::recordAddress(channel), Channels::kRecordSize) ||
            differ(Channels::nameAddress(channel), Channels::kNameSize))
            ++changed;
    return changed;
}

void ClearChannel(MemoryImage &image, int channel)
{
    // Unlike CanonicaliseChannel, this also wipes the name bytes to 0xFF.
    ChannelRecord(image, channel).clear();
    image.fill(Channels::nameAddress(channel), Channels::kNameSize, 0xFF);
}

std::vector<std::string> SignalTypeEntries(int language)
{
    return {tr(text::None, language), "MSK", "DTMF", tr(text::TwoTone, language), tr(text::FiveTone, language)};
}

SignalType SignalTypeAt(int index)
{
    static const SignalType types[] = {SignalType::None, SignalType::Msk, SignalType::Dtmf,
                                       SignalType::TwoTone, SignalType::FiveTone};
    // Any index outside 0-4 maps to None, matching the five entries of SignalTypeEntries.
    return index >= 0 && index < 5 ? types[index] : SignalType::None;
}

int SignalTypeIndex(SignalType type)
{
    for (int i = 0; i < 5; ++i)
        if (SignalTypeAt(i) == type)
            return i;
    // A type not in the table reads as index 0.
    return 0;
}

void SetSignalType(MemoryImage &image, int channel, SignalType type)
{
    ChannelRecord record(image, channel);
    // Changing the type always switches auto response off; byte 15 is zeroed for every type except
    // five-tone.
    record.setSignalTypeBits(type);
    record.setAutoResponse(false);
    if (type != SignalType::FiveTone)
        record.setByte(15, 0x00);
}

void SetAutoResponse(MemoryImage &image, int channel, bool on)
{
    ChannelRecord record(image, channel);
    // Only a five-tone channel can hold auto response; for other types the call does nothing.
    if (record.signalType() == SignalType::FiveTone)
        record.setAutoResponse(on);
}

} // namespace quillon
