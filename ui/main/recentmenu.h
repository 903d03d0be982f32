#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QMenu;
class QWidget;

namespace quillon {

class FileCommands;
class RecentFiles;
class SettingsStore;

/// File > Recent Files: the menu of the last data files opened or saved, newest first, and
/// opening one of them through the file commands (a modified document is offered for saving
/// first, as Open does).
class RecentMenu : public QObject {
    Q_OBJECT

public:
    /// `menu`: the File menu's submenu it fills; the list is kept in `settings`.
    RecentMenu(QWidget *window, SettingsStore &settings, FileCommands &files, QMenu *menu, QObject *parent = nullptr);
    ~RecentMenu() override;

    /// The recent files, newest first.
    QStringList recentFiles() const;
    /// Chooses a recent file: opens it, or removes it from the list with a message when it is gone.
    void openRecentFile(const QString &path);
    /// Puts `path` first in the list when it names a file (after it was opened or saved).
    void rememberFile(const QString &path);

signals:
    /// A recent file was chosen: the open edit is to be committed before anything else.
    void commandStarted();

private:
    /// Fills the submenu from the list.
    void fillMenu();

    QWidget *m_window;
    FileCommands &m_files;
    QMenu *m_menu;
    std::unique_ptr<RecentFiles> m_recent;
};

} // namespace quillon
