/*
 * Holds the help option shared by every command and builds the full command list: file, CSV,
 * transfer, diff and service commands, in the order --help lists them.
 */
#include "cli/commands.h"

namespace quillon::cli {

const QCommandLineOption &CommandHelpOption()
{
    static const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    return help;
}

std::vector<Command> Commands(const TransferEnvironment &transfers)
{
    // Only the transfer commands receive `transfers`.
    std::vector<Command> list = FileCommands();
    for (auto &command : CsvCommands())
        list.push_back(std::move(command));
    for (auto &command : TransferCommands(transfers))
        list.push_back(std::move(command));
    for (auto &command : DiffCommands())
        list.push_back(std::move(command));
    for (auto &command : ServiceCommands())
        list.push_back(std::move(command));
    return list;
}

} // namespace quillon::cli
