// Feeds arbitrary text to the channel CSV import over a fixed document, in either layout (the
// channel table's own, or CHIRP's when the header has a Location column). A refusal must name a
// line; an accepted import may change only the channel records and names, and its result must
// export in the table's layout and import back to the same bytes. Its CHIRP export must import
// back (without strict checks: the radio may hold what CHIRP's columns cannot say) and export
// again to the same text.

#include "files/channelcsv.h"
#include "model/bandtable.h"
#include "model/channelrecord.h"
#include "model/defaultimage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

/// A document with a few channels programmed, so that imports also change and clear channels.
quillon::MemoryImage startImage(const quillon::BandTable &bands)
{
    quillon::MemoryImage image;
    quillon::LoadDefaultImage(image, bands);
    const std::uint8_t record[16] = {0x14, 0x65, 0x25, 0x00, 0x14, 0x65, 0x25, 0x00,
                                     0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x00, 0x40, 0xFF};
    for (int channel : {1, 2, 64, 128})
        image.write(quillon::Channels::recordAddress(channel), record, 16);
    quillon::WriteChannelName(image, 2, "HOME");
    return image;
}

bool isChannelByte(int address)
{
    namespace Channels = quillon::Channels;
    const int records = Channels::recordAddress(1);
    const int names = Channels::nameAddress(1);
    return (address >= records && address < records + Channels::kCount * Channels::kRecordSize)
           || (address >= names && address < names + Channels::kCount * Channels::kNameSize);
}

/// The CHIRP export of `image` imported into a copy of it: accepted, channels only, and the same
/// export again.
void checkChirpExport(const quillon::MemoryImage &image, const quillon::BandTable &bands)
{
    quillon::CsvExportOptions chirp;
    chirp.format = quillon::CsvFormat::Chirp;
    const std::string exported = quillon::ExportChannelsCsv(image, chirp);
    quillon::MemoryImage again = image;
    std::string error;
    quillon::CsvFormat format = quillon::CsvFormat::Table;
    quillon::CsvImportOptions options;
    options.format = &format;
    if (!quillon::ImportChannelsCsv(again, bands, exported, &error, options))
        std::abort(); // a CHIRP export imports again
    if (format != quillon::CsvFormat::Chirp)
        std::abort(); // and is read as CHIRP's layout
    for (int address = 0; address < quillon::MemoryImage::kSize; ++address)
        if (!isChannelByte(address) && again.byte(address) != image.byte(address))
            std::abort();
    if (quillon::ExportChannelsCsv(again, chirp) != exported)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > static_cast<std::size_t>(quillon::kMaxChannelsCsvSize))
        return 0;
    const std::string csv(reinterpret_cast<const char *>(data), size);
    static const quillon::BandTable bands = [] {
        quillon::BandTable table;
        quillon::ResetBandTable(table);
        return table;
    }();
    static const quillon::MemoryImage start = startImage(bands);

    for (bool strict : {false, true}) {
        quillon::MemoryImage image = start;
        std::string error;
        quillon::CsvImportOptions options;
        options.strict = strict;
        if (!quillon::ImportChannelsCsv(image, bands, csv, &error, options)) {
            if (error.find("line ") == std::string::npos)
                std::abort(); // a refusal names the line
            continue;
        }
        for (int address = 0; address < quillon::MemoryImage::kSize; ++address)
            if (!isChannelByte(address) && image.byte(address) != start.byte(address))
                std::abort(); // only the channels change
        for (int language : {0, 1}) {
            const std::string exported = quillon::ExportChannelsCsv(image, language);
            quillon::MemoryImage again = start;
            std::string againError;
            if (!quillon::ImportChannelsCsv(again, bands, exported, &againError, options))
                std::abort(); // the export of an accepted import imports again
            if (again.bytes() != image.bytes() || quillon::ExportChannelsCsv(again, language) != exported)
                std::abort();
        }
        checkChirpExport(image, bands);
    }
    return 0;
}
