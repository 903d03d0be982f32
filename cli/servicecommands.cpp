// service-password: sets the password of the application's service window. The settings store
// keeps only a salted digest of it.

#include <QFileInfo>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/fileio.h"
#include "cli/passwordprompt.h"
#include "settings/secretwipe.h"
#include "settings/servicepassword.h"
#include "settings/settingsstore.h"

namespace quillon::cli {
namespace {

// The static local gives one object, so the setup lambda and the later parser.value() calls name
// the same option.
const QCommandLineOption &settingsOption()
{
    static const QCommandLineOption option(
        QStringLiteral("settings"),
        QStringLiteral("The application's settings file (an INI file) instead of the user's standard one."),
        QStringLiteral("FILE"));
    return option;
}

// Shared by the terminal and piped paths, so both refuse a malformed password with the same line.
const QString kNotSixDigits =
    QStringLiteral("quillon-cli: the service password must be exactly six decimal digits (0-9)");

/// The typed entries, wiped on every way out of the command.
struct Entries {
    std::optional<QString> password;
    std::optional<QString> again;
    Entries() = default;
    Entries(const Entries &) = delete;
    Entries &operator=(const Entries &) = delete;
    // The destructor wipes whichever entry holds text, so each early return below still clears the
    // typed digits.
    ~Entries()
    {
        for (std::optional<QString> *entry : {&password, &again}) {
            if (*entry)
                WipeText(**entry);
        }
    }
};

int runServicePassword(const QCommandLineParser &parser)
{
    // With no inputs, only the backups folder's own files are compared. An empty --settings value
    // passes at once.
    if (!CheckNotAnInput(parser.value(settingsOption()), {}))
        return kFailed;
    Entries entries;
    std::optional<QString> &password = entries.password;
    if (StdinIsTerminal()) {
        password = ReadHiddenLine(QStringLiteral("New service password (six digits): "));
        // The first entry is checked before the second prompt, so a malformed password is not
        // asked for twice.
        if (password && !ServicePassword::isWellFormed(*password)) {
            PrintError(kNotSixDigits);
            return kFailed;
        }
        std::optional<QString> &again = entries.again;
        if (password)
            again = ReadHiddenLine(QStringLiteral("Repeat it: "));
        if (password && again && *again != *password) {
            PrintError(QStringLiteral("quillon-cli: the two entries differ; the password was not changed"));
            return kFailed;
        }
        // When the second prompt reaches end of input, the first entry is wiped and dropped. It
        // then fails below as "no password given".
        if (!again) {
            WipeText(*password);
            password.reset();
        }
    } else {
        // Piped input gives one line with no confirmation. The check below is the only one on this
        // path.
        password = ReadLine();
    }
    if (!password) {
        PrintError(QStringLiteral("quillon-cli: no password given; the password was not changed"));
        return kFailed;
    }
    // Runs on both paths, so the piped line is checked here too before anything is stored.
    if (!ServicePassword::isWellFormed(*password)) {
        PrintError(kNotSixDigits);
        return kFailed;
    }
    SettingsStore store(parser.value(settingsOption()));
    // Only the result of storing is checked; the message names the settings file as the store
    // reports it.
    if (!ServicePassword::store(store, *password)) {
        PrintError(QStringLiteral("quillon-cli: cannot write the settings file %1").arg(store.fileName()));
        return kFailed;
    }
    // The absolute path shows where a relative --settings value actually resolved.
    PrintError(QStringLiteral("Service password set in %1").arg(QFileInfo(store.fileName()).absoluteFilePath()));
    return kOk;
}

} // namespace

std::vector<Command> ServiceCommands()
{
    return {
        {"service-password", "[--settings FILE]",
         "Sets the six-digit password of the service window (asked twice on a terminal, else one "
         "line from standard input).",
         [](QCommandLineParser &p) { p.addOption(settingsOption()); }, runServicePassword, 0, 0},
    };
}

} // namespace quillon::cli
