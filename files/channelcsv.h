#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/bandtable.h"
#include "model/memoryimage.h"

namespace quillon {

/// Largest CSV file an import reads: the 128 channel rows take some 15 KB.
constexpr std::int64_t kMaxChannelsCsvSize = 1024 * 1024;

/// The channel table as CSV: the fixed header, then channels 1-128 with the cell texts of
/// columns 1-13 in `language`, the signalling type and the 5-tone auto response.
std::string ExportChannelsCsv(const MemoryImage &image, int language);

struct CsvImportOptions {
    /// A frequency outside the radio's bands is an error instead of a warning.
    bool strict = false;
    /// Receives the warnings ("line L, column C: ..."), when given.
    std::vector<std::string> *warnings = nullptr;
    /// Language of the messages and warnings (0 English, 1 Chinese).
    int language = 0;
};

/// Applies CSV rows to `image` as if a user typed them into the channel table with `bands` as
/// the band table. The header may be separated by ',' or ';' (as spreadsheets save CSV in many
/// locales); texts of either language are accepted in any letter case, tones also by value. A
/// cell holding what the table shows already changes nothing, so that an exported file imports
/// back unchanged. A frequency the table would pull to a band edge is applied with a warning
/// (an error with `strict`). On a bad row, or a channel given twice, returns false with a message
/// naming the line and the column; `image` may then be partly changed, so callers work on a copy.
bool ImportChannelsCsv(MemoryImage &image, const BandTable &bands, const std::string &csv, std::string *error,
                       const CsvImportOptions &options = {});

} // namespace quillon
