// Values with units beside the layouts' fields: every stored form of every setting reads as a
// value and writes back to the same bits (or to its fallback), texts in units and both
// languages, the window's list items, and the function settings as printed.

#include <gtest/gtest.h>

#include "model/bandtable.h"
#include "model/defaultimage.h"
#include "model/memorylayout.h"
#include "model/servicelayout.h"
#include "model/settingslayout.h"
#include "model/settingtexts.h"
#include "model/signallinglayout.h"
#include "text/stringtable.h"
#include "testutil.h"

namespace quillon {
namespace {

using layout::DescribedField;
using layout::ReadValue;
using layout::Value;
using layout::ValueKind;
using layout::ValueText;
using layout::WriteValue;
using test::get;
using test::put;

/// An image whose every byte differs from its neighbours, so that a write that strays shows.
MemoryImage patterned()
{
    // Adjacent bytes differ by 37 mod 256, and because 37 is odd all 256 values occur once in any
    // 256 consecutive bytes, so a stray write to any nearby byte shows.
    MemoryImage image;
    for (int a = 0; a < MemoryImage::kSize; ++a)
        image.setByte(a, static_cast<std::uint8_t>(a * 37 + 11));
    return image;
}

TEST(FieldValue, EveryStoredFormOfAOneByteSettingRoundTripsOrWritesItsFallback)
{
    int checked = 0;
    // Only List and Number settings are covered; each must be a single byte, and every value its
    // width allows is tried.
    for (const auto &region : layout::LayoutRegions()) {
        for (const DescribedField &f : region.fields) {
            if (f.value.kind != ValueKind::List && f.value.kind != ValueKind::Number)
                continue;
            ASSERT_EQ(f.field.size, 1) << f.name;
            for (unsigned stored = 0; stored < (1u << f.field.width); ++stored) {
                // A fresh patterned image each time keeps one stored value's write from hiding the
                // effect of the next.
                MemoryImage image = patterned();
                f.field.set(image, stored);
                const Value value = ReadValue(image, f.field, f.value);
                MemoryImage written = image;
                WriteValue(written, f.field, f.value, value);
                // Three outcomes are possible. A stored value inside a step is written back as its
                // step's stored form. A value in range is written back unchanged, with no other
                // bit altered. A value out of range reads as the fallback and is written as the
                // fallback.
                if (!value.fallback && stored % static_cast<unsigned>(f.value.storedStep) != 0) {
                    // Inside a step (the digit delay's 1-4 past a multiple of 5): the step's own
                    // stored form is written.
                    EXPECT_EQ(f.field.get(written), stored - stored % static_cast<unsigned>(f.value.storedStep)) << f.name;
                    // Reading the stepped form again must give the same value, so the value
                    // survives a second round trip.
                    EXPECT_EQ(ReadValue(written, f.field, f.value), value) << f.name;
                } else if (!value.fallback) {
                    EXPECT_EQ(f.field.get(written), stored) << f.name;
                    EXPECT_TRUE(written.bytes() == image.bytes()) << f.name << ": a bit outside the field changed";
                } else {
                    // The fallback is written, as the window saves it, and reads as itself.
                    EXPECT_EQ(f.field.get(written), static_cast<unsigned>(f.value.fallback)) << f.name << " " << stored;
                    EXPECT_FALSE(ReadValue(written, f.field, f.value).fallback) << f.name;
                    EXPECT_EQ(ReadValue(written, f.field, f.value).number, value.number) << f.name;
                    // Putting the stored value back must give the original image exactly, which
                    // proves that the write changed only the field's bits.
                    MemoryImage others = written;
                    f.field.set(others, stored);
                    EXPECT_TRUE(others.bytes() == image.bytes()) << f.name << ": a bit outside the field changed";
                }
                ++checked;
            }
        }
    }
    // The total guards against the loops silently covering too few fields.
    EXPECT_GT(checked, 1000);
}

TEST(FieldValue, MultiByteValuesReadAndWriteTheirBytes)
{
    namespace bp = layout::BroadcastPresets;
    namespace tt = layout::TwoTone;
    namespace gn = layout::Gains;
    namespace bl = layout::BandLimits;
    // Each case stores bytes and reads them. It then checks the English text, and what writing
    // that value back gives, which can differ from what was stored: an unset tone is written as FF
    // FF, a dropped tenths digit comes back as 00, and a fine value's high byte is limited.
    struct Case {
        const char *what;
        layout::Field field;
        layout::ValueType type;
        const char *stored;
        const char *text;    // English, with the unit
        const char *written; // what writing the value read gives
    };
    const Case cases[] = {
        {"preset", bp::kPresets[0], bp::kPresetValue, "08 85 00 00", "88.50000 MHz", "08 85 00 00"},
        {"highest preset", bp::kPresets[24], bp::kPresetValue, "10 79 75 00", "107.97500 MHz", "10 79 75 00"},
        {"empty preset", bp::kPresets[1], bp::kPresetValue, "FF FF FF FF", "", "FF FF FF FF"},
        {"digits end at a nibble above 9", bp::kPresets[2], bp::kPresetValue, "9A 00 00 00", "0.00009 MHz",
         "00 00 00 09"},
        {"tone", tt::kTones[0], tt::kToneValue, "0C 91", "321.7 Hz", "0C 91"},
        {"highest set tone", tt::kFirstTone[3], tt::kToneValue, "7D 00", "3200.0 Hz", "7D 00"},
        {"tone not set", tt::kTones[1], tt::kToneValue, "7E 00", "", "FF FF"},
        {"band limit", bl::kLow[0], bl::kLimitValue, "13 60", "136 MHz", "13 60"},
        {"tenths digit dropped", bl::kHigh[3], bl::kLimitValue, "52 05", "520 MHz", "52 00"},
        {"erased band limit", bl::kHigh[0], bl::kLimitValue, "FF FF", "0 MHz", "00 00"},
        {"fine value", gn::kFine[0], gn::kFineValue, "3F FF", "16383", "3F FF"},
        {"fine high byte past 63", gn::kFine[1], gn::kFineValue, "40 05", "16133", "3F 05"},
        {"tone TX level past 7", gn::kFine[gn::kToneTxLevel], gn::kToneTxLevelValue, "FF FF", "2047", "07 FF"},
    };
    for (const Case &c : cases) {
        MemoryImage image = patterned();
        // The field's bytes are written over the pattern so that the neighbouring bytes keep their
        // pattern.
        put(image, c.field.address, c.stored);
        const Value value = ReadValue(image, c.field, c.type);
        EXPECT_EQ(ValueText(c.type, value, kEnglish), c.text) << c.what;
        MemoryImage written = patterned();
        WriteValue(written, c.field, c.type, value);
        EXPECT_EQ(get(written, c.field.address, c.field.size), c.written) << c.what;
        // Copying the pattern back over the field lets the whole image be compared, so any write
        // outside the field fails the test.
        put(written, c.field.address, get(patterned(), c.field.address, c.field.size));
        EXPECT_TRUE(written.bytes() == patterned().bytes()) << c.what << ": a byte outside the field changed";
    }
}

TEST(FieldValue, TextsInUnitsWithTheFallbackAndBothLanguages)
{
    namespace fs = layout::FunctionSettings;
    namespace cs = layout::CommonSignalling;
    namespace ft = layout::FiveTone;
    struct Case {
        layout::Field field;
        layout::ValueType type;
        unsigned stored;
        int language;
        const char *text;
    };
    // Each row reads one stored byte as text in one language. Out-of-range stored values give the
    // setting's fallback text: stored 10 for squelch reads as 5, and 95 for the digit delay reads
    // as 400 ms.
    const Case cases[] = {
        {fs::kVoxDelay, fs::kVoxDelayValue, 0, kEnglish, "2 s"}, // 0 reads as 2 s
        {fs::kVoxDelay, fs::kVoxDelayValue, 1, kEnglish, "2 s"},
        {fs::kVoxDelay, fs::kVoxDelayValue, 3, kEnglish, "4 s"},
        {fs::kVoxDelay, fs::kVoxDelayValue, 4, kEnglish, "2 s"},
        {fs::kTimeOut, fs::kTimeOutValue, 0, kEnglish, "Off"},
        {fs::kTimeOut, fs::kTimeOutValue, 0, kChinese, "关"},
        {fs::kTimeOut, fs::kTimeOutValue, 9, kEnglish, "270 s"},
        {fs::kTimeOut, fs::kTimeOutValue, 10, kEnglish, "Off"},
        {fs::kSquelch, fs::kSquelchValue, 9, kEnglish, "9"},
        {fs::kSquelch, fs::kSquelchValue, 10, kEnglish, "5"},
        {fs::kVoxGain, fs::kVoxGainValue, 0, kEnglish, "1"},
        {fs::kVoxGain, fs::kVoxGainValue, 8, kEnglish, "6"},
        {fs::kScanMode, fs::kScanModeValue, 3, kEnglish, "Time"},
        {fs::kLamp, fs::kLampValue, 2, kEnglish, "Auto"},
        {fs::kBatterySave, fs::kSwitchValue, 1, kChinese, "开"},
        {fs::kPttIdType, fs::kPttIdTypeValue, 1, kChinese, "DTMF"},
        {cs::kDigitDelay, cs::kDigitDelayValue, 0, kEnglish, "100 ms"},
        {cs::kDigitDelay, cs::kDigitDelayValue, 7, kEnglish, "150 ms"}, // stored in steps of 5
        {cs::kDigitDelay, cs::kDigitDelayValue, 94, kEnglish, "1000 ms"},
        {cs::kDigitDelay, cs::kDigitDelayValue, 95, kEnglish, "400 ms"},
        {cs::kAutoResetTimer, cs::kAutoResetValue, 0, kEnglish, "Off"},
        {cs::kAutoResetTimer, cs::kAutoResetValue, 15, kEnglish, "15 s"},
        {cs::kAutoResetTimer, cs::kAutoResetValue, 16, kEnglish, "10 s"},
        {layout::Dtmf::kTimes[2], layout::Dtmf::kTimeValue, 5, kEnglish, "100 ms"},
        {layout::Dtmf::kTimes[2], layout::Dtmf::kTimeValue, 16, kEnglish, "50 ms"},
        {layout::TwoTone::kLists[1], layout::TwoTone::kListValues[1], 1, kEnglish, "ATone"},
        {layout::TwoTone::kLists[0], layout::TwoTone::kListValues[0], 6, kEnglish, "A-B"},
        {layout::TwoTone::kGap[0], layout::TwoTone::kGapValue, 255, kEnglish, "255 ms"},
        {ft::kRespondWait, ft::kRespondWaitValue, 7, kEnglish, "10 s"},
        {ft::kStandard, ft::kStandardValue, 7, kEnglish, "ZVEI2"},
        {layout::BroadcastPresets::kCurrent, layout::BroadcastPresets::kCurrentValue, 200, kEnglish, "CH1"},
        {layout::BroadcastPresets::kCurrent, layout::BroadcastPresets::kCurrentValue, 24, kEnglish, "CH25"},
        {layout::Gains::kAudioOutput[0], layout::Gains::kOutputValue, 6, kEnglish, "-3.2db"},
        {layout::Gains::kAudioOutput[0], layout::Gains::kOutputValue, 8, kEnglish, "Mute"},
        {layout::Gains::kMicInput[2], layout::Gains::kInputValue, 7, kEnglish, "22.4db"},
    };
    for (const Case &c : cases) {
        MemoryImage image;
        // A fresh, default-constructed image is used, since only the field's own byte matters
        // here.
        c.field.set(image, c.stored);
        // On failure the stored byte is printed, to show which value gave the wrong text.
        EXPECT_EQ(ValueText(c.type, ReadValue(image, c.field, c.type), c.language), c.text)
            << get(image, c.field.address, 1);
    }
}

TEST(FieldValue, WindowListsAndTypedNumbers)
{
    namespace fs = layout::FunctionSettings;
    using Items = std::vector<std::string>;
    // The list items are the window's fixed strings, which differ from the value texts: "30sec"
    // rather than "30 s".
    EXPECT_EQ(layout::ListItems(fs::kTimeOutValue, kEnglish),
              (Items{"Off", "30sec", "60sec", "90sec", "120sec", "150sec", "180sec", "210sec", "240sec", "270sec"}));
    EXPECT_EQ(layout::ListItems(fs::kVoxDelayValue, kEnglish), (Items{"1sec", "2sec", "3sec", "4sec"}));
    EXPECT_EQ(layout::ListItems(layout::FiveTone::kRespondWaitValue, kEnglish),
              (Items{"5sec", "10sec", "15sec", "20sec"}));
    EXPECT_EQ(layout::ListItems(fs::kLampValue, kChinese), (Items{"关", "开", "自动"}));
    EXPECT_EQ(layout::ListItems(fs::kVoxGainValue, kEnglish).back(), "8");
    EXPECT_EQ(layout::ListItems(layout::BroadcastPresets::kCurrentValue, kEnglish).back(), "CH25");
    // The analogue gains: fixed texts, the same in both languages.
    for (int language : {kEnglish, kChinese}) {
        EXPECT_EQ(layout::ListItems(layout::Gains::kInputValue, language),
                  (Items{"0db", "3.2db", "6.4db", "9.6db", "12.8db", "16.0db", "19.2db", "22.4db"}));
        EXPECT_EQ(layout::ListItems(layout::Gains::kOutputValue, language),
                  (Items{"Mute", "-19.2db", "-16.0db", "-12.8db", "-9.6db", "-6.4db", "-3.2db", "0db"}));
    }

    // Typed counts are clamped into the range and brought down to a step.
    const struct {
        layout::ValueType type;
        long long typed;
        long long valid;
    } numbers[] = {
        {layout::Dtmf::kTimeValue, 47, 50},
        {layout::Dtmf::kTimeValue, 199, 190},
        {layout::Dtmf::kTimeValue, 250, 200},
        {layout::CommonSignalling::kDigitDelayValue, 99, 100},
        {layout::CommonSignalling::kDigitDelayValue, 777, 750},
        {layout::CommonSignalling::kDigitDelayValue, 5000, 1000},
    };
    for (const auto &n : numbers)
        EXPECT_EQ(layout::ValidNumber(n.type, n.typed), n.valid) << n.typed;
    // Steps wrap at the ends, or stop there.
    EXPECT_EQ(layout::SteppedNumber(layout::Dtmf::kTimeValue, 200, 1, true), 50);
    EXPECT_EQ(layout::SteppedNumber(layout::Dtmf::kTimeValue, 50, -1, true), 200);
    EXPECT_EQ(layout::SteppedNumber(layout::CommonSignalling::kDigitDelayValue, 1000, 1, false), 1000);
    // The count is first brought down to a step and then stepped: 1049 becomes 1000 and wraps to
    // 100, and 377 becomes 350 and steps to 400.
    EXPECT_EQ(layout::SteppedNumber(layout::CommonSignalling::kDigitDelayValue, 1049, 1, true), 100);
    EXPECT_EQ(layout::SteppedNumber(layout::CommonSignalling::kDigitDelayValue, 377, 1, true), 400);
    // A valid count goes to the stored form that reads as it: 400 ms of digit delay is 30.
    EXPECT_EQ(layout::StoredOf(layout::CommonSignalling::kDigitDelayValue, 400), 30);
}

TEST(SettingTexts, FunctionSettingsOfTheDefaultImageInBothLanguages)
{
    MemoryImage image;
    LoadDefaultImage(image, BandTable());
    const auto english = FunctionSettingTexts(image, kEnglish);
    // A name that is not in the list gives "(missing)", which distinguishes an absent setting from
    // an empty value.
    auto find = [](const std::vector<SettingText> &texts, const std::string &name) {
        for (const SettingText &t : texts)
            if (t.name == name)
                return t.value;
        return std::string("(missing)");
    };
    EXPECT_EQ(english.front().name, "Squelch Level");
    EXPECT_EQ(english.front().value, "5");
    EXPECT_EQ(find(english, "Time Out Timer"), "Off");
    EXPECT_EQ(find(english, "Battery Save"), "On");
    EXPECT_EQ(find(english, "Channel Dis"), "Frequency");
    EXPECT_EQ(find(english, "VOX Gain Lever"), "4");
    EXPECT_EQ(find(english, "VOX Delay Time"), "2 s"); // the default image's delay nibble 0
    EXPECT_EQ(find(english, "PTT ID Type"), "MSK");
    // The default image holds no power-on message, so its text is empty.
    EXPECT_EQ(find(english, "PowerOn Msg"), "");
    // The printed function settings do not include Side Tone.
    EXPECT_EQ(find(english, "Side Tone"), "(missing)");

    const auto chinese = FunctionSettingTexts(image, kChinese);
    // Both languages must list the same settings in the same order, so indexing by position is
    // valid.
    ASSERT_EQ(chinese.size(), english.size());
    EXPECT_EQ(chinese[1].value, "关");

    // The FF ends the message after two stored bytes. The text comes out as UTF-8, where one of
    // those bytes takes two bytes.
    put(image, layout::FunctionSettings::kPowerOnMessage.address, "48 C9 FF");
    EXPECT_EQ(find(FunctionSettingTexts(image, kEnglish), "PowerOn Msg"), "H\xC3\x89");
}

} // namespace
} // namespace quillon
