#pragma once

#include <string>

#include "model/bandtable.h"
#include "model/memoryimage.h"

namespace quillon {

/// The channel table as CSV: the fixed header, then channels 1-128 with the cell texts of
/// columns 1-13 in `language`, the signalling type and the 5-tone auto response.
std::string ExportChannelsCsv(const MemoryImage &image, int language);

/// Applies CSV rows to `image` as if a user typed them into the channel table with `bands` as
/// the band table. Texts of either language are accepted. On a bad row returns false with a
/// message naming the line and the column; `image` may then be partly changed, so callers work
/// on a copy.
bool ImportChannelsCsv(MemoryImage &image, const BandTable &bands, const std::string &csv, std::string *error);

} // namespace quillon
