#pragma once

#include <string>
#include <vector>

#include "model/memoryimage.h"

namespace quillon {

/// One line of a comparison of two memory images: a channel's table cell, a channel field the
/// table does not show, or a run of differing bytes inside a named part of the memory.
struct DiffLine {
    int channel = 0;   ///< 1-128 for a channel's line; 0 for the rest of the memory
    std::string field; ///< column header, channel field or the name of the memory part
    int first = 0;     ///< address range of the bytes the line covers
    int last = 0;
    std::string a;     ///< the first image's text, value or bytes
    std::string b;     ///< the second image's
};

/// Compares two images. A channel whose record or name differs gives one line per table column
/// whose text differs (in `language`), one per differing field that only the single-channel panel
/// shows, and, when neither shows the difference (for example in two empty channels), its
/// differing bytes. A differing setting of the memory layouts gives one line with its values in
/// their units, in `language` ("1 s", "88.50000 MHz", "On"); a value stored outside its range, or
/// two stored forms of one value, add the stored value ("2 s (stored 0)"). A differing text (the
/// power-on and embedded messages, the MSK EOT text) gives one line with both texts in quotes, read
/// with the field's 0xFF padding rule, and its stored bytes when both read the same. Codes and other
/// plain bytes give one line per run of differing bytes within a named part of the memory.
/// Channels come first, then the rest in address order.
std::vector<DiffLine> DiffImages(const MemoryImage &a, const MemoryImage &b, int language);

/// Where a line is: "CH 5" for a channel's line, else its addresses ("0x834", "0xD10-0xD11").
std::string DiffPlace(const DiffLine &line);

/// The closing count of a comparison in `language`: "1 channel, 2 other differences".
std::string DiffCount(const std::vector<DiffLine> &lines, int language);

/// The lines as text for a person: where ("CH 5" or the address), field, the first image's text and
/// the second's, aligned in columns under a heading of the two names (a CJK character counts as two
/// columns, as on a terminal), and a closing count of the channels and other differences in
/// `language`. Texts are taken as they are; a face that must not pass control characters on
/// (a terminal) escapes the lines first.
std::string FormatDiff(const std::vector<DiffLine> &lines, const std::string &nameA, const std::string &nameB,
                       int language = 0);

} // namespace quillon
