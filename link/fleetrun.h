#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillon {

/// How the write of one radio of a fleet ended.
enum class FleetResult {
    Verified,    ///< written, and the read-back holds every row written
    Written,     ///< written; verify after write is off
    NotVerified, ///< written, but the radio did not answer the read-back
    Differs,     ///< written, and the read-back differs in some rows
    Failed,      ///< the write did not complete (no answer, a rejected reply, the port would not open)
    Cancelled,   ///< the user stopped the write, or declined it at the band warning
};

/// True for the results that mark a radio as failed: it can be repeated.
bool IsFleetFailure(FleetResult result);

/// One line of the fleet log: one write of one radio.
struct FleetEntry {
    int radio = 0;                      ///< the radio's number in the fleet, from 1
    std::string start;                  ///< local date and time the write began ("2024-05-01 14:30:05")
    std::int64_t durationMs = 0;        ///< from the start of the write to its end (verification included)
    FleetResult result = FleetResult::Failed;
    bool partlyWritten = false;         ///< the write ended early after rows had gone to the radio
    std::vector<int> differingChannels; ///< channels (1-128) whose record or name came back different
    std::vector<int> otherRows;         ///< rows outside the channel records and names that came back different
    bool repeat = false;                ///< a repeated write of a radio that had failed
};

/// The clock of a fleet: a steady count of milliseconds for durations, and the wall time for the
/// log. Tests give a fake one.
struct FleetClock {
    std::function<std::int64_t()> elapsedMs;
    std::function<std::string()> wallTime;
};

/// Write to Several Radios (`FleetRun`): the same image written to one radio after another, each
/// write a line of the fleet log. The run numbers the radios, times each write, keeps the lines and
/// gives them as CSV; the faces do the writing itself and ask the user between radios.
class FleetRun {
public:
    /// Takes the wall time of the clock as the fleet's start.
    explicit FleetRun(FleetClock clock);

    /// The wall time the fleet began.
    const std::string &started() const { return m_started; }
    /// The name of the file the log is kept in: "fleet-2024-05-01_143005.csv" for a fleet begun
    /// at 2024-05-01 14:30:05, until the face that keeps it names the file it got
    /// (setLogFileName: "fleet-2024-05-01_143005-2.csv" when another fleet of that second has
    /// the name).
    std::string logFileName() const;
    /// The name the log's file is given before a counter: "fleet-2024-05-01_143005".
    std::string logFileStem() const;
    void setLogFileName(std::string name) { m_logFileName = std::move(name); }
    /// Whether setLogFileName named the file the log is kept in.
    bool hasLogFile() const { return !m_logFileName.empty(); }

    /// Starts the write of the next radio (one more than the highest so far); returns its number.
    int beginNext();
    /// Starts the write of `radio` again; false (nothing started) unless canRepeat(radio).
    bool beginRepeat(int radio);
    /// The running write is over: the time until finish() (messages about the write that wait for
    /// the user) does not count in its duration.
    void stopClock();
    /// Ends the running write. `differingRows`: rows (0-239) the read-back found different.
    void finish(FleetResult result, bool partlyWritten = false, const std::vector<int> &differingRows = {});

    bool writing() const { return m_current.has_value(); }
    /// The radio being written, or the last one written; 0 before the first.
    int currentRadio() const { return m_current ? m_current->radio : (m_entries.empty() ? 0 : m_entries.back().radio); }
    const std::vector<FleetEntry> &entries() const { return m_entries; }

    /// True when no write runs and the last write of `radio` failed.
    bool canRepeat(int radio) const;
    /// The result of each radio's last write, radios ascending.
    std::vector<std::pair<int, FleetResult>> lastResults() const;
    /// Radios whose last write failed, ascending.
    std::vector<int> failedRadios() const;
    /// Radios whose last write was written but not verified, ascending.
    std::vector<int> notVerifiedRadios() const;

    /// The log as CSV (header and one line per write, CRLF ends) with the texts in `language`.
    std::string csv(int language) const;
    static std::string CsvHeader(int language);
    static std::string CsvLine(const FleetEntry &entry, int language);

    /// The result as the log writes it, in `language`.
    static std::string ResultText(const FleetEntry &entry, int language);
    /// "15.2": a duration in seconds with one decimal.
    static std::string DurationText(std::int64_t ms);
    /// Numbers separated by spaces ("3 17 40"); rows as hexadecimal addresses ("0x830").
    static std::string ChannelsText(const std::vector<int> &channels);
    static std::string RowsText(const std::vector<int> &rows);

    /// The channels whose record or name lies (partly) in one of `rows`, and the rows that hold
    /// neither, both ascending.
    static void SplitDifferingRows(const std::vector<int> &rows, std::vector<int> *channels, std::vector<int> *otherRows);

private:
    int begin(int radio, bool repeat);

    FleetClock m_clock;
    std::string m_started;
    std::string m_logFileName; ///< the name the log's file got; empty before it is kept
    std::vector<FleetEntry> m_entries;
    std::optional<FleetEntry> m_current;
    std::int64_t m_startedMs = 0;
    std::optional<std::int64_t> m_stoppedMs;
};

} // namespace quillon
