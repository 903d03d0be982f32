/*
 * Records a fleet run, in which numbered radios are programmed one after another and failed ones
 * may be repeated. begin opens a current entry with its wall time and elapsed milliseconds;
 * stopClock can freeze the duration early; finish moves the entry into the list with its result
 * and its differing rows split into channels and other rows. Queries use only each radio's latest
 * entry, while csv renders every entry, repeats included, as localized CSV under a header.
 */
#include "link/fleetrun.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "files/csv.h"
#include "model/channelrecord.h"
#include "model/memoryimage.h"
#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon {
namespace {

const std::string &textOf(int baseId, int language)
{
    return StringTable::instance().text(baseId, language);
}

int resultTextId(FleetResult result)
{
    switch (result) {
    case FleetResult::Verified: return text::Verified;
    case FleetResult::Written: return text::Written;
    case FleetResult::NotVerified: return text::WrittenNotVerified;
    case FleetResult::Differs: return text::VerificationFailed;
    case FleetResult::Failed: return text::Failed;
    case FleetResult::Cancelled: return text::Cancelled;
    }
    // Reached only for a value outside the listed enumerators.
    return text::Failed;
}

std::string joined(const std::vector<int> &values, const char *format)
{
    std::string out;
    char buffer[16];
    for (int value : values) {
        std::snprintf(buffer, sizeof buffer, format, value);
        if (!out.empty())
            out += ' ';
        out += buffer;
    }
    return out;
}

} // namespace

bool IsFleetFailure(FleetResult result)
{
    return result == FleetResult::Differs || result == FleetResult::Failed || result == FleetResult::Cancelled;
}

FleetRun::FleetRun(FleetClock clock) : m_clock(std::move(clock)), m_started(m_clock.wallTime()) {}

std::string FleetRun::logFileStem() const
{
    std::string stamp;
    // The start wall time becomes the file name part: spaces become underscores and colons are
    // dropped, so 10:15:30 becomes 101530.
    for (char c : m_started) {
        if (c == ' ')
            stamp += '_';
        else if (c != ':')
            stamp += c;
    }
    return "fleet-" + stamp;
}

std::string FleetRun::logFileName() const
{
    return m_logFileName.empty() ? logFileStem() + ".csv" : m_logFileName;
}

int FleetRun::beginNext()
{
    // Only finished entries count, so the first radio of an empty run is 1; repeats reuse an
    // existing number and never raise the highest.
    int highest = 0;
    for (const FleetEntry &entry : m_entries)
        highest = std::max(highest, entry.radio);
    return begin(highest + 1, false);
}

bool FleetRun::beginRepeat(int radio)
{
    if (!canRepeat(radio))
        return false;
    begin(radio, true);
    return true;
}

int FleetRun::begin(int radio, bool repeat)
{
    FleetEntry entry;
    entry.radio = radio;
    entry.repeat = repeat;
    entry.start = m_clock.wallTime();
    // Starting an entry replaces any current one that was not finished and restarts the clock for
    // it.
    m_startedMs = m_clock.elapsedMs();
    m_stoppedMs.reset();
    m_current = entry;
    return radio;
}

void FleetRun::stopClock()
{
    // Only the first call per entry records a stop time; without any call, finish measures up to
    // its own call.
    if (m_current && !m_stoppedMs)
        m_stoppedMs = m_clock.elapsedMs();
}

void FleetRun::finish(FleetResult result, bool partlyWritten, const std::vector<int> &differingRows)
{
    if (!m_current)
        return;
    FleetEntry entry = std::move(*m_current);
    m_current.reset();
    // Negative spans are clamped to 0.
    entry.durationMs = std::max<std::int64_t>(0, m_stoppedMs.value_or(m_clock.elapsedMs()) - m_startedMs);
    entry.result = result;
    entry.partlyWritten = partlyWritten;
    SplitDifferingRows(differingRows, &entry.differingChannels, &entry.otherRows);
    m_entries.push_back(std::move(entry));
}

bool FleetRun::canRepeat(int radio) const
{
    // Repeating is refused while an entry is open. Otherwise the radio's latest entry decides, and
    // a radio never run cannot be repeated.
    if (m_current)
        return false;
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->radio == radio)
            return IsFleetFailure(it->result);
    }
    return false;
}

