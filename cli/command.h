#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "link/transferenvironment.h"

namespace quillon::cli {

/// Exit statuses of quillon-cli. kNotVerified: write --verify wrote the image, but the radio did not
/// answer the read-back, so nobody knows what it holds.
enum Exit { kOk = 0, kFailed = 1, kUsage = 2, kNotVerified = 3 };

/// One command of quillon-cli.
struct Command {
    const char *name;
    const char *synopsis;    ///< arguments after the command name
    const char *description; ///< one line
    /// Adds the command's options and positional arguments to the parser.
    std::function<void(QCommandLineParser &)> setup;
    /// Runs the command once its arguments are parsed; returns the exit status.
    std::function<int(const QCommandLineParser &)> run;
    int minArgs;
    int maxArgs;
};

/// The commands, in the order `--help` lists them; those that talk to a radio time their
/// exchanges by `transfers`.
std::vector<Command> Commands(const TransferEnvironment &transfers = {});

/// -h, --help of every command.
const QCommandLineOption &CommandHelpOption();

/// The string table's text of `baseId` in the language in use.
QString TextOf(int baseId);

/// Prints one line on stderr; "Incorrect File Type." and other messages come here. Control
/// characters in it (from a path, a cell or a file) are shown escaped (ForTerminal).
void PrintError(const QString &message);

} // namespace quillon::cli
