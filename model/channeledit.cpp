#include "model/channeledit.h"

#include <algorithm>

#include "text/stringtable.h"

namespace quillon {
namespace {

// String ids of the texts the channel table shows.
enum TextId {
    kOn = 1100,
    kOff = 1101,
    kNone = 1104,
    kTwoTone = 1052,
    kFiveTone = 1053,
    kLow = 1214,
    kHigh = 1215,
    kWide = 1217,
    kNarrow = 1218,
    kDel = 1220,
    kAdd = 1221,
    kCarrier = 1226,
    kCompand = 1251,
    kScramble = 1252,
    kBot = 1661,
    kEot = 1662,
    kBoth = 1663,
};

const char *const kQtDqt = "QT/DQT";
const char *const kMore = ">>";

const std::string &tr(int id, int language) { return StringTable::instance().text(id, language); }

int col(Column c) { return static_cast<int>(c) - 1; }

} // namespace

std::string ColumnHeader(Column column, int language)
{
    switch (column) {
    case Column::Channel: return tr(1239, language);
    case Column::RxFreq: return tr(1200, language);
    case Column::TxFreq: return tr(1202, language);
    case Column::Decode: return tr(1211, language);
    case Column::Encode: return tr(1212, language);
    case Column::TxPower: return tr(1213, language);
    case Column::ScanAdd: return tr(1219, language);
    case Column::WideNarrow: return tr(1216, language);
    case Column::Name: return tr(1708, language);
    case Column::Bcl: return tr(1254, language);
    case Column::PttId: return "PTT ID";
    case Column::Vox: return tr(1253, language);
    case Column::Option: return tr(1222, language);
    case Column::Scrambler: return tr(1725, language);
    case Column::More: return tr(1660, language);
    }
    return {};
}

ChannelTexts RenderChannelTexts(const MemoryImage &image, int channel, int language)
{
    ChannelTexts texts;
    const auto record = ChannelRecord::view(image, channel);
    const std::uint32_t rx = record.rxFrequency();
    if (rx == 0)
        return texts;

    texts[col(Column::RxFreq)] = FormatFrequency(rx);
    texts[col(Column::Decode)] = ToneCodeToText(record.decodeLow(), record.decodeHigh(), language);
    if (const std::uint32_t tx = record.txFrequency()) {
        texts[col(Column::TxFreq)] = FormatFrequency(tx);
        texts[col(Column::Encode)] = ToneCodeToText(record.encodeLow(), record.encodeHigh(), language);
    }
    texts[col(Column::TxPower)] = tr(record.highPower() ? kHigh : kLow, language);
    texts[col(Column::ScanAdd)] = tr(record.scanAdd() ? kAdd : kDel, language);
    texts[col(Column::WideNarrow)] = tr(record.narrow() ? kNarrow : kWide, language);
    texts[col(Column::Name)] = ReadChannelName(image, channel);
    texts[col(Column::Bcl)] = ValueListEntries(Column::Bcl, language)[static_cast<int>(record.busyLockout())];
    texts[col(Column::PttId)] = ValueListEntries(Column::PttId, language)[static_cast<int>(record.pttId())];
    texts[col(Column::Vox)] = tr(record.vox() ? kOn : kOff, language);
    texts[col(Column::Option)] = ValueListEntries(Column::Option, language)[static_cast<int>(record.option())];
    texts[col(Column::Scrambler)] = std::to_string(record.scramblerGroup());
    texts[col(Column::More)] = kMore;
    return texts;
}

void CanonicaliseChannel(MemoryImage &image, int channel)
{
    ChannelRecord record(image, channel);
    if (record.isEmpty()) {
        record.clear();
        return;
    }
    if (!record.hasTx()) {
        image.fill(record.address() + 4, 4, 0xFF);
        image.fill(record.address() + 10, 2, 0xFF);
    }
}

void CanonicaliseChannels(MemoryImage &image, int first, int last)
{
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

std::vector<std::string> ValueListEntries(Column column, int language)
{
    switch (column) {
    case Column::TxPower: return {tr(kLow, language), tr(kHigh, language)};
    case Column::ScanAdd: return {tr(kDel, language), tr(kAdd, language)};
    case Column::WideNarrow: return {tr(kWide, language), tr(kNarrow, language)};
    case Column::Bcl: return {tr(kOff, language), tr(kCarrier, language), kQtDqt};
    case Column::PttId: return {tr(kOff, language), tr(kBot, language), tr(kEot, language), tr(kBoth, language)};
    case Column::Vox: return {tr(kOff, language), tr(kOn, language)};
    case Column::Option: return {tr(kOff, language), tr(kCompand, language), tr(kScramble, language)};
    case Column::Scrambler: return {"1", "2", "3", "4", "5", "6", "7", "8"};
    default: return {};
    }
}

void CommitValueText(MemoryImage &image, int channel, Column column, const std::string &text, int language)
{
    ChannelRecord record(image, channel);
    auto is = [&](int id) { return text == tr(id, language); };
    switch (column) {
    case Column::TxPower:
        record.setHighPower(is(kHigh));
        break;
    case Column::ScanAdd:
        record.setScanAdd(is(kAdd));
        break;
    case Column::WideNarrow:
        record.setNarrow(is(kNarrow));
        break;
    case Column::Bcl:
        record.setBusyLockout(text == kQtDqt ? BusyLockout::QtDqt : is(kCarrier) ? BusyLockout::Carrier : BusyLockout::Off);
        break;
    case Column::PttId:
        record.setPttId(is(kBot) ? PttId::Bot : is(kEot) ? PttId::Eot : is(kBoth) ? PttId::Both : PttId::Off);
        break;
    case Column::Vox:
        record.setVox(is(kOn));
        break;
    case Column::Option:
        // A text that is none of the three leaves the option as it is.
        if (is(kCompand))
            record.setOption(OptionSignal::Compand);
        else if (is(kScramble))
            record.setOption(OptionSignal::Scramble);
        else if (is(kOff))
            record.setOption(OptionSignal::Off);
        break;
    case Column::Scrambler:
        if (text.size() == 1 && text[0] >= '1' && text[0] <= '8')
            record.setScramblerGroup(text[0] - '0');
        break;
    default:
        break;
    }
}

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
    if (text.empty()) {
        ClearChannel(image, channel);
        return {};
    }
    ChannelRecord record(image, channel);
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
    ChannelRecord record(image, channel);
    if (record.isEmpty())
        return {};
    if (text.empty()) {
        image.fill(record.address() + 4, 4, 0xFF);
        image.fill(record.address() + 10, 2, 0xFF);
        return {};
    }
    const bool hadTx = record.hasTx();
    const std::uint32_t before = record.txFrequency();
    const std::string normalised = NormalizeFrequency(bands, text);
    record.setTxFrequency(ParseFrequencyText(normalised));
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
    ChannelRecord(image, channel).clear();
    image.fill(Channels::nameAddress(channel), Channels::kNameSize, 0xFF);
}

std::vector<std::string> SignalTypeEntries(int language)
{
    return {tr(kNone, language), "MSK", "DTMF", tr(kTwoTone, language), tr(kFiveTone, language)};
}

SignalType SignalTypeAt(int index)
{
    static const SignalType types[] = {SignalType::None, SignalType::Msk, SignalType::Dtmf,
                                       SignalType::TwoTone, SignalType::FiveTone};
    return index >= 0 && index < 5 ? types[index] : SignalType::None;
}

int SignalTypeIndex(SignalType type)
{
    for (int i = 0; i < 5; ++i)
        if (SignalTypeAt(i) == type)
            return i;
    return 0;
}

void SetSignalType(MemoryImage &image, int channel, SignalType type)
{
    ChannelRecord record(image, channel);
    record.setSignalTypeBits(type);
    record.setAutoResponse(false);
    if (type != SignalType::FiveTone)
        record.setByte(15, 0x00);
}

void SetAutoResponse(MemoryImage &image, int channel, bool on)
{
    ChannelRecord record(image, channel);
    if (record.signalType() == SignalType::FiveTone)
        record.setAutoResponse(on);
}

} // namespace quillon
