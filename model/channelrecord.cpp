/*
 * Converts between a channel's bytes in the image and program values: packed BCD frequencies to
 * and from integers in 10 Hz units, the bit fields of a 16-byte record, and 7-byte names between
 * ISO-8859-1 and UTF-8. A ChannelRecord holds only a reference to the image and the record's base
 * address. Every getter therefore reads the image, and every setter writes it, with nothing
 * cached. Names pass through the padded-text helpers, with the character conversion done on either
 * side.
 */
#include "model/channelrecord.h"

#include "model/paddedtext.h"

namespace quillon {

std::uint32_t ReadBcdFrequency(const std::uint8_t bytes[4])
{
    std::uint32_t value = 0;
    // Digits are taken high nibble first from each byte, stopping at the first nibble above 9.
    // Bytes 14 65 25 00 give 14652500, and an all-0xFF field gives 0.
    for (int i = 0; i < 8; ++i) {
        const unsigned nibble = (i % 2 == 0) ? bytes[i / 2] >> 4 : bytes[i / 2] & 0x0F;
        if (nibble > 9)
            break;
        value = value * 10 + nibble;
    }
    return value;
}

void WriteBcdFrequency(std::uint32_t value, std::uint8_t bytes[4])
{
    // Only the lowest eight digits fit. The bytes are filled from the last one backwards, so
    // 14652500 becomes 14 65 25 00.
    value %= 100000000u;
    for (int i = 3; i >= 0; --i) {
        const unsigned low = value % 10;
        value /= 10;
        const unsigned high = value % 10;
        value /= 10;
        bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
}

std::string FormatFrequency(std::uint32_t value)
{
    // The remainder is zero-padded to five places: 100 formats as 0.00100 and 14652500 as
    // 146.52500.
    std::string fraction = std::to_string(value % 100000);
    fraction.insert(0, 5 - fraction.size(), '0');
    return std::to_string(value / 100000) + "." + fraction;
}

std::uint32_t ChannelRecord::readFrequency(int offset) const
{
    std::uint8_t bytes[4];
    m_image.read(m_base + offset, bytes, 4);
    return ReadBcdFrequency(bytes);
}

void ChannelRecord::writeFrequency(int offset, std::uint32_t value)
{
    std::uint8_t bytes[4];
    WriteBcdFrequency(value, bytes);
    m_image.write(m_base + offset, bytes, 4);
}

std::uint32_t ChannelRecord::rxFrequency() const { return readFrequency(0); }
void ChannelRecord::setRxFrequency(std::uint32_t value) { writeFrequency(0, value); }
std::uint32_t ChannelRecord::txFrequency() const { return readFrequency(4); }
void ChannelRecord::setTxFrequency(std::uint32_t value) { writeFrequency(4, value); }

OptionSignal ChannelRecord::option() const
{
    const unsigned v = m_image.bits(m_base + 12, 0, 2);
    // Pattern 3 has no enumerator, so it is reported as Off.
    return v == 3 ? OptionSignal::Off : static_cast<OptionSignal>(v);
}

void ChannelRecord::setOption(OptionSignal value)
{
    m_image.setBits(m_base + 12, 0, 2, static_cast<unsigned>(value));
}

BusyLockout ChannelRecord::busyLockout() const
{
    const unsigned v = m_image.bits(m_base + 13, 0, 2);
    return v == 3 ? BusyLockout::Off : static_cast<BusyLockout>(v);
}

void ChannelRecord::setBusyLockout(BusyLockout value)
{
    m_image.setBits(m_base + 13, 0, 2, static_cast<unsigned>(value));
}

SignalType ChannelRecord::signalType() const
{
    // Only a single set bit names a type; a nibble such as 3 or 0xF reads as None.
    switch (m_image.bits(m_base + 13, 4, 4)) {
    case 1: return SignalType::Msk;
    case 2: return SignalType::Dtmf;
    case 4: return SignalType::TwoTone;
    case 8: return SignalType::FiveTone;
    default: return SignalType::None;
    }
}

void ChannelRecord::setSignalTypeBits(SignalType value)
{
    m_image.setBits(m_base + 13, 4, 4, static_cast<unsigned>(value));
}

void ChannelRecord::clear()
{
    m_image.fill(m_base, Channels::kRecordSize, 0xFF);
}

std::string Latin1ToUtf8(const std::string &latin1)
{
    std::string out;
    out.reserve(latin1.size() * 2);
    for (unsigned char c : latin1) {
        // Bytes 0x80-0xFF become two bytes, so 0xE9 is written as C3 A9.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool Utf8ToLatin1(const std::string &text, std::string *latin1)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size()
                   && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
            ++i;
        } else {
            return false;
        }
    }
    // The output is written only on success; when false is returned, `*latin1` keeps its old
    // value.
    if (latin1)
        *latin1 = std::move(out);
    return true;
}

namespace {

layout::Field nameField(int channel)
{
    return layout::Bytes(Channels::nameAddress(channel), Channels::kNameSize);
}

} // namespace

std::string ReadChannelName(const MemoryImage &image, int channel)
{
    return Latin1ToUtf8(ReadPaddedText(image, nameField(channel)));
}

void WriteChannelName(MemoryImage &image, int channel, const std::string &text)
{
    std::string latin1;
    // Text that cannot be converted is stored as the empty name.
    if (!Utf8ToLatin1(text, &latin1))
        latin1.clear();
    WritePaddedText(image, nameField(channel), latin1);
}

bool IsValidChannelName(const std::string &text)
{
    // The size counts bytes. Every accepted code is below 0x80, so bytes and characters agree for
    // any text that passes.
    if (text.size() > static_cast<std::size_t>(Channels::kNameSize))
        return false;
    for (unsigned char c : text)
        if (!IsChannelNameCode(c))
            return false;
    return true;
}

} // namespace quillon
