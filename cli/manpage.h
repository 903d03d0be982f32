#pragma once

#include <QString>

#include "text/manpage.h"

namespace quillon::cli {

/// The exit statuses, as `quillon-cli --help` and the man page's EXIT STATUS give them.
extern const char kExitStatusText[];

/// The manual page quillon-cli(1): every command of `Commands()` with the options and arguments
/// its `--help` shows.
ManPage CliManPage(const QString &version);

} // namespace quillon::cli
