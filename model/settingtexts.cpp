#include "model/settingtexts.h"

#include "model/paddedtext.h"
#include "model/settingslayout.h"
#include "text/stringtable.h"

namespace quillon {
namespace {

namespace fs = layout::FunctionSettings;

/// A setting of the page: caption by string id (with a fixed text before it), field and value.
struct Setting {
    int captionId;
    const char *captionPrefix;
    layout::Field field;
    layout::ValueType value;
};

// The page's order: the lists on the left, the check boxes among them as the radio's menu has
// them, then the VOX frame; the power-on message follows its mode.
const Setting kSettings[] = {
    {1408, "", fs::kSquelch, fs::kSquelchValue},
    {1404, "", fs::kTimeOut, fs::kTimeOutValue},
    {1430, "", fs::kScanMode, fs::kScanModeValue},
    {1701, "", fs::kRelayTransfer, fs::kSwitchValue},
    {1415, "", fs::kBatterySave, fs::kSwitchValue},
    {1414, "", fs::kBeepTone, fs::kSwitchValue},
    {1473, "", fs::kChord, fs::kSwitchValue},
    {1440, "", fs::kChannelDisplay, fs::kChannelDisplayValue},
    {1647, "", fs::kManual, fs::kSwitchValue},
    {1726, "", fs::kTotPenalty, fs::kSwitchValue},
    {1435, "", fs::kLamp, fs::kLampValue},
    {1437, "", fs::kInhibitReceiver, fs::kSwitchValue},
    {1434, "", fs::kRogerTone, fs::kSwitchValue},
    {1472, "", fs::kCancelCodeSquelch, fs::kSwitchValue},
    {1436, "", fs::kMessageMode, fs::kMessageModeValue},
};
const Setting kVoxSettings[] = {
    {1431, "", fs::kVoxGain, fs::kVoxGainValue},
    {1432, "", fs::kVoxDelay, fs::kVoxDelayValue},
    {1664, "PTT ID ", fs::kPttIdType, fs::kPttIdTypeValue},
    {1419, "", fs::kAni, fs::kSwitchValue},
};
constexpr int kPowerOnMessageCaption = 1439;

std::string latin1ToUtf8(const std::string &codes)
{
    std::string text;
    for (char c : codes) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | code >> 6);
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

void add(std::vector<SettingText> &out, const Setting &setting, const MemoryImage &image, int language)
{
    out.push_back({setting.captionPrefix + StringTable::instance().text(setting.captionId, language),
                   layout::ValueText(setting.value, layout::ReadValue(image, setting.field, setting.value), language)});
}

} // namespace

std::vector<SettingText> FunctionSettingTexts(const MemoryImage &image, int language)
{
    std::vector<SettingText> out;
    for (const Setting &setting : kSettings)
        add(out, setting, image, language);
    out.push_back({StringTable::instance().text(kPowerOnMessageCaption, language),
                   latin1ToUtf8(ReadPaddedText(image, fs::kPowerOnMessage, TextEnd::AtFirstPad))});
    for (const Setting &setting : kVoxSettings)
        add(out, setting, image, language);
    return out;
}

} // namespace quillon
