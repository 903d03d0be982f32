#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <optional>

#include "text/manpage.h"

namespace quillon {

/// The command line of the application: quillon [--settings FILE] [--port COMn=DEVICE]...
/// [FILE.dat], with --help, --version and the hidden --man that writes quillon(1).
class AppCommandLine {
public:
    AppCommandLine();

    /// Answers --help, --version and --man on standard output before any window system is
    /// touched, so that they work without a display: the exit status, or nothing when the
    /// application is to start. `arguments` starts with the program.
    std::optional<int> answerWithoutDisplay(const QStringList &arguments);

    /// The parser with every option, for QCommandLineParser::process once the application exists.
    QCommandLineParser &parser() { return m_parser; }
    QString settingsFile() const { return m_parser.value(m_settings); }
    QStringList portOverrides() const { return m_parser.values(m_port); }

    /// The --help text, its usage line naming the program as "quillon".
    QString helpText() const;
    /// quillon(1), with the options and arguments of helpText().
    ManPage manPage() const;

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_settings;
    QCommandLineOption m_port;
    QCommandLineOption m_man;
};

} // namespace quillon
