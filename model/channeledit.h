#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/bandtable.h"
#include "model/channelrecord.h"
#include "model/document.h"
#include "model/frequencynotice.h"
#include "model/memoryimage.h"
#include "model/tones.h"

namespace quillon {

/// Columns of the channel table.
enum class Column {
    Channel = 0,
    RxFreq = 1,
    TxFreq = 2,
    Decode = 3,
    Encode = 4,
    TxPower = 5,
    ScanAdd = 6,
    WideNarrow = 7,
    Name = 8,
    Bcl = 9,
    PttId = 10,
    Vox = 11,
    Option = 12,
    Scrambler = 13,
    More = 14,
};
constexpr int kColumnCount = 15;

/// Texts of columns 1-14 of one channel (index 0 is column 1).
using ChannelTexts = std::array<std::string, kColumnCount - 1>;

/// Header text of a column in `language`.
std::string ColumnHeader(Column column, int language);

/// What a channel's row shows in `language`; reads the image only.
ChannelTexts RenderChannelTexts(const MemoryImage &image, int channel, int language);

/// Rewrites a channel to its canonical form: an empty channel (no RX frequency) becomes sixteen
/// 0xFF; a channel without TX frequency gets 0xFF in bytes 4-7, 10 and 11. Names are not touched.
void CanonicaliseChannel(MemoryImage &image, int channel);

/// `CanonicaliseChannel` for channels `first`..`last` (clamped to 1-128): the writes that come
/// with rebuilding table rows, kept apart from rendering so that rendering only reads.
void CanonicaliseChannels(MemoryImage &image, int first, int last);

/// Entries of the value list of a value column (TX Power, Scan Add, W/N, BCL, PTT ID, VOX,
/// Option, Scrambler) in `language`; empty for other columns.
std::vector<std::string> ValueListEntries(Column column, int language);

/// True for the columns edited through a value list.
bool IsValueColumn(Column column);

/// Commits the text chosen in a value list: the text, compared with the texts of `language`,
/// sets the column's bits of the channel's record; other bits stay.
void CommitValueText(MemoryImage &image, int channel, Column column, const std::string &text, int language);

/// Index of `text` among the value list entries of `column` in either language, with the
/// language it matched.
struct ValueMatch {
    int index;
    int language;
};
std::optional<ValueMatch> FindValueEntry(Column column, const std::string &text);

/// Commit of the RX Freq column. Empty text clears the channel (record and name). Otherwise the
/// text is normalised and stored; a channel that was empty is created with its defaults (TX = RX,
/// no tones, high power, wide, scan add, scrambler group 7, empty name). Returns the RX text the
/// cell shows afterwards. `notice`, when given, receives what the user is to be told (see
/// `CheckFrequencyEntry`; nothing when the text is empty).
std::string SetRxFrequency(MemoryImage &image, const BandTable &bands, int channel, const std::string &text,
                           FrequencyNotice *notice = nullptr);

/// Commit of the TX Freq column of a channel that is not empty. Empty text removes the TX
/// frequency and the encode tone. Otherwise the text is normalised and stored. Returns the TX text
/// the cell shows afterwards. Does nothing on an empty channel. `notice` as for `SetRxFrequency`.
std::string SetTxFrequency(MemoryImage &image, const BandTable &bands, int channel, const std::string &text,
                           FrequencyNotice *notice = nullptr);

/// The commits of the frequency columns as the table and the single-channel panel make them:
/// inside `group`, whose document tells the user (through its notice listeners) when the typed
/// text was moved onto a band or a TX frequency lies where the radio only receives.
std::string SetRxFrequency(Document::EditGroup &group, int channel, const std::string &text);
std::string SetTxFrequency(Document::EditGroup &group, int channel, const std::string &text);

/// How many channels differ between two images: channels whose 16 record bytes or 7 name bytes
/// are not the same.
int CountChangedChannels(const MemoryImage &before, const MemoryImage &after);

/// Empties a channel: record and name bytes 0xFF.
void ClearChannel(MemoryImage &image, int channel);

/// Entries of the single-channel panel's Type list in `language`: None, MSK, DTMF, 2-Tone, 5-Tone.
std::vector<std::string> SignalTypeEntries(int language);
/// Type of the list entry `index` (0-4).
SignalType SignalTypeAt(int index);
/// List index (0-4) of a stored type.
int SignalTypeIndex(SignalType type);

/// Choosing a signalling type in the single-channel panel: sets the type bits; any type but 5-Tone
/// also clears the auto response and byte 15; choosing 5-Tone starts with auto response off.
void SetSignalType(MemoryImage &image, int channel, SignalType type);

/// Choosing the 5-tone auto response; written only while the type is 5-Tone.
void SetAutoResponse(MemoryImage &image, int channel, bool on);

} // namespace quillon
