#pragma once

#include "model/fieldvalue.h"
#include "text/textids.h"

namespace quillon::layout {

/// The radio-wide function settings, 0x830-0x836, and the power-on message, 0x840-0x846. Lists
/// store the index of the chosen item. Bits without a field (0x830 bits 0, 1, 3-5; 0x832 bits 6,
/// 7; 0x833 bits 0-5) are never written.
namespace FunctionSettings {
constexpr Field kScanMode = Bits(0x830, 6, 2);          ///< 0 time, 1 carrier, 2 seek
constexpr Field kRelayTransfer = Bit(0x830, 2);         ///< 1 = on
constexpr Field kBatterySave = Bit(0x831, 0);           ///< 1 = on
constexpr Field kBeepTone = Bit(0x831, 1);              ///< 1 = on
constexpr Field kChord = Bit(0x831, 2);                 ///< 1 = on
constexpr Field kChannelDisplay = Bit(0x831, 3);        ///< 0 frequency, 1 name
constexpr Field kManual = Bit(0x831, 4);                ///< 1 = manual mode (also the Settings menu's Manual)
constexpr Field kTotPenalty = Bit(0x831, 5);            ///< 1 = on
constexpr Field kLamp = Bits(0x831, 6, 2);              ///< 0 off, 1 on, 2 auto
constexpr Field kInhibitReceiver = Bit(0x832, 0);       ///< 1 = receiver off while the radio works
constexpr Field kRogerTone = Bit(0x832, 1);             ///< 1 = on
constexpr Field kAni = Bit(0x832, 2);                   ///< PTT ID: 1 = ANI on
constexpr Field kCancelCodeSquelch = Bit(0x832, 3);     ///< 1 = cancel code squelch when PTT is pressed
constexpr Field kPttIdType = Bit(0x832, 4);             ///< PTT ID: 0 MSK, 1 DTMF
constexpr Field kDtmfSideTone = Bit(0x832, 5);          ///< 1 = on; never shown, written back as read
constexpr Field kMessageMode = Bits(0x833, 6, 2);       ///< power-on display: 0 off, 1 DC, 2 message
constexpr Field kSquelch = Byte(0x834);                 ///< squelch level 0-9
constexpr Field kTimeOut = Byte(0x835);                 ///< 0 off, n: n x 30 s (1-9)
constexpr Field kVoxGain = Bits(0x836, 0, 4);           ///< VOX gain level index 0-7 (levels 1-8)
constexpr Field kVoxDelay = Bits(0x836, 4, 4);          ///< VOX delay index 0-3 (1-4 s)
constexpr Field kPowerOnMessage = Bytes(0x840, 7);      ///< single-byte text, upper case, 0xFF after it

constexpr int kMessageModeText = 2; ///< `kMessageMode` value that shows the power-on message

// What the settings' bits mean, as the window's lists show them.
constexpr ListEntry kScanModeEntries[] = {{text::Time}, {text::Carrier}, {text::Seek}};
constexpr ListEntry kChannelDisplayEntries[] = {{text::Frequency}, {text::Name}};
constexpr ListEntry kLampEntries[] = {{text::Off}, {text::On}, {text::Auto}};
constexpr ListEntry kPttIdTypeEntries[] = {{0, "MSK"}, {0, "DTMF"}};
constexpr ListEntry kMessageModeEntries[] = {{text::Off}, {text::Dc}, {text::Msg}};
constexpr ValueType kScanModeValue = List(kScanModeEntries);             ///< 3 reads as Time
constexpr ValueType kSwitchValue = OnOff();                              ///< the one-bit switches
constexpr ValueType kChannelDisplayValue = List(kChannelDisplayEntries);
constexpr ValueType kLampValue = List(kLampEntries);                     ///< 3 reads as Off
constexpr ValueType kPttIdTypeValue = List(kPttIdTypeEntries);
constexpr ValueType kMessageModeValue = List(kMessageModeEntries);       ///< 3 reads as Off
constexpr ValueType kSquelchValue = Number(Unit::None, 1, 0, 0, 9, 5);   ///< 0-9; 10 or more reads as 5
/// Off, then 30-270 s in steps of 30; 10 or more reads as Off.
constexpr ValueType kTimeOutValue =
    Number(Unit::Seconds, 30, 0, 0, 9, 0).zeroAs(text::Off).listedWith(text::TimeOutSeconds);
constexpr ValueType kVoxGainValue = Number(Unit::None, 1, 1, 0, 7, 5);   ///< levels 1-8; 8 or more reads as 6
/// 1-4 s; 0 and 4 or more read as 2 s, so the list's 1 s comes back as 2 s.
constexpr ValueType kVoxDelayValue = Number(Unit::Seconds, 1, 1, 1, 3, 1).listedWith(text::Seconds);

constexpr NamedField kFields[] = {
    {"scan mode", {kScanMode}, kScanModeValue},
    {"relay transfer", {kRelayTransfer}, kSwitchValue},
    {"battery save", {kBatterySave}, kSwitchValue},
    {"beep tone", {kBeepTone}, kSwitchValue},
    {"chord", {kChord}, kSwitchValue},
    {"channel display", {kChannelDisplay}, kChannelDisplayValue},
    {"manual", {kManual}, kSwitchValue},
    {"TOT penalty", {kTotPenalty}, kSwitchValue},
    {"lamp", {kLamp}, kLampValue},
    {"inhibit receiver", {kInhibitReceiver}, kSwitchValue},
    {"roger tone", {kRogerTone}, kSwitchValue},
    {"PTT ID ANI", {kAni}, kSwitchValue},
    {"cancel code squelch on PTT", {kCancelCodeSquelch}, kSwitchValue},
    {"PTT ID type", {kPttIdType}, kPttIdTypeValue},
    {"DTMF side tone", {kDtmfSideTone}, kSwitchValue},
    {"power-on message mode", {kMessageMode}, kMessageModeValue},
    {"squelch level", {kSquelch}, kSquelchValue},
    {"time-out timer", {kTimeOut}, kTimeOutValue},
    {"VOX gain level", {kVoxGain}, kVoxGainValue},
    {"VOX delay time", {kVoxDelay}, kVoxDelayValue},
};
constexpr NamedField kMessageFields[] = {{"power-on message", {kPowerOnMessage}, Text(TextEnd::AtFirstPad)}};
} // namespace FunctionSettings

/// The broadcast FM receiver: the current preset at 0x839 and 25 presets at 0x850-0x8B3.
namespace BroadcastPresets {
constexpr int kCount = 25;
constexpr Field kCurrent = Byte(0x839);                          ///< current preset, 0-24 for CH1-CH25
constexpr FieldTable kPresets = {Bytes(0x850, 4), kCount, 4};    ///< 8 BCD digits in 10 Hz units; FF FF FF FF empty

/// CH1-CH25; anything above reads as CH1.
constexpr ValueType kCurrentValue = Number(Unit::None, 1, 1, 0, kCount - 1, 0).prefixed(text::Ch);
/// MHz with five decimals; a typed frequency is brought into 70-107.975 MHz on the 5 kHz raster.
constexpr ValueType kPresetValue = Frequency(7000000, 10797500, 500);

constexpr NamedField kCurrentFields[] = {{"current broadcast-radio preset", {kCurrent}, kCurrentValue}};
constexpr NamedField kFields[] = {{"broadcast-radio preset", kPresets, kPresetValue, 1}};
} // namespace BroadcastPresets

} // namespace quillon::layout
