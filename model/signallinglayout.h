#pragma once

#include "model/fieldvalue.h"
#include "text/textids.h"

namespace quillon::layout {

/// Settings shared by the signalling systems: 0xD20 and 0xD24.
namespace CommonSignalling {
constexpr Field kAutoResetTimer = Byte(0xD20);  ///< 0 off, 1-15 seconds
constexpr Field kDigitDelay = Byte(0xD24);      ///< (ms - 100) / 10 in steps of 5: 100 ms is 0, 1000 ms is 90

/// Off, then 1-15 s; more than 15 reads as 10 s.
constexpr ValueType kAutoResetValue = Number(Unit::Seconds, 1, 0, 0, 15, 10).zeroAs(text::Off);
/// 100-1000 ms in steps of 50, stored in steps of 5; a step above 18 (1000 ms) reads as 400 ms.
constexpr ValueType kDigitDelayValue = Number(Unit::Milliseconds, 50, 100, 0, 94, 30, 5);

constexpr NamedField kFields[] = {
    {"auto reset timer", {kAutoResetTimer}, kAutoResetValue},
    {"digit delay", {kDigitDelay}, kDigitDelayValue},
};
} // namespace CommonSignalling

/// DTMF: the three timings at 0xD21-0xD23 and ten codes at 0xDB0-0xE4F. A code is one DTMF
/// digit byte per symbol (0x00-0x0D "0"-"D", 0x0E "*", 0x0F "#"), 0xFF after the symbols.
namespace Dtmf {
constexpr int kCodeCount = 10;
constexpr int kCodeLength = 16;
constexpr FieldTable kTimes = {Byte(0xD21), 3, 1};                          ///< digit, inter-digit, first digit time: (ms - 50) / 10, 0-15
constexpr int kFirstDigitTime = 2;                                           ///< entry of `kTimes` that the page shows
constexpr FieldTable kCodes = {Bytes(0xDB0, kCodeLength), kCodeCount, 16};  ///< fast call list codes 0-9

/// 50-200 ms in steps of 10; a byte above 15 reads as 50 ms.
constexpr ValueType kTimeValue = Number(Unit::Milliseconds, 10, 50, 0, 15, 0);

constexpr NamedField kTimeFields[] = {
    {"DTMF digit time", {kTimes[0]}, kTimeValue},
    {"DTMF inter-digit time", {kTimes[1]}, kTimeValue},
    {"DTMF first digit time", {kTimes[2]}, kTimeValue},
};
constexpr NamedField kFields[] = {{"DTMF code", kCodes}};
} // namespace Dtmf

/// 2-tone: the decoder's tones and lists at 0xC40-0xC48 and the call list at 0xC50-0xC81. A tone
/// is 16 bits in 0.1 Hz, high byte first; a high byte above 125 means not set (`kToneValue`).
namespace TwoTone {
constexpr int kEntryCount = 10;
constexpr int kEntrySize = 5;
constexpr FieldTable kTones = {Bytes(0xC40, 2), 3, 2};                         ///< tones A, B, C
constexpr FieldTable kLists = {Byte(0xC46), 3, 1};                             ///< call format 0-5, group call 0-3, alert / transpond 0-2
constexpr FieldTable kFirstTone = {Bytes(0xC50, 2), kEntryCount, kEntrySize};  ///< call entry n: first tone, FF FF empty
constexpr FieldTable kSecondTone = {Bytes(0xC52, 2), kEntryCount, kEntrySize}; ///< call entry n: second tone, FF FF empty
constexpr FieldTable kGap = {Byte(0xC54), kEntryCount, kEntrySize};            ///< call entry n: gap time 0-255 ms

/// 288.5-3000 Hz as typed entries are brought into.
constexpr ValueType kToneValue = Tone(2885, 30000);
constexpr ListEntry kCallFormatEntries[] = {{0, "A-B"}, {0, "C-B"}, {0, "C-A"}, {0, "B-C"}, {0, "B-A"}, {0, "A-C"}};
constexpr ListEntry kGroupCallEntries[] = {{text::None}, {text::Tone, "A"}, {text::Tone, "B"}, {text::Tone, "C"}};
constexpr ListEntry kAlertEntries[] = {{text::None}, {text::Alert}, {text::Transpond}};
/// The decoder's lists; a byte past a list reads as its first item.
constexpr ValueType kListValues[] = {List(kCallFormatEntries), List(kGroupCallEntries), List(kAlertEntries)};
constexpr ValueType kGapValue = Number(Unit::Milliseconds, 1, 0, 0, 255, 0); ///< 0-255 ms

constexpr NamedField kSettingFields[] = {
    {"2-tone tone A", {kTones[0]}, kToneValue},
    {"2-tone tone B", {kTones[1]}, kToneValue},
    {"2-tone tone C", {kTones[2]}, kToneValue},
    {"2-tone decoder call format", {kLists[0]}, kListValues[0]},
    {"2-tone group call", {kLists[1]}, kListValues[1]},
    {"2-tone alert tone / transpond", {kLists[2]}, kListValues[2]},
};
constexpr NamedField kCallFields[] = {
    {"2-tone call first tone", kFirstTone, kToneValue},
    {"2-tone call second tone", kSecondTone, kToneValue},
    {"2-tone call gap", kGap, kGapValue},
};
} // namespace TwoTone

/// 5-tone: standard, the radio's own ID, respond waiting time and fix digit at 0xD25-0xD2C.
namespace FiveTone {
constexpr int kIidLength = 5;
constexpr std::uint8_t kIidFiller = 0x0B;        ///< stored past the end of a short ID
constexpr int kHighestIidDigit = 0x0D;
constexpr Field kStandard = Byte(0xD25);         ///< 0-7: CCIR1, CCIR2, CCITT, EEA, EIA, NATEL, ZVEI1, ZVEI2
constexpr Field kIid = Bytes(0xD26, kIidLength); ///< one digit 0x00-0x0D per byte
constexpr Field kRespondWait = Byte(0xD2B);      ///< 0-3: 5, 10, 15, 20 s
constexpr Field kFixDigit = Byte(0xD2C);         ///< 0-4

constexpr ListEntry kStandardEntries[] = {{0, "CCIR1"}, {0, "CCIR2"}, {0, "CCITT"}, {0, "EEA"},
                                          {0, "EIA"},   {0, "NATEL"}, {0, "ZVEI1"}, {0, "ZVEI2"}};
constexpr ValueType kStandardValue = List(kStandardEntries); ///< 8 or more reads as CCIR1
/// 5-20 s in steps of 5; 4 or more reads as 10 s.
constexpr ValueType kRespondWaitValue = Number(Unit::Seconds, 5, 5, 0, 3, 1).listedWith(text::Seconds);
constexpr ValueType kFixDigitValue = Number(Unit::None, 1, 0, 0, 4, 0); ///< 0-4; 5 or more reads as 0

constexpr NamedField kFields[] = {
    {"5-tone standard", {kStandard}, kStandardValue},
    {"5-tone ID", {kIid}},
    {"5-tone respond waiting time", {kRespondWait}, kRespondWaitValue},
    {"5-tone fix digit", {kFixDigit}, kFixDigitValue},
};
} // namespace FiveTone

/// MSK: the radio's ID at 0xD30-0xD33 and ten call codes at 0xD38-0xD5F; one hexadecimal digit
/// per byte, 0xFF for an empty position. 0xD34-0xD37 are not used.
namespace Msk {
constexpr int kCodeLength = 4;
constexpr int kCodeCount = 10;
constexpr Field kId = Bytes(0xD30, kCodeLength);                                  ///< own ID code
constexpr FieldTable kCallList = {Bytes(0xD38, kCodeLength), kCodeCount, kCodeLength}; ///< call list codes 0-9

constexpr NamedField kFields[] = {
    {"MSK ID", {kId}},
    {"MSK call code", kCallList},
};
} // namespace Msk

/// PTT ID codes at 0xD90-0xDAD; type and ANI are `FunctionSettings::kPttIdType` and `kAni`.
namespace PttId {
constexpr int kDtmfLength = 7;
constexpr int kMskBotLength = 4;
constexpr int kMskEotLength = 6;
constexpr Field kDtmfBot = Bytes(0xD90, kDtmfLength);     ///< DTMF digit bytes, 0xFF after them
constexpr Field kDtmfEot = Bytes(0xD98, kDtmfLength);     ///< DTMF digit bytes, 0xFF after them
constexpr Field kMskBot = Bytes(0xDA0, kMskBotLength);    ///< decimal digits 0-9, one per byte, 0xFF after them
constexpr Field kMskEot = Bytes(0xDA8, kMskEotLength);    ///< single-byte text, 0xFF after it

constexpr NamedField kFields[] = {
    {"PTT ID DTMF BOT", {kDtmfBot}},
    {"PTT ID DTMF EOT", {kDtmfEot}},
    {"PTT ID MSK BOT", {kMskBot}},
    {"PTT ID MSK EOT", {kMskEot}, Text()},
};
} // namespace PttId

/// The embedded message: 16 single-byte characters at 0xD10-0xD1F, as typed, 0xFF after them.
namespace EmbeddedMessage {
constexpr int kLength = 16;
constexpr Field kText = Bytes(0xD10, kLength);

constexpr NamedField kFields[] = {{"embedded message", {kText}, Text()}};
} // namespace EmbeddedMessage

} // namespace quillon::layout
