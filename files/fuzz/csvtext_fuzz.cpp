// Feeds arbitrary bytes to the encoding detection of a channel CSV file (DecodeCsvText, as File >
// Import Channels and quillon-cli import read a file) and what it decodes to the import. The
// decoded text is UTF-8; a file that already is UTF-8 stands as it is; a file that cannot be
// decoded names a line of it; an import of the text refuses only with a line named.

#include "files/channelcsv.h"
#include "files/csv.h"
#include "files/csvtext.h"
#include "model/bandtable.h"
#include "model/defaultimage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > static_cast<std::size_t>(quillon::kMaxChannelsCsvSize))
        return 0;
    const quillon::Bytes bytes(data, data + size);
    const quillon::CsvText text = quillon::DecodeCsvText(bytes);

    const std::string raw(bytes.begin(), bytes.end());
    const bool bom16 = raw.rfind("\xFF\xFE", 0) == 0 || raw.rfind("\xFE\xFF", 0) == 0;
    if (!bom16 && quillon::FirstNonUtf8Line(raw) == 0 && (text.undecodableLine != 0 || text.utf8 != raw))
        std::abort(); // UTF-8 is taken as it stands
    if (text.undecodableLine != 0) {
        const int lines = 1 + static_cast<int>(std::count(raw.begin(), raw.end(), '\n'));
        if (text.undecodableLine < 1 || text.undecodableLine > lines)
            std::abort(); // the undecodable line is one of the file's
        return 0;
    }
    if (quillon::FirstNonUtf8Line(text.utf8) != 0)
        std::abort(); // whatever was decoded is UTF-8

    static const quillon::BandTable bands = [] {
        quillon::BandTable table;
        quillon::ResetBandTable(table);
        return table;
    }();
    static const quillon::MemoryImage start = [] {
        quillon::MemoryImage image;
        quillon::LoadDefaultImage(image, bands);
        return image;
    }();
    quillon::MemoryImage image = start;
    std::string error;
    if (!quillon::ImportChannelsCsv(image, bands, text.utf8, &error) && error.find("line ") == std::string::npos)
        std::abort(); // a refusal names the line
    return 0;
}
