#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace quillon {

class Document;
class FileCommands;
class MainMenus;
class RecentFiles;
struct MainParts;

/// File > Recent Files: the menu of the last data files opened or saved, newest first, and
/// opening one of them.
class RecentMenu : public QObject {
    Q_OBJECT

public:
    RecentMenu(const MainParts &parts, QObject *parent = nullptr);
    ~RecentMenu() override;

    /// The recent files, newest first.
    QStringList recentFiles() const;
    /// Chooses a recent file: opens it, or removes it from the list with a message when it is gone.
    void openRecentFile(const QString &path);
    /// Puts the document's file first in the list (after it was opened or saved).
    void rememberFile();
    /// Fills the submenu from the list.
    void fillRecentMenu();

private:
    QString DocumentPath() const;

    const MainParts &m_parts;
    QWidget *m_window;
    Document &m_document;
    MainMenus *m_menus;
    FileCommands *m_fileCommands;
    std::unique_ptr<RecentFiles> m_recent;
};

} // namespace quillon
