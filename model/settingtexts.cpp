/*
 * Produces the Function Setting page's caption and value texts from the image, in the page's
 * order. Each Setting row pairs a caption string id with a field and its value type. add reads the
 * field, turns it into display text in the chosen language and appends the pair. The power-on
 * message is read on its own as padded text and converted from single-byte codes to UTF-8. It sits
 * between the main settings and the VOX frame's rows.
 */
#include "model/settingtexts.h"

#include "model/paddedtext.h"
#include "model/settingslayout.h"
#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon {
namespace {

namespace fs = layout::FunctionSettings;

/// A setting of the page: caption by string id (with a fixed text before it), field and value.
struct Setting {
    // String id that StringTable looks up for the caption in the requested language.
    int captionId;
    // Text put before the looked-up caption; it is empty in every row except the PTT ID type.
    const char *captionPrefix;
    layout::Field field;
    layout::ValueType value;
};

// The page's order: the lists on the left, the check boxes among them as the radio's menu has
// them, then the VOX frame; the power-on message follows its mode.
const Setting kSettings[] = {
    {text::SquelchLevel, "", fs::kSquelch, fs::kSquelchValue},
    {text::TimeOutTimer, "", fs::kTimeOut, fs::kTimeOutValue},
    {text::ScanModes, "", fs::kScanMode, fs::kScanModeValue},
    {text::RelayTransfer, "", fs::kRelayTransfer, fs::kSwitchValue},
    {text::BatterySave, "", fs::kBatterySave, fs::kSwitchValue},
    {text::BeepTone, "", fs::kBeepTone, fs::kSwitchValue},
    {text::Chord, "", fs::kChord, fs::kSwitchValue},
    {text::ChannelDisplay, "", fs::kChannelDisplay, fs::kChannelDisplayValue},
    {text::Manual, "", fs::kManual, fs::kSwitchValue},
    {text::TotPenalty, "", fs::kTotPenalty, fs::kSwitchValue},
    {text::Lamp, "", fs::kLamp, fs::kLampValue},
    {text::InhibitReceiver, "", fs::kInhibitReceiver, fs::kSwitchValue},
    {text::RogerTime, "", fs::kRogerTone, fs::kSwitchValue},
    {text::CancelCodeSquelchOnPtt, "", fs::kCancelCodeSquelch, fs::kSwitchValue},
    {text::MessageMode, "", fs::kMessageMode, fs::kMessageModeValue},
};
// Rows appended after the power-on message. The PTT ID type reuses the general Type caption with a
// prefix.
const Setting kVoxSettings[] = {
    {text::VoxGain, "", fs::kVoxGain, fs::kVoxGainValue},
    {text::VoxDelayTime, "", fs::kVoxDelay, fs::kVoxDelayValue},
    {text::Type, "PTT ID ", fs::kPttIdType, fs::kPttIdTypeValue},
    {text::Ani, "", fs::kAni, fs::kSwitchValue},
};

std::string latin1ToUtf8(const std::string &codes)
{
    std::string text;
    for (char c : codes) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            text += c;
        } else {
            // A code 0x80-0xFF becomes two UTF-8 bytes. For 0xE9, 0xC0|(0xE9>>6) = 0xC3 and
            // 0x80|(0xE9&0x3F) = 0xA9. Codes below 0x80 are copied unchanged.
            text += static_cast<char>(0xC0 | code >> 6);
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

void add(std::vector<SettingText> &out, const Setting &setting, const MemoryImage &image, int language)
{
    // The value text goes through ReadValue and then ValueText, so a stored value out of range
    // shows as its ValueType reads it.
    out.push_back({setting.captionPrefix + StringTable::instance().text(setting.captionId, language),
                   layout::ValueText(setting.value, layout::ReadValue(image, setting.field, setting.value), language)});
}

} // namespace

std::vector<SettingText> FunctionSettingTexts(const MemoryImage &image, int language)
{
    std::vector<SettingText> out;
    for (const Setting &setting : kSettings)
        add(out, setting, image, language);
    // This entry follows the message mode row appended by the loop. AtFirstPad makes the text end
    // at the first 0xFF.
    out.push_back({StringTable::instance().text(text::PowerOnMessage, language),
                   latin1ToUtf8(ReadPaddedText(image, fs::kPowerOnMessage, TextEnd::AtFirstPad))});
    for (const Setting &setting : kVoxSettings)
        add(out, setting, image, language);
    return out;
}

} // namespace quillon
