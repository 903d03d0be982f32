#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/bandtable.h"
#include "model/frequencynotice.h"
#include "model/memoryimage.h"

namespace quillon {

/// Largest CSV file an import reads: the 128 channel rows take some 15 KB.
constexpr std::int64_t kMaxChannelsCsvSize = 1024 * 1024;

/// The layouts of a channel CSV file.
enum class CsvFormat {
    /// The channel table's own columns (CH, RX Freq, ... AutoResponse).
    Table,
    /// The columns of CHIRP, the open-source programmer (Location, Name, Frequency, Duplex, ...).
    Chirp,
};

struct CsvExportOptions {
    CsvFormat format = CsvFormat::Table;
    /// Language of the cell texts of the table format (0 English, 1 Chinese); the header and the
    /// CHIRP format are always English.
    int language = 0;
    /// Starts the file with a UTF-8 byte-order mark, by which spreadsheets know the encoding.
    bool byteOrderMark = false;
};

/// The channel table as CSV: the fixed header, then channels 1-128 with the cell texts of
/// columns 1-13 in `language`, the signalling type and the 5-tone auto response.
std::string ExportChannelsCsv(const MemoryImage &image, int language);

/// The channels as CSV in the chosen format. In CHIRP's format one row per programmed channel:
/// Location (the channel), Name, Frequency and Offset in MHz with six decimals, Duplex (empty, "+",
/// "-", "split" when TX lies in another band, "off" without TX), the tone mode with its tones and
/// codes, Mode FM (wide) or NFM (narrow), Skip "S" for a channel not scanned, Power High or Low.
std::string ExportChannelsCsv(const MemoryImage &image, const CsvExportOptions &options);

/// A warning of an import, for a list that shows them one by one.
struct CsvIssue {
    int line = 0;       ///< line of the file (1-based)
    std::string column; ///< the column as the file's header names it
    std::string text;   ///< what is wrong, without line and column, in the options' language
};

struct CsvImportOptions {
    /// A warning is an error instead: a frequency outside the radio's bands, and in a CHIRP file
    /// anything the radio cannot hold or stores as another value.
    bool strict = false;
    /// Receives the warnings ("line L, column C: ..."), when given.
    std::vector<std::string> *warnings = nullptr;
    /// Language of the messages and warnings (0 English, 1 Chinese).
    int language = 0;
    /// Receives the warnings one by one with their line and column, when given.
    std::vector<CsvIssue> *issues = nullptr;
    /// Receives the format the header was recognised as, when given.
    CsvFormat *format = nullptr;
    /// Receives, when given, what the user is told of the frequencies the import stores, as for a
    /// typed frequency (moved onto a band, a TX frequency where the radio only receives), each
    /// with its line. Every channel whose TX frequency a row sets (or creates with the channel) in
    /// a band where the radio only receives has one, whichever cells the row gives. These are no
    /// warnings: `strict` does not refuse them.
    std::vector<FrequencyNotice> *notices = nullptr;
};

/// Applies CSV rows to `image` as if a user typed them into the channel table with `bands` as
/// the band table. The header may be separated by ',' or ';' (as spreadsheets save CSV in many
/// locales); its column names are matched without regard to letter case, spaces and underscores.
/// A header with a Location column is read as CHIRP's format, as CHIRP reads it (fields past the
/// header's columns are ignored): each row is mapped onto the channel's RX and TX frequencies,
/// tones, power (watts ranked among the rows imported), bandwidth, scan and name, and a row holding
/// what the radio cannot (a location past 128, a mode other than FM and NFM, a tone or code it
/// lacks, reverse squelch, a frequency of none or less) is skipped with a warning (an error with
/// `strict`); a frequency stored as another value (moved onto the channel raster or onto a band)
/// and a name that does not fit are taken with a warning. A cell of a number column (frequency,
/// offset, tone, code) that holds no number is an error in either format. The text must be
/// UTF-8 (callers decode other encodings first). Cell texts of either language are accepted in any
/// letter case, tones also by value. A
/// cell holding what the table shows already changes nothing, so that an exported file imports
/// back unchanged. A frequency the table would pull to a band edge is applied with a warning
/// (an error with `strict`). On a bad row, or a channel given twice, returns false with a message
/// naming the line and the column; `image` may then be partly changed, so callers work on a copy.
bool ImportChannelsCsv(MemoryImage &image, const BandTable &bands, const std::string &csv, std::string *error,
                       const CsvImportOptions &options = {});

} // namespace quillon
