#pragma once

#include <cstdint>
#include <string>

#include "model/memoryimage.h"

namespace quillon {

/// Where channels live in the image.
namespace Channels {
constexpr int kCount = 128;
constexpr int kRecordSize = 16;
constexpr int kNameSize = 7;
constexpr int kRecordBase = 0x010;
constexpr int kNameBase = 0x8C0;
/// Records A and B share the channel layout; only the default image sets them.
constexpr int kRecordA = 0x810;
constexpr int kRecordB = 0x820;
constexpr int recordAddress(int channel) { return kRecordBase + (channel - 1) * kRecordSize; }
constexpr int nameAddress(int channel) { return kNameBase + (channel - 1) * kNameSize; }
constexpr bool isChannel(int channel) { return channel >= 1 && channel <= kCount; }
} // namespace Channels

/// Option signal, byte 12 bits 0-1 (3 reads as off).
enum class OptionSignal { Off = 0, Compand = 1, Scramble = 2 };
/// PTT ID, byte 12 bits 4-5.
enum class PttId { Off = 0, Bot = 1, Eot = 2, Both = 3 };
/// Busy channel lockout, byte 13 bits 0-1 (3 reads as off).
enum class BusyLockout { Off = 0, Carrier = 1, QtDqt = 2 };
/// Optional signalling type, byte 13 bits 4-7: one bit per type; other patterns read as none.
enum class SignalType { None = 0, Msk = 1, Dtmf = 2, TwoTone = 4, FiveTone = 8 };

/// A frequency as stored: eight packed BCD digits in 10 Hz units, most significant pair first.
/// Reading takes the leading decimal digits of the nibble string (0 when the first nibble is not
/// a digit); 0 means "no frequency".
std::uint32_t ReadBcdFrequency(const std::uint8_t bytes[4]);
/// Writes `value` (10 Hz units, below 10^8) as eight BCD digits.
void WriteBcdFrequency(std::uint32_t value, std::uint8_t bytes[4]);
/// "0.00000" form of a frequency in 10 Hz units, full stop as decimal mark (146.52500).
std::string FormatFrequency(std::uint32_t value);

/// One 16-byte channel record in the image, seen field by field. Every setter changes only the
/// bits of its field.
///
///  byte 0-3   RX frequency, BCD, 10 Hz units
///  byte 4-7   TX frequency, BCD, 10 Hz units
///  byte 8-9   decode tone code, low byte first (FF FF none)
///  byte 10-11 encode tone code, low byte first
///  byte 12    b0-1 option signal, b2 high power, b4-5 PTT ID
///  byte 13    b0-1 busy lockout, b2 VOX, b3 narrow, b4-7 signalling type
///  byte 14    b0-2 scrambler group - 1, b6 scan add, b7 5-tone auto response
///  byte 15    cleared when a channel is created or its signalling type leaves 5-Tone
class ChannelRecord {
public:
    /// Channel `channel` (1-128).
    ChannelRecord(MemoryImage &image, int channel)
        : m_image(image), m_base(Channels::recordAddress(channel)) {}
    /// Read-only view of channel `channel`; only the const members may be used on it.
    static const ChannelRecord view(const MemoryImage &image, int channel)
    {
        return {const_cast<MemoryImage &>(image), Channels::recordAddress(channel), 0};
    }

    int address() const { return m_base; }
    std::uint8_t byte(int k) const { return m_image.byte(m_base + k); }
    void setByte(int k, std::uint8_t value) { m_image.setByte(m_base + k, value); }

    std::uint32_t rxFrequency() const;
    void setRxFrequency(std::uint32_t value);
    std::uint32_t txFrequency() const;
    void setTxFrequency(std::uint32_t value);
    bool isEmpty() const { return rxFrequency() == 0; }
    bool hasTx() const { return txFrequency() != 0; }

    std::uint8_t decodeLow() const { return byte(8); }
    std::uint8_t decodeHigh() const { return byte(9); }
    std::uint8_t encodeLow() const { return byte(10); }
    std::uint8_t encodeHigh() const { return byte(11); }

    OptionSignal option() const;
    void setOption(OptionSignal value);
    bool highPower() const { return m_image.bit(m_base + 12, 2); }
    void setHighPower(bool on) { m_image.setBit(m_base + 12, 2, on); }
    PttId pttId() const { return static_cast<PttId>(m_image.bits(m_base + 12, 4, 2)); }
    void setPttId(PttId value) { m_image.setBits(m_base + 12, 4, 2, static_cast<unsigned>(value)); }

    BusyLockout busyLockout() const;
    void setBusyLockout(BusyLockout value);
    bool vox() const { return m_image.bit(m_base + 13, 2); }
    void setVox(bool on) { m_image.setBit(m_base + 13, 2, on); }
    bool narrow() const { return m_image.bit(m_base + 13, 3); }
    void setNarrow(bool on) { m_image.setBit(m_base + 13, 3, on); }
    SignalType signalType() const;
    /// Sets the high nibble of byte 13 to the type's bit and keeps the low nibble.
    void setSignalTypeBits(SignalType value);

    /// Scrambler group 1-8.
    int scramblerGroup() const { return static_cast<int>(m_image.bits(m_base + 14, 0, 3)) + 1; }
    void setScramblerGroup(int group) { m_image.setBits(m_base + 14, 0, 3, static_cast<unsigned>(group - 1)); }
    bool scanAdd() const { return m_image.bit(m_base + 14, 6); }
    void setScanAdd(bool on) { m_image.setBit(m_base + 14, 6, on); }
    bool autoResponse() const { return m_image.bit(m_base + 14, 7); }
    void setAutoResponse(bool on) { m_image.setBit(m_base + 14, 7, on); }

    /// Makes the record sixteen 0xFF (an empty channel).
    void clear();

private:
    ChannelRecord(MemoryImage &image, int address, int)
        : m_image(image), m_base(address) {}
    std::uint32_t readFrequency(int offset) const;
    void writeFrequency(int offset, std::uint32_t value);

    MemoryImage &m_image;
    int m_base;
};

/// Name of `channel`: the 7 name bytes in order, each byte not 0xFF as one character of the
/// desktop's single-byte character set (ISO-8859-1), returned as UTF-8.
std::string ReadChannelName(const MemoryImage &image, int channel);

/// Stores `text` (UTF-8, at most 7 characters of ISO-8859-1) as the name of `channel`: all 7
/// bytes 0xFF, then one byte per character. Characters beyond the seventh are not stored; a text
/// that is not ISO-8859-1 (callers filter what users type) stores the empty name.
void WriteChannelName(MemoryImage &image, int channel, const std::string &text);

/// A character code a user may type into a channel name: 32-122 (space to "z").
constexpr bool IsChannelNameCode(unsigned code) { return code >= 32 && code <= 122; }
/// True when `text` is a name a user may enter: at most 7 characters, each with a code 32-122.
bool IsValidChannelName(const std::string &text);

/// Decodes UTF-8 into ISO-8859-1 code points; false when a character lies outside U+0000-U+00FF
/// or the text is not valid UTF-8.
bool Utf8ToLatin1(const std::string &text, std::string *latin1);
/// Encodes ISO-8859-1 bytes as UTF-8.
std::string Latin1ToUtf8(const std::string &latin1);

} // namespace quillon
