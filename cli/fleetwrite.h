#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <istream>
#include <vector>

#include "link/fleetrun.h"

namespace quillon::cli {

/// How the write of one radio ended.
struct RadioWrite {
    FleetResult result = FleetResult::Failed;
    bool partlyWritten = false;
    std::vector<int> differingRows; ///< rows 0-239 the read-back found different
};

/// write --repeat: the same image to one radio after another. `writeRadio` writes the radio on
/// the line (the single write, with its checks, backups and verification). After each radio the
/// log line goes to stdout as CSV (the header first), the log is kept in each of `logFolders`
/// (created when needed) and `logFiles`, and a line from `answers` decides: empty for the next
/// radio, "r" to repeat the last radio when it failed ("r N" for radio N), "q" or the end of input
/// to finish. Returns the exit status: kFailed when a radio's last write failed, else kNotVerified
/// when one was not verified, else kOk.
int RunFleetWrite(const std::function<RadioWrite()> &writeRadio, const QStringList &logFolders,
                  const QStringList &logFiles, std::istream &answers);

} // namespace quillon::cli
