/*
 * Keeps the File > Recent Files submenu in step with a RecentFiles list held in the settings
 * store. Every change to the list is followed by fillMenu, which rebuilds all the items from
 * scratch. Choosing an item calls openRecentFile with the stored path. If the path no longer names
 * a regular file, it is dropped from the list and a message says so; otherwise it is opened
 * through FileCommands after the usual offer to save.
 */
#include "ui/main/recentmenu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "files/filestore.h"
#include "text/textids.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"
#include "ui/main/filecommands.h"
#include "ui/main/recentfiles.h"

namespace quillon {

RecentMenu::RecentMenu(QWidget *window, SettingsStore &settings, FileCommands &files, QMenu *menu, QObject *parent)
    : QObject(parent), m_window(window), m_files(files), m_menu(menu), m_recent(std::make_unique<RecentFiles>(settings))
{
    setObjectName(QStringLiteral("RecentMenu"));
    // Filled at once, so the entries kept from earlier runs show before anything is opened.
    fillMenu();
}

RecentMenu::~RecentMenu() = default;

QStringList RecentMenu::recentFiles() const
{
    return m_recent->files();
}

void RecentMenu::rememberFile(const QString &path)
{
    // An empty path, or one that is not an existing file such as a folder, leaves both the list
    // and the menu untouched.
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        m_recent->add(path);
        fillMenu();
    }
}

void RecentMenu::fillMenu()
{
    // Removes the previous items, so a rebuild never shows a path twice.
    m_menu->clear();
    const QStringList files = m_recent->files();
    for (int i = 0; i < files.size(); ++i) {
        // "&1 name" ... the number is the item's accelerator; an "&" of the name is shown as such.
        const QString name = ElidedName(QDir::toNativeSeparators(files.at(i)), m_menu->font(), kMenuNameChars);
        QAction *item = m_menu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        item->setObjectName(QStringLiteral("mnuFile_Recent%1").arg(i + 1));
        // The stored path, not the shown name, is captured by value, because files is local to
        // this call.
        const QString path = files.at(i);
        connect(item, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    // With an empty list, the Recent Files entry itself is greyed out.
    m_menu->menuAction()->setEnabled(!files.isEmpty());
}

void RecentMenu::openRecentFile(const QString &path)
{
    emit commandStarted();
    // What took the file's place is said as it is: gone, a folder, or a device or pipe.
    int gone = 0;
    // Only a regular file leaves gone at 0.
    switch (KindOfPath(path)) {
    case PathKind::RegularFile: break;
    case PathKind::Missing: gone = text::RecentFileGone; break;
    case PathKind::Folder: gone = text::RecentIsFolder; break;
    case PathKind::Special: gone = text::RecentIsSpecial; break;
    }
    if (gone != 0) {
        // The list and menu are fixed before the message, so the path is already gone from the
        // menu while the box is up.
        m_recent->remove(path);
        fillMenu();
        Prompter::current().ask(m_window, kProductName, UiText(gone).arg(QDir::toNativeSeparators(path)), Icon::Warning,
                                Buttons::Ok, Answer::Ok);
        return;
    }
    // As Open does: a modified document is offered for saving first.
    if (!m_files.offerToSave())
        return;
    m_files.openFile(path);
}

} // namespace quillon

#include "moc_recentmenu.cpp"
