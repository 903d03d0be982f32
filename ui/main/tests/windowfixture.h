#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "ui/common/tests/documentimage.h"
#include "ui/main/frmmain.h"

namespace quillon {

/// A main window with its own settings file in a temporary folder and COM1-COM4 mapped to
/// devices that do not exist, so that no test touches a real port or the user's settings.
class WindowFixture {
public:
    /// `settingsText`, when given, is written to the settings file before the window starts.
    explicit WindowFixture(const QByteArray &settingsText = QByteArray());

    frmMain &window() { return *m_window; }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString settingsFile() const { return path(QStringLiteral("quillon.ini")); }
    /// The backups folder the window was started with.
    QString backupFolder() const { return path(QStringLiteral("backups")); }
    QByteArray settingsText() const;
    /// Starts a second window on the same settings file (the next run of the application).
    void restart();

    static StartupOptions options(const QString &settingsFile);

    /// Programs channels `first`..`last` at successive 12.5 kHz steps from 146.000 MHz and sets
    /// channel `first`'s name to "CH1", then refreshes the table (as an opened file would show).
    void programChannels(int first, int last);

    /// Text of a cell of the channel table (channel 1-128, column 0-14) and of a column header.
    QString cell(int channel, int column) const;
    QString header(int column) const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<frmMain> m_window;
};

} // namespace quillon
