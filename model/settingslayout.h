#pragma once

#include "model/field.h"

namespace quillon::layout {

/// The radio-wide function settings, 0x830-0x836, and the power-on message, 0x840-0x846. Lists
/// store the index of the chosen item. Bits without a field (0x830 bits 0, 1, 3-5; 0x832 bits 6,
/// 7; 0x833 bits 0-5) are never written.
namespace FunctionSettings {
constexpr Field kScanMode = Bits(0x830, 6, 2);          ///< 0 time, 1 carrier, 2 seek
constexpr Field kRelayTransfer = Bit(0x830, 2);         ///< 1 = on
constexpr Field kSwitches = Byte(0x831);                ///< the next seven fields, written whole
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

constexpr NamedField kFields[] = {
    {"scan mode", {kScanMode}},
    {"relay transfer", {kRelayTransfer}},
    {"battery save", {kBatterySave}},
    {"beep tone", {kBeepTone}},
    {"chord", {kChord}},
    {"channel display", {kChannelDisplay}},
    {"manual", {kManual}},
    {"TOT penalty", {kTotPenalty}},
    {"lamp", {kLamp}},
    {"inhibit receiver", {kInhibitReceiver}},
    {"roger tone", {kRogerTone}},
    {"PTT ID ANI", {kAni}},
    {"cancel code squelch on PTT", {kCancelCodeSquelch}},
    {"PTT ID type", {kPttIdType}},
    {"DTMF side tone", {kDtmfSideTone}},
    {"power-on message mode", {kMessageMode}},
    {"squelch level", {kSquelch}},
    {"time-out timer", {kTimeOut}},
    {"VOX gain level", {kVoxGain}},
    {"VOX delay time", {kVoxDelay}},
};
constexpr NamedField kMessageFields[] = {{"power-on message", {kPowerOnMessage}}};
} // namespace FunctionSettings

/// The broadcast FM receiver: the current preset at 0x839 and 25 presets at 0x850-0x8B3.
namespace BroadcastPresets {
constexpr int kCount = 25;
constexpr Field kCurrent = Byte(0x839);                          ///< current preset, 0-24 for CH1-CH25
constexpr FieldTable kPresets = {Bytes(0x850, 4), kCount, 4};    ///< 8 BCD digits in 10 Hz units; FF FF FF FF empty

constexpr NamedField kCurrentFields[] = {{"current broadcast-radio preset", {kCurrent}}};
constexpr NamedField kFields[] = {{"broadcast-radio preset", kPresets, 1}};
} // namespace BroadcastPresets

} // namespace quillon::layout
