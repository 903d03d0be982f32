#pragma once

#include <QString>

#include <optional>

namespace quillon::cli {

/// True when standard input is a terminal (a person types), false for a pipe or a file.
bool StdinIsTerminal();

/// Shows `prompt` on stderr and reads one line from the terminal with echo switched off; the
/// line end is not part of the text. Empty optional at the end of input.
std::optional<QString> ReadHiddenLine(const QString &prompt);

/// Reads one line from standard input as it is (for scripts); the line end is not part of the
/// text. Empty optional at the end of input.
std::optional<QString> ReadLine();

} // namespace quillon::cli
