/*
 * Compares a verified write's read-back with the image that was sent and turns the result into
 * status text. DifferingRows gives the bare verdict by whole rows, and Describe maps each
 * differing bit to a channel, a named setting field, a part's name or a row, in that order of
 * precedence. DifferenceLines renders a Difference in a language, while FailedRowsText and
 * NotPossibleText make the status lines. Only rows 0 to LinkOptions::Clone().lastWriteRow are ever
 * compared, the same rows ReadBackOptions makes the radio send.
 */
#include "link/writeverify.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "model/channelrecord.h"
#include "model/memorylayout.h"
#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon::WriteVerify {
namespace {

// A one-byte field compares only the bits of its mask, so a flip in a neighbouring field sharing
// that byte does not count against it; a longer field compares every bit of each of its bytes.
bool fieldDiffers(const MemoryImage &sent, const MemoryImage::Bytes &readBack, const layout::Field &field)
{
    for (int address = field.address; address <= field.last(); ++address) {
        const unsigned mask = field.size == 1 ? field.mask() : 0xFFu;
        if (((sent.byte(address) ^ readBack[static_cast<std::size_t>(address)]) & mask) != 0)
            return true;
    }
    return false;
}

// Region names are shown with their first letter raised, e.g. "Function settings" as the tests
// expect; an empty name is returned unchanged.
std::string capitalised(std::string text)
{
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// Strips spaces at both ends; a text of spaces only becomes empty, so a name padded with spaces
// alone is shown as having no name.
std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

// Setting lastReadRow to lastWriteRow makes the read cover exactly the rows a write sends, no
// more.
LinkOptions ReadBackOptions()
{
    LinkOptions options = LinkOptions::Clone();
    options.lastReadRow = options.lastWriteRow;
    return options;
}

// Both buffers must hold at least (lastWriteRow + 1) * kRowSize bytes; rows are compared whole and
// listed ascending.
std::vector<int> DifferingRows(const MemoryImage::Bytes &sent, const MemoryImage::Bytes &readBack)
{
    std::vector<int> rows;
    for (int row = 0; row <= LinkOptions::Clone().lastWriteRow; ++row) {
        const auto first = static_cast<std::size_t>(row * MemoryImage::kRowSize);
        if (!std::equal(sent.begin() + first, sent.begin() + first + MemoryImage::kRowSize, readBack.begin() + first))
            rows.push_back(row);
    }
    return rows;
}

Difference Describe(const MemoryImage &sent, const MemoryImage::Bytes &readBack)
{
    // One past the last written address; nothing at or beyond it is examined, so bytes past the
    // written rows never show as differences.
    const int end = (LinkOptions::Clone().lastWriteRow + 1) * MemoryImage::kRowSize;
    // Bits of each written address that a channel or a named setting accounts for.
    std::vector<unsigned> covered(static_cast<std::size_t>(end), 0);
    // Both helpers stop at `end`, so a channel, field or region that runs past the written rows is
    // only partly covered or compared.
    auto cover = [&](int first, int last, unsigned mask) {
        for (int address = first; address <= last && address < end; ++address)
            covered[static_cast<std::size_t>(address)] |= mask;
    };
    auto bytesDiffer = [&](int first, int count) {
        for (int address = first; address < first + count && address < end; ++address)
            if (sent.byte(address) != readBack[static_cast<std::size_t>(address)])
                return true;
        return false;
    };

    Difference difference;
    // Record and name are covered before any region is looked at, and a channel is listed once
    // even when both its record and its name differ.
    for (int channel = 1; channel <= Channels::kCount; ++channel) {
        const int record = Channels::recordAddress(channel);
        const int name = Channels::nameAddress(channel);
        cover(record, record + Channels::kRecordSize - 1, 0xFFu);
        cover(name, name + Channels::kNameSize - 1, 0xFFu);
        if (bytesDiffer(record, Channels::kRecordSize) || bytesDiffer(name, Channels::kNameSize))
            difference.channels.push_back(channel);
    }
    // Regions are walked after all channels, so channel bytes inside a region already count as
    // covered and are not reported again under the region.
    for (const layout::LayoutRegion &region : layout::LayoutRegions()) {
        if (region.first >= end)
            continue;
        const std::string regionName = capitalised(region.name);
        for (const layout::DescribedField &f : region.fields) {
            // Each field's bits are covered before the region's unnamed-bit check below, which
            // needs every field of the region marked first.
            cover(f.field.address, f.field.last(), f.field.size == 1 ? f.field.mask() : 0xFFu);
            if (fieldDiffers(sent, readBack, f.field))
                difference.settings.push_back(regionName + ": " + f.name);
        }
        // Bits of the region no channel or field covers; any difference in them yields the region
        // name alone, once per region. Afterwards every byte of the region is marked covered so it
        // can never be reported as an other row.
        bool unnamedDiffers = false;
        for (int address = region.first; address <= region.last && address < end; ++address) {
            const unsigned unnamed = ~covered[static_cast<std::size_t>(address)] & 0xFFu;
            if (((sent.byte(address) ^ readBack[static_cast<std::size_t>(address)]) & unnamed) != 0)
                unnamedDiffers = true;
            covered[static_cast<std::size_t>(address)] = 0xFFu;
        }
        if (unnamedDiffers)
            difference.settings.push_back(regionName);
    }
    // What is left is reported by row; addresses ascend, so comparing with the last row pushed
    // keeps each row once.
    for (int address = 0; address < end; ++address) {
        const unsigned uncovered = ~covered[static_cast<std::size_t>(address)] & 0xFFu;
        const int row = address / MemoryImage::kRowSize;
        if (((sent.byte(address) ^ readBack[static_cast<std::size_t>(address)]) & uncovered) != 0
            && (difference.otherRows.empty() || difference.otherRows.back() != row))
            difference.otherRows.push_back(row);
    }
    return difference;
}

std::vector<std::string> DifferenceLines(const Difference &difference, const MemoryImage &sent, int language)
{
    const StringTable &table = StringTable::instance();
    std::vector<std::string> lines;
    // The channel's name is taken from the sent image, not the read-back, so a garbled name still
    // shows as it was written.
    for (int channel : difference.channels) {
        const std::string name = trimmed(ReadChannelName(sent, channel));
        lines.push_back(name.empty() ? FillText(table.text(text::ChannelNumber, language), {std::to_string(channel)})
                                     : FillText(table.text(text::ChannelNumberNamed, language), {std::to_string(channel), name}));
    }
    lines.insert(lines.end(), difference.settings.begin(), difference.settings.end());
    for (int row : difference.otherRows) {
        char address[8];
        // Three hex digits of the row's first address; the template supplies the rest of the text.
        std::snprintf(address, sizeof address, "%03X", row * MemoryImage::kRowSize);
        lines.push_back(FillText(table.text(text::RowAtAddress, language), {std::to_string(row), address}));
    }
    return lines;
}

std::string FailedRowsText(std::size_t rows, int language)
{
    const StringTable &table = StringTable::instance();
    // One row has a text of its own; every other count, zero included, fills the plural template.
    if (rows == 1)
        return table.text(text::VerificationFailedOneRow, language);
    return FillText(table.text(text::VerificationFailedRows, language), {std::to_string(rows)});
}

std::string NotPossibleText(LinkOutcome outcome, const LinkFault &fault, int language)
{
    const StringTable &table = StringTable::instance();
    // Cancellation wins over any fault the link recorded.
    if (outcome == LinkOutcome::Cancelled)
        return table.text(text::VerificationCancelled, language);
    switch (fault.kind) {
    case LinkFault::Kind::Refused:
        return table.text(text::VerificationNotPossibleNak, language);
    case LinkFault::Kind::ShortReply:
        return FillText(table.text(text::VerificationNotPossibleShortReply, language),
                        {std::to_string(fault.received), std::to_string(fault.expected)});
    // No fault (e.g. the port never opened), no reply and a wrong reply all end in the same
    // no-answer text.
    case LinkFault::Kind::None:
    case LinkFault::Kind::NoReply:
    case LinkFault::Kind::WrongReply:
        break;
    }
    return table.text(text::VerificationNotPossible, language);
}

} // namespace quillon::WriteVerify
