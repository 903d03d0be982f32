/*
 * Builds the address-sorted field lists that describe each part of memory outside the channels.
 * Describe expands every named field and gives each table entry its own numbered name. joined
 * merges two such lists. Both sort with a stable sort, so entries at one address keep their listed
 * order. LayoutRegions builds the region list once and returns that same list on every later call.
 */
#include "model/memorylayout.h"

#include <algorithm>

#include "model/servicelayout.h"
#include "model/settingslayout.h"
#include "model/signallinglayout.h"

namespace quillon::layout {
namespace {

// `a` is taken by value so it can be extended and returned. Sorting after the append interleaves
// `b`'s fields with `a`'s, which the signalling timing region needs because its common and DTMF
// timing fields share one address range.
std::vector<DescribedField> joined(std::vector<DescribedField> a, const std::vector<DescribedField> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    std::stable_sort(a.begin(), a.end(), [](const DescribedField &x, const DescribedField &y) {
        return x.field.address < y.field.address;
    });
    return a;
}

} // namespace

std::vector<DescribedField> Describe(const NamedField *fields, std::size_t count)
{
    std::vector<DescribedField> out;
    for (std::size_t i = 0; i < count; ++i) {
        const NamedField &named = fields[i];
        // A one-entry table numbered from 0 keeps the bare name. Every other table gets numbered
        // names: a 25-entry table numbered from 1 gives names ending " 1" through " 25".
        if (named.table.count == 1 && named.firstNumber == 0) {
            out.push_back({named.name, named.table.first, named.value});
            continue;
        }
        for (int n = 0; n < named.table.count; ++n)
            out.push_back({std::string(named.name) + " " + std::to_string(named.firstNumber + n), named.table[n],
                           named.value});
    }
    // The sort is stable, so fields at one address, such as bit fields of the same byte, stay in
    // the order their array lists them.
    std::stable_sort(out.begin(), out.end(), [](const DescribedField &x, const DescribedField &y) {
        return x.field.address < y.field.address;
    });
    return out;
}

const std::vector<LayoutRegion> &LayoutRegions()
{
    // The function-local static is built on the first call, and C++ makes that initialisation
    // thread-safe. Later calls return a reference to the same vector.
    static const std::vector<LayoutRegion> regions = {
        {"function settings", 0x830, 0x836, Describe(FunctionSettings::kFields)},
        {"current broadcast-radio preset", 0x839, 0x839, Describe(BroadcastPresets::kCurrentFields)},
        {"power-on message", 0x840, 0x846, Describe(FunctionSettings::kMessageFields)},
        {"broadcast-radio presets", 0x850, 0x8B3, Describe(BroadcastPresets::kFields)},
        {"2-tone settings", 0xC40, 0xC48, Describe(TwoTone::kSettingFields)},
        {"2-tone call list", 0xC50, 0xC81, Describe(TwoTone::kCallFields)},
        {"band limits", 0xD00, 0xD0F, Describe(BandLimits::kFields)},
        {"embedded message", 0xD10, 0xD1F, Describe(EmbeddedMessage::kFields)},
        {"signalling timing", 0xD20, 0xD24,
         joined(Describe(CommonSignalling::kFields), Describe(Dtmf::kTimeFields))},
        {"5-tone settings", 0xD25, 0xD2C, Describe(FiveTone::kFields)},
        {"MSK identity and call list", 0xD30, 0xD5F, Describe(Msk::kFields)},
        {"PTT ID codes", 0xD90, 0xDAD, Describe(PttId::kFields)},
        {"DTMF codes", 0xDB0, 0xE4F, Describe(Dtmf::kFields)},
        {"analogue gain settings", 0xF00, 0xF1F, Describe(Gains::kFields)},
        {"QT/DQT deviation table", 0xF20, 0xFC8, Describe(Deviation::kFields)},
        {"power and sensitivity tuning", 0xFD0, 0xFF3, Describe(Tuning::kFields)},
    };
    return regions;
}

} // namespace quillon::layout
