#include "model/imagediff.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "model/channeledit.h"
#include "model/channelrecord.h"
#include "model/memorylayout.h"
#include "model/paddedtext.h"
#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon {
namespace {

/// A part of the memory outside the channel records and names, by first and last address. The
/// parts with fields come from the memory layouts; the others have no fields of their own.
struct MemoryPart {
    int first;
    int last;
    const char *name;
    const layout::LayoutRegion *region = nullptr;
};

const MemoryPart kPlainParts[] = {
    {0x000, 0x00F, "row 0"},
    {0x810, 0x81F, "frequency record A"},
    {0x820, 0x82F, "frequency record B"},
    {0x837, 0x838, "default-image bytes"},
    {0x83A, 0x83A, "default-image byte"},
    {0x8B4, 0x8B7, "default-image bytes"},
    {0xE50, 0xE5F, "default-image bytes"},
    {0xFF4, 0xFF4, "default-image byte"},
};

/// The plain parts and the layouts' regions, in address order.
const std::vector<MemoryPart> &memoryParts()
{
    static const std::vector<MemoryPart> parts = [] {
        std::vector<MemoryPart> all(std::begin(kPlainParts), std::end(kPlainParts));
        for (const layout::LayoutRegion &region : layout::LayoutRegions())
            all.push_back({region.first, region.last, region.name, &region});
        std::sort(all.begin(), all.end(), [](const MemoryPart &x, const MemoryPart &y) { return x.first < y.first; });
        return all;
    }();
    return parts;
}

/// Channel fields that the table does not show: record byte, mask, name.
struct HiddenField {
    int byte;
    std::uint8_t mask;
    const char *name;
};

const HiddenField kHiddenFields[] = {
    {13, 0xF0, "signalling type (byte 13 bits 4-7)"},
    {14, 0x80, "5-tone auto response (byte 14 bit 7)"},
    {15, 0xFF, "byte 15"},
};

std::string hexBytes(const MemoryImage &image, int first, int last)
{
    std::string text;
    char byte[4];
    for (int address = first; address <= last; ++address) {
        std::snprintf(byte, sizeof byte, "%s%02X", text.empty() ? "" : " ", image.byte(address));
        text += byte;
    }
    return text;
}

std::string hexValue(std::uint8_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

bool sameBytes(const MemoryImage &a, const MemoryImage &b, int first, int count)
{
    for (int address = first; address < first + count; ++address)
        if (a.byte(address) != b.byte(address))
            return false;
    return true;
}

/// Runs of differing bytes in [first, last], each within one part named `name`.
void addByteRuns(const MemoryImage &a, const MemoryImage &b, int first, int last, int channel,
                 const std::string &name, std::vector<DiffLine> &out)
{
    int address = first;
    while (address <= last) {
        if (a.byte(address) == b.byte(address)) {
            ++address;
            continue;
        }
        int end = address;
        while (end + 1 <= last && a.byte(end + 1) != b.byte(end + 1))
            ++end;
        out.push_back({channel, name, address, end, hexBytes(a, address, end), hexBytes(b, address, end)});
        address = end + 1;
    }
}

/// The value of field `f` in images `a` and `b` as texts with their units. A stored value that
/// reads as another (a list's fallback item) adds what is stored; so do both when two stored
/// forms read as the same value and neither is a fallback.
std::pair<std::string, std::string> valueTexts(const MemoryImage &a, const MemoryImage &b,
                                               const layout::DescribedField &f, int language)
{
    const layout::Value valueA = layout::ReadValue(a, f.field, f.value);
    const layout::Value valueB = layout::ReadValue(b, f.field, f.value);
    std::string textA = layout::ValueText(f.value, valueA, language);
    std::string textB = layout::ValueText(f.value, valueB, language);
    const bool alike = textA == textB && !valueA.fallback && !valueB.fallback;
    auto withStored = [&f](const MemoryImage &image, const std::string &text) {
        const std::string stored = f.field.size == 1 ? std::to_string(f.field.get(image))
                                                     : hexBytes(image, f.field.address, f.field.last());
        return text.empty() ? "(stored " + stored + ")" : text + " (stored " + stored + ")";
    };
    if (valueA.fallback || alike)
        textA = withStored(a, textA);
    if (valueB.fallback || alike)
        textB = withStored(b, textB);
    return {textA, textB};
}

/// The texts of text field `f` in `a` and `b`, in quotes ("HELLO", "" for none). Bytes that read as
/// the same text (pads placed otherwise, bytes after the end of a text that ends at its first
/// pad) add the stored bytes.
std::pair<std::string, std::string> fieldTexts(const MemoryImage &a, const MemoryImage &b,
                                               const layout::DescribedField &f)
{
    auto quoted = [&f](const MemoryImage &image) {
        return '"' + Latin1ToUtf8(ReadPaddedText(image, f.field, f.value.textEnd)) + '"';
    };
    std::string textA = quoted(a);
    std::string textB = quoted(b);
    if (textA == textB) {
        textA += " (stored " + hexBytes(a, f.field.address, f.field.last()) + ")";
        textB += " (stored " + hexBytes(b, f.field.address, f.field.last()) + ")";
    }
    return {textA, textB};
}

bool fieldDiffers(const MemoryImage &a, const MemoryImage &b, layout::Field field)
{
    if (field.size == 1)
        return field.get(a) != field.get(b);
    return !sameBytes(a, b, field.address, field.size);
}

/// One line per field of `region` that differs: a field with a value gives its values with their
/// units, a field of plain bytes its differing bytes; bits that no field names differ under the
/// region's own name.
void diffRegion(const MemoryImage &a, const MemoryImage &b, const layout::LayoutRegion &region, int language,
                std::vector<DiffLine> &out)
{
    std::vector<DiffLine> lines;
    std::map<int, unsigned> named; // bits of each address that a field covers
    for (const layout::DescribedField &f : region.fields) {
        for (int address = f.field.address; address <= f.field.last(); ++address)
            named[address] |= f.field.mask();
        if (f.value.kind == layout::ValueKind::Raw) {
            addByteRuns(a, b, f.field.address, f.field.last(), 0, f.name, lines);
        } else if (f.value.kind == layout::ValueKind::Text) {
            if (fieldDiffers(a, b, f.field)) {
                auto [textA, textB] = fieldTexts(a, b, f);
                lines.push_back({0, f.name, f.field.address, f.field.last(), std::move(textA), std::move(textB)});
            }
        } else if (fieldDiffers(a, b, f.field)) {
            auto [textA, textB] = valueTexts(a, b, f, language);
            lines.push_back({0, f.name, f.field.address, f.field.last(), std::move(textA), std::move(textB)});
        }
    }
    auto unnamedDiffers = [&](int address) {
        const auto found = named.find(address);
        const unsigned unnamed = found == named.end() ? 0xFFu : ~found->second & 0xFFu;
        return ((a.byte(address) ^ b.byte(address)) & unnamed) != 0;
    };
    for (int address = region.first; address <= region.last; ++address) {
        if (!unnamedDiffers(address))
            continue;
        int end = address;
        while (end + 1 <= region.last && unnamedDiffers(end + 1))
            ++end;
        lines.push_back({0, region.name, address, end, hexBytes(a, address, end), hexBytes(b, address, end)});
        address = end;
    }
    std::stable_sort(lines.begin(), lines.end(), [](const DiffLine &x, const DiffLine &y) { return x.first < y.first; });
    out.insert(out.end(), lines.begin(), lines.end());
}

void diffChannel(const MemoryImage &a, const MemoryImage &b, int channel, int language, std::vector<DiffLine> &out)
{
    const int record = Channels::recordAddress(channel);
    const int name = Channels::nameAddress(channel);
    if (sameBytes(a, b, record, Channels::kRecordSize) && sameBytes(a, b, name, Channels::kNameSize))
        return;
    const std::size_t before = out.size();
    const ChannelTexts textsA = RenderChannelTexts(a, channel, language);
    const ChannelTexts textsB = RenderChannelTexts(b, channel, language);
    // The More column only shows ">>" for every channel that exists.
    for (int column = static_cast<int>(Column::RxFreq); column < static_cast<int>(Column::More); ++column) {
        const auto index = static_cast<std::size_t>(column - 1);
        if (textsA[index] == textsB[index])
            continue;
        const bool isName = column == static_cast<int>(Column::Name);
        out.push_back({channel, ColumnHeader(static_cast<Column>(column), language), isName ? name : record,
                       isName ? name + Channels::kNameSize - 1 : record + Channels::kRecordSize - 1,
                       textsA[index], textsB[index]});
    }
    // The panel's fields count only for a channel that exists in both images.
    const auto rx = static_cast<std::size_t>(static_cast<int>(Column::RxFreq) - 1);
    if (!textsA[rx].empty() && !textsB[rx].empty()) {
        for (const HiddenField &field : kHiddenFields) {
            const std::uint8_t valueA = a.byte(record + field.byte) & field.mask;
            const std::uint8_t valueB = b.byte(record + field.byte) & field.mask;
            if (valueA != valueB)
                out.push_back({channel, field.name, record + field.byte, record + field.byte, hexValue(valueA),
                               hexValue(valueB)});
        }
    }
    if (out.size() == before) {
        addByteRuns(a, b, record, record + Channels::kRecordSize - 1, channel, "record bytes", out);
        addByteRuns(a, b, name, name + Channels::kNameSize - 1, channel, "name bytes", out);
    }
}

std::string addressText(int first, int last)
{
    char text[16];
    if (first == last)
        std::snprintf(text, sizeof text, "0x%03X", first);
    else
        std::snprintf(text, sizeof text, "0x%03X-0x%03X", first, last);
    return text;
}

/// Width on a terminal: CJK characters take two columns.
std::size_t displayWidth(const std::string &text)
{
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length >= 3 ? 2 : 1;
        i += length;
    }
    return width;
}

std::string padded(const std::string &text, std::size_t width)
{
    const std::size_t used = displayWidth(text);
    return text + std::string(used < width ? width - used : 0, ' ');
}

} // namespace

