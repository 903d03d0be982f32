#pragma once

#include <string>
#include <vector>

#include "link/clonetransfer.h"
#include "model/memoryimage.h"

namespace quillon {

/// Verify after write: the rows a write sends are read back in a second session and compared.
namespace WriteVerify {

/// The read-back session: the clone read of rows 0 to the last row a write sends.
LinkOptions ReadBackOptions();

/// The rows of a write (0-239) whose bytes in `readBack` differ from those in `sent`.
std::vector<int> DifferingRows(const MemoryImage::Bytes &sent, const MemoryImage::Bytes &readBack);

/// Where a read-back differs from what was written, in the terms the user edits.
struct Difference {
    /// Channels (1-128) whose record or name came back different, ascending.
    std::vector<int> channels;
    /// Settings that came back different, in address order: "Function settings: squelch level";
    /// a part's name alone ("Function settings") for bits of it that no field names.
    std::vector<std::string> settings;
    /// Rows (0-239) with differing bytes outside the channels and the named settings, ascending.
    std::vector<int> otherRows;

    bool empty() const { return channels.empty() && settings.empty() && otherRows.empty(); }
};

/// Compares the rows a write sends (0-239) of `sent` and `readBack`.
Difference Describe(const MemoryImage &sent, const MemoryImage::Bytes &readBack);

/// One line per place of `difference` in `language`: "Channel 5 (REPEAT1)" (the name is the one
/// written; a channel without a name is "Channel 12"), then the settings as Describe names them,
/// then "Row 3 (0x030)".
std::vector<std::string> DifferenceLines(const Difference &difference, const MemoryImage &sent, int language);

/// The status line of a verification that found `rows` differing rows, in `language`:
/// "Verification failed: 1 row differs." / "... 3 rows differ.".
std::string FailedRowsText(std::size_t rows, int language);

/// The status line of a read-back that gave no verdict, in `language`: cancelled by the user, a
/// NAK, a reply cut short (with its bytes), or else no answer.
std::string NotPossibleText(LinkOutcome outcome, const LinkFault &fault, int language);

} // namespace WriteVerify

} // namespace quillon
