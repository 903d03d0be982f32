#include "ui/main/recentmenu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "files/filestore.h"
#include "model/document.h"
#include "text/textids.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"
#include "ui/main/filecommands.h"
#include "ui/main/frmmain.h"
#include "ui/main/maincommands.h"
#include "ui/main/mainmenus.h"
#include "ui/main/mainparts.h"
#include "ui/main/recentfiles.h"

namespace quillon {
namespace {


} // namespace

RecentMenu::RecentMenu(const MainParts &parts, QObject *parent)
    : QObject(parent),
      m_parts(parts),
      m_window(parts.window),
      m_document(*parts.document),
      m_menus(parts.menus),
      m_fileCommands(parts.fileCommands),
      m_recent(std::make_unique<RecentFiles>(*parts.settings))
{
    setObjectName(QStringLiteral("RecentMenu"));
}

RecentMenu::~RecentMenu() = default;

QString RecentMenu::DocumentPath() const
{
    return QString::fromStdString(m_document.path());
}

QStringList RecentMenu::recentFiles() const
{
    return m_recent->files();
}

void RecentMenu::rememberFile()
{
    const QString path = DocumentPath();
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        m_recent->add(path);
        fillRecentMenu();
    }
}

void RecentMenu::fillRecentMenu()
{
    QMenu *menu = m_menus->menu(QStringLiteral("mnuFile_Recent"));
    menu->clear();
    const QStringList files = m_recent->files();
    for (int i = 0; i < files.size(); ++i) {
        // "&1 name" ... the number is the item's accelerator; an "&" of the name is shown as such.
        const QString name = ElidedName(QDir::toNativeSeparators(files.at(i)), menu->font(), kMenuNameChars);
        QAction *item =
            menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        item->setObjectName(QStringLiteral("mnuFile_Recent%1").arg(i + 1));
        const QString path = files.at(i);
        connect(item, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    menu->menuAction()->setEnabled(!files.isEmpty());
}

void RecentMenu::openRecentFile(const QString &path)
{
    m_parts.commands->commitPendingEdits();
    // What took the file's place is said as it is: gone, a folder, or a device or pipe.
    int gone = 0;
    switch (KindOfPath(path)) {
    case PathKind::RegularFile: break;
    case PathKind::Missing: gone = text::RecentFileGone; break;
    case PathKind::Folder: gone = text::RecentIsFolder; break;
    case PathKind::Special: gone = text::RecentIsSpecial; break;
    }
    if (gone != 0) {
        m_recent->remove(path);
        fillRecentMenu();
        Prompter::current().ask(m_window, kProductName, UiText(gone).arg(QDir::toNativeSeparators(path)), Icon::Warning,
                                Buttons::Ok, Answer::Ok);
        return;
    }
    // As Open does: a modified document is offered for saving first.
    if (!m_fileCommands->offerToSave())
        return;
    m_fileCommands->openFile(path);
}

} // namespace quillon

#include "moc_recentmenu.cpp"