std::vector<DiffLine> DiffImages(const MemoryImage &a, const MemoryImage &b, int language)
{
    std::vector<DiffLine> lines;
    for (int channel = 1; channel <= Channels::kCount; ++channel)
        diffChannel(a, b, channel, language, lines);

    // The channel records and names are done; every other address falls into a named part or,
    // between the parts, into an unnamed stretch shown by address alone.
    std::set<int> covered;
    for (int channel = 1; channel <= Channels::kCount; ++channel) {
        for (int i = 0; i < Channels::kRecordSize; ++i)
            covered.insert(Channels::recordAddress(channel) + i);
        for (int i = 0; i < Channels::kNameSize; ++i)
            covered.insert(Channels::nameAddress(channel) + i);
    }
    int address = 0;
    while (address < MemoryImage::kSize) {
        if (covered.count(address)) {
            ++address;
            continue;
        }
        const auto &parts = memoryParts();
        const auto part = std::find_if(parts.begin(), parts.end(), [address](const MemoryPart &p) {
            return address >= p.first && address <= p.last;
        });
        int last = address;
        if (part != parts.end() && part->region) {
            diffRegion(a, b, *part->region, language, lines);
            address = part->last + 1;
            continue;
        }
        std::string name;
        if (part != parts.end()) {
            last = part->last;
            name = part->name;
        } else {
            while (last + 1 < MemoryImage::kSize && !covered.count(last + 1)
                   && std::none_of(parts.begin(), parts.end(),
                                   [&](const MemoryPart &p) { return last + 1 >= p.first && last + 1 <= p.last; }))
                ++last;
            name = "unused";
        }
        addByteRuns(a, b, address, last, 0, name, lines);
        address = last + 1;
    }
    return lines;
}

