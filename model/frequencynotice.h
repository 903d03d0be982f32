#pragma once

#include <string>

#include "model/bandtable.h"

namespace quillon {

/// What the user is told about a frequency that was typed into the table or the single-channel
/// panel, or imported: it was stored as another value than the typed one on the channel raster
/// (moved onto a band), or it is a TX frequency in a band where the radio only receives. Nothing
/// stored depends on it; the main window shows it as a status log line.
struct FrequencyNotice {
    enum class Field { Rx, Tx };

    int channel = 0;
    Field field = Field::Rx;
    /// The text as typed (or as the file gives it) and the value stored, "470.00000".
    std::string typed;
    std::string stored;
    /// The band (1-4) that holds the stored value, with its limits in MHz as they were; 0 for none.
    int band = 0;
    int bandLow = 0;
    int bandHigh = 0;
    /// The stored value is not the typed value's raster neighbour: it was moved onto the band.
    bool moved = false;
    /// Moved onto the band's lower limit (the typed value lay outside every band).
    bool ontoLowerEdge = false;
    /// The channel's TX frequency lies in a receive-only band: the stored value of a TX commit
    /// that changed it, or the TX frequency of a channel that an RX commit created with TX = RX.
    bool receiveOnly = false;
    /// An RX commit created the channel (its TX frequency took the same value).
    bool newChannel = false;
    /// Line of the imported file; 0 for a frequency typed into a window.
    int line = 0;

    /// True when there is something to tell.
    bool any() const { return moved || receiveOnly; }
};

/// The notice of committing `typed` as `stored` (a `NormalizeFrequency` result) to `field` of
/// `channel`: moved when `stored` is not the raster point nearest to the typed value; receive-only
/// when a TX value (or the TX of a channel created by this RX commit, `newChannel`) lies in a
/// receive-only band.
FrequencyNotice CheckFrequencyEntry(const BandTable &bands, int channel, FrequencyNotice::Field field,
                                    const std::string &typed, const std::string &stored, bool newChannel = false);

/// The notice as one line in `language` (no line end): "CH 5, RX Freq: "4461" is stored as
/// 470.00000, moved onto the lower edge of band 4 (470-520 MHz)"; an imported one starts with its
/// line ("line 3: ...").
std::string FrequencyNoticeText(const FrequencyNotice &notice, int language);

} // namespace quillon
