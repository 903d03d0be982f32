#pragma once

#include <QString>

#include <optional>

namespace quillon::cli {

/// The longest line the prompts take. A longer line is not read to its end: its first
/// kMaxLineBytes + 1 bytes come back, which no password check accepts.
constexpr int kMaxLineBytes = 64;

/// True when standard input is a terminal (a person types), false for a pipe or a file.
bool StdinIsTerminal();

/// Shows `prompt` on stderr and reads one line from the terminal with echo switched off; the
/// line end is not part of the text. Empty optional at the end of input. Echo comes back on
/// every way out, an interrupt (Ctrl+C), a hang-up or a termination request included; a stop
/// (Ctrl+Z) shows it until the prompt continues.
std::optional<QString> ReadHiddenLine(const QString &prompt);

/// Reads one line from standard input as it is (for scripts); the line end is not part of the
/// text. Empty optional at the end of input. Nothing after the line end is read, and no more
/// than kMaxLineBytes + 1 bytes; the bytes read are wiped once the text is made.
std::optional<QString> ReadLine();

} // namespace quillon::cli
