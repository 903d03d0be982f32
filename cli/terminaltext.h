#pragma once

#include <string>

namespace quillon::cli {

/// Whether line breaks survive `ForTerminal`.
enum class LineBreaks { Escape, Keep };

/// `text` (UTF-8, possibly not valid) as it may be shown on a terminal: every control character
/// (U+0000-U+001F, U+007F-U+009F) and every stray byte 0x80-0x9F that is not part of valid UTF-8
/// (a C1 control to a terminal in an 8-bit mode) is written as \xHH with two lower-case hex digits ("\x1b" for ESC), so that names and file contents cannot
/// move the cursor, clear the screen or set the window title. With LineBreaks::Keep, "\n" and
/// "\r\n" stay line breaks; a lone "\r" is still escaped.
std::string ForTerminal(const std::string &text, LineBreaks lineBreaks = LineBreaks::Escape);

} // namespace quillon::cli
