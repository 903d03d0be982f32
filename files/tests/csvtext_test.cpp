// Decoding channel CSV files at the Qt edge: byte-order marks, GB18030, and the line of bytes that
// no decoding takes.

#include <gtest/gtest.h>

#include "files/csvtext.h"

namespace quillon {

TEST(CsvText, DecodesEachEncodingOrNamesTheLine)
{
    struct Case {
        std::string bytes;
        std::string utf8; // expected text
        int line;         // expected undecodable line
    } cases[] = {
        {"CH\r\n1,\xE6\x97\xA0\r\n", "CH\r\n1,\xE6\x97\xA0\r\n", 0},                 // UTF-8
        {"\xEF\xBB\xBF" "CH\n", "\xEF\xBB\xBF" "CH\n", 0},                            // with its mark, for the reader
        {std::string("\xFF\xFE" "C\0H\0\n\0\xE0\x65", 10), "CH\n\xE6\x97\xA0", 0},    // UTF-16LE
        {std::string("\xFE\xFF\0C\0H\0\n\x65\xE0", 10), "CH\n\xE6\x97\xA0", 0},       // UTF-16BE
        {"CH,TX Power\r\n1,\xB5\xCD\r\n", "CH,TX Power\r\n1,\xE4\xBD\x8E\r\n", 0},    // GBK "低"
        {"CH\r\n1\r\n2,\xFF\xFF\r\n", "", 3},                                          // nothing takes 0xFF 0xFF
        {std::string("\xFF\xFE" "C\0\n\0\n\0\x00\xD8\n\0", 12), "", 3},               // a lone surrogate
        // An incomplete character at the end is refused as one in the middle is.
        {std::string("\xFF\xFE" "C\0\n\0H\0", 7), "", 2},                           // UTF-16, odd byte count
        {std::string("\xFE\xFF\0C\0\n\xD8\x00", 8), "", 2},                        // UTF-16, lone surrogate
        {"CH\r\n1,\xB5\xCD\r\n2,\xB5", "", 3},                                     // GB18030 lead byte
        {"CH\r\n1,\xB5\r\n2", "", 2},                                               // ... in the middle
        {"CH\r\n1,\xE6\x97\xA0\r\n2,\xE6\x97", "", 3},                           // UTF-8 cut short
    };
    for (const auto &c : cases) {
        const CsvText text = DecodeCsvText(Bytes(c.bytes.begin(), c.bytes.end()));
        EXPECT_EQ(text.utf8, c.utf8) << c.bytes;
        EXPECT_EQ(text.undecodableLine, c.line) << c.bytes;
    }
}

} // namespace quillon
