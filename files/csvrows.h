#pragma once

// Shared by the channel CSV import of the table's own format (channelcsv.cpp) and of CHIRP's
// (chirpcsv.cpp): a row as the cells of the channel table, and how warnings are reported.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "files/channelcsv.h"
#include "files/csv.h"

namespace quillon::csvrows {

/// The columns of the table format, in the order of its header.
enum class Cell {
    Channel,
    RxFreq,
    TxFreq,
    Decode,
    Encode,
    TxPower,
    ScanAdd,
    WideNarrow,
    Name,
    Bcl,
    PttId,
    Vox,
    Option,
    Scrambler,
    Type,
    AutoResponse,
};
constexpr int kCellCount = 16;

/// One row of a file as the channel table takes it.
struct Row {
    int line = 0;
    int channel = 0;
    /// The text of each cell the row gives; a cell left out changes nothing.
    std::array<std::optional<std::string>, kCellCount> cells;
    /// The column each cell came from, as the file's header names it (for messages).
    std::array<std::string, kCellCount> columns;
    /// The frequency cells were checked against the bands (and warned about) when the row was
    /// read: a CHIRP row, whose frequencies are the file's values in other terms.
    bool frequenciesChecked = false;

    std::optional<std::string> &operator[](Cell cell) { return cells[static_cast<std::size_t>(cell)]; }
    std::string &column(Cell cell) { return columns[static_cast<std::size_t>(cell)]; }
};

/// A column name as it is matched: ASCII letters in lower case, spaces and underscores left out
/// ("RX Freq", "rx_freq" and "RXFREQ" are all "rxfreq").
std::string HeaderKey(const std::string &name);

/// The text of string `id` in `language`, with %1, %2 ... filled in.
std::string Say(int id, int language, const std::vector<std::string> &args = {});

/// A cell text in quotes for a message, cut when long.
std::string Quoted(const std::string &text, int language);

/// A warning about a cell: recorded in the options' lists, or with `strict` turned into the
/// error "line L, column C: text" and false returned.
bool Warn(const CsvImportOptions &options, int line, const std::string &column, const std::string &text,
          std::string *error);

/// A whole number in decimal digits ("007" is 7), saturating at a value far above any channel;
/// nullopt for anything else ("1.0", "-1", " 1", "").
std::optional<long long> WholeNumber(const std::string &text);

/// True when the header names CHIRP's columns (it has a Location column).
bool IsChirpHeader(const std::vector<std::string> &header);

/// Maps the rows of a CHIRP file onto channel table rows. Rows that the radio cannot hold are
/// warned about and left out; a frequency the channel stores as another value is warned about and
/// taken. False with `error` on a malformed file (a number column holding no number included) or,
/// with `strict`, on the first warning. `image` is the image the rows will be applied to: a value it already holds
/// is taken as it is.
bool ReadChirpRows(const std::vector<CsvRecord> &records, const MemoryImage &image, const BandTable &bands,
                   const CsvImportOptions &options, std::vector<Row> *rows, std::string *error);

/// The channels as CSV in CHIRP's format.
std::string ExportChirpCsv(const MemoryImage &image);

} // namespace quillon::csvrows