std::vector<std::pair<int, FleetResult>> FleetRun::lastResults() const
{
    std::vector<std::pair<int, FleetResult>> results;
    for (const FleetEntry &entry : m_entries) {
        // A later entry for the same radio overwrites the earlier result, so each radio appears
        // once with its latest result; the sort then orders by radio number.
        auto it = std::find_if(results.begin(), results.end(), [&](const auto &r) { return r.first == entry.radio; });
        if (it == results.end())
            results.emplace_back(entry.radio, entry.result);
        else
            it->second = entry.result;
    }
    std::sort(results.begin(), results.end());
    return results;
}

std::vector<int> FleetRun::failedRadios() const
{
    std::vector<int> radios;
    for (const auto &[radio, result] : lastResults()) {
        if (IsFleetFailure(result))
            radios.push_back(radio);
    }
    return radios;
}

std::vector<int> FleetRun::notVerifiedRadios() const
{
    std::vector<int> radios;
    for (const auto &[radio, result] : lastResults()) {
        if (result == FleetResult::NotVerified)
            radios.push_back(radio);
    }
    return radios;
}

std::string FleetRun::csv(int language) const
{
    std::string out = CsvHeader(language);
    for (const FleetEntry &entry : m_entries)
        out += CsvLine(entry, language);
    return out;
}

std::string FleetRun::CsvHeader(int language)
{
    return quillon::CsvLine({textOf(text::RadioColumn, language), textOf(text::StartColumn, language),
                             textOf(text::DurationColumn, language), textOf(text::ResultColumn, language),
                             textOf(text::DifferingChannels, language), textOf(text::OtherDifferingRows, language)});
}

std::string FleetRun::CsvLine(const FleetEntry &entry, int language)
{
    return quillon::CsvLine({std::to_string(entry.radio), entry.start, DurationText(entry.durationMs),
                             ResultText(entry, language), ChannelsText(entry.differingChannels),
                             RowsText(entry.otherRows)});
}

std::string FleetRun::ResultText(const FleetEntry &entry, int language)
{
    const std::string &result = textOf(resultTextId(entry.result), language);
    return entry.partlyWritten ? FillText(textOf(text::PartlyWrittenResult, language), {result}) : result;
}

std::string FleetRun::DurationText(std::int64_t ms)
{
    // Rounds to the nearest tenth of a second: 1249 ms gives 12 tenths, "1.2", and 1250 ms gives
    // 13 tenths, "1.3".
    const std::int64_t tenths = (std::max<std::int64_t>(0, ms) + 50) / 100;
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

std::string FleetRun::ChannelsText(const std::vector<int> &channels)
{
    return joined(channels, "%d");
}

std::string FleetRun::RowsText(const std::vector<int> &rows)
{
    std::vector<int> addresses;
    for (int row : rows)
        addresses.push_back(row * MemoryImage::kRowSize);
    // Rows are shown as their start addresses, zero-padded to at least three hex digits.
    return joined(addresses, "0x%03X");
}

void FleetRun::SplitDifferingRows(const std::vector<int> &rows, std::vector<int> *channels, std::vector<int> *otherRows)
{
    std::set<int> found;
    std::set<int> others;
    for (int row : rows) {
        const int first = row * MemoryImage::kRowSize;
        const int last = first + MemoryImage::kRowSize - 1;
        bool channelRow = false;
        for (int channel = 1; channel <= Channels::kCount; ++channel) {
            const int record = Channels::recordAddress(channel);
            const int name = Channels::nameAddress(channel);
            // A channel counts when either its record or its name overlaps the row's byte range
            // [first, last]; one row may hit several channels.
            const bool inRecord = record <= last && record + Channels::kRecordSize - 1 >= first;
            const bool inName = name <= last && name + Channels::kNameSize - 1 >= first;
            if (inRecord || inName) {
                found.insert(channel);
                channelRow = true;
            }
        }
        // Rows that touch no channel are reported as other rows.
        if (!channelRow)
            others.insert(row);
    }
    // The sets make both outputs ascending and free of duplicates, so a channel spanning two
    // differing rows is listed once.
    channels->assign(found.begin(), found.end());
    otherRows->assign(others.begin(), others.end());
}

} // namespace quillon