std::string FormatDiff(const std::vector<DiffLine> &lines, const std::string &nameA, const std::string &nameB,
                       int language)
{
    std::size_t whereWidth = 0, fieldWidth = 0, aWidth = displayWidth(nameA);
    std::vector<std::string> where;
    for (const DiffLine &line : lines) {
        where.push_back(DiffPlace(line));
        whereWidth = std::max(whereWidth, displayWidth(where.back()));
        fieldWidth = std::max(fieldWidth, displayWidth(line.field));
        aWidth = std::max(aWidth, displayWidth(line.a));
    }
    std::string text = padded("", whereWidth) + "  " + padded("", fieldWidth) + "  " + padded(nameA, aWidth)
                       + " | " + nameB + "\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DiffLine &line = lines[i];
        text += padded(where[i], whereWidth) + "  " + padded(line.field, fieldWidth) + "  " + padded(line.a, aWidth)
                + " | " + line.b + "\n";
    }
    return text + DiffCount(lines, language) + "\n";
}

std::string DiffPlace(const DiffLine &line)
{
    return line.channel ? "CH " + std::to_string(line.channel) : addressText(line.first, line.last);
}

std::string DiffCount(const std::vector<DiffLine> &lines, int language)
{
    std::set<int> channels;
    for (const DiffLine &line : lines)
        if (line.channel)
            channels.insert(line.channel);
    const std::size_t others = static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [](const DiffLine &line) { return line.channel == 0; }));
    const StringTable &table = StringTable::instance();
    const std::string channelCount = FillText(
        table.text(channels.size() == 1 ? text::DiffChannelCount : text::DiffChannelsCount, language), {std::to_string(channels.size())});
    const std::string otherCount =
        FillText(table.text(others == 1 ? text::OtherDifference : text::OtherDifferences, language), {std::to_string(others)});
    return FillText(table.text(text::Text, language), {channelCount, otherCount});
}

} // namespace quillon
