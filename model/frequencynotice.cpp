/*
 * Builds and words the notice given when a committed frequency was stored as another value than
 * the typed one, or falls in a band where the radio only receives. CheckFrequencyEntry derives
 * every flag from the stored text and the band table. FrequencyNoticeText then nests localized
 * templates, each taking the text so far as its first argument. CheckFrequencyEntry leaves `line`
 * at 0, so an import sets it afterwards to get the line prefix.
 */
#include "model/frequencynotice.h"

#include "model/channeledit.h"
#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon {
namespace {

// Longest typed text quoted whole: a cell of an imported file may be long.
constexpr std::size_t kQuotedCharacters = 40;

std::string say(int id, int language, const std::vector<std::string> &args)
{
    return FillText(StringTable::instance().text(id, language), args);
}

} // namespace

FrequencyNotice CheckFrequencyEntry(const BandTable &bands, int channel, FrequencyNotice::Field field,
                                    const std::string &typed, const std::string &stored, bool newChannel)
{
    FrequencyNotice notice;
    notice.channel = channel;
    notice.field = field;
    notice.typed = typed;
    notice.stored = stored;
    notice.newChannel = newChannel;
    const std::uint32_t value = ParseFrequencyText(stored);
    notice.band = BandOf(bands, value);
    if (notice.band > 0) {
        // Bands are numbered from 1, so band 2 is index 1.
        const auto &band = bands.bands[static_cast<std::size_t>(notice.band - 1)];
        notice.bandLow = band.Low;
        notice.bandHigh = band.High;
    }
    notice.moved = RasterNeighbour(typed) != static_cast<long long>(value);
    // Band limits are whole MHz and the stored value has five decimals, so 470 MHz compares as 470
    // * 100000 = 47000000.
    notice.ontoLowerEdge = notice.moved && notice.band > 0 && value == static_cast<std::uint32_t>(notice.bandLow) * 100000u;
    // A channel created by an RX commit takes TX = RX, so the stored value is also its TX
    // frequency.
    const bool txValue = field == FrequencyNotice::Field::Tx || newChannel;
    notice.receiveOnly = txValue && ReceiveOnlyBandOf(bands, value) != 0;
    return notice;
}

std::string FrequencyNoticeText(const FrequencyNotice &notice, int language)
{
    const bool tx = notice.field == FrequencyNotice::Field::Tx;
    std::string typed = notice.typed;
    if (typed.size() > kQuotedCharacters)
        typed = typed.substr(0, kQuotedCharacters) + "...";
    std::string text = say(text::ChIsStoredAs, language,
                           {std::to_string(notice.channel), ColumnHeader(tx ? Column::TxFreq : Column::RxFreq, language),
                            typed, notice.stored});
    const std::vector<std::string> band = {std::to_string(notice.band), std::to_string(notice.bandLow),
                                           std::to_string(notice.bandHigh)};
    // The moved wording wraps the base sentence and names the band, so the receive-only wordings
    // below skip the band when moved is set.
    if (notice.moved)
        text = say(notice.ontoLowerEdge ? text::MovedOntoLowerEdge : text::MovedIntoBandMHz, language, {text, band[0], band[1], band[2]});
    if (notice.receiveOnly) {
        if (tx)
            text = notice.moved ? say(text::WhereRadioOnlyReceives, language, {text})
                                : say(text::BandMHzWhereRadio, language, {text, band[0], band[1], band[2]});
        else
            text = notice.moved ? say(text::NewChannelsSameWhere, language, {text, ColumnHeader(Column::TxFreq, language)})
                                : say(text::NewChannelsSameBand, language,
                                      {text, ColumnHeader(Column::TxFreq, language), band[0], band[1], band[2]});
    }
    // Only imported notices carry a line above 0.
    if (notice.line > 0)
        text = say(text::LineMessage, language, {std::to_string(notice.line), text});
    return text;
}

} // namespace quillon
