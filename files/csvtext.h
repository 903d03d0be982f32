#pragma once

#include <string>

#include "files/codec.h"

namespace quillon {

/// The text of a channel CSV file as the import reads it (UTF-8), or the line where it could not
/// be decoded.
struct CsvText {
    std::string utf8;
    int undecodableLine = 0; ///< 0 when the whole file was decoded
};

/// Decodes the bytes of a CSV file: UTF-8 with or without a byte-order mark as it stands, UTF-16
/// with a byte-order mark, and anything else that is not UTF-8 by the system's encoding (where
/// that is not UTF-8) or else GB18030, as Qt offers them (spreadsheets on Chinese systems save
/// GBK, which GB18030 contains). The first decoding that takes every byte wins; a character cut
/// short at the end of the file (an odd byte of UTF-16, a lone lead byte) is a byte it does not
/// take. When none takes every byte, the line named is the furthest any decoding reached.
CsvText DecodeCsvText(const Bytes &bytes);

} // namespace quillon
