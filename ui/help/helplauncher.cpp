/*
 * Chooses between an external help file in the application folder and the built-in manual window.
 * Each request checks again whether the file is present. The manual window is created on demand
 * and held by a QPointer that goes null when the closed window deletes itself, so the next request
 * creates a new one.
 */
#include "ui/help/helplauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace quillon {

const QString HelpLauncher::kHelpFileName = QStringLiteral("Halvex_e.chm");

HelpLauncher::HelpLauncher(QString applicationFolder) : m_applicationFolder(std::move(applicationFolder)) {}

HelpLauncher::~HelpLauncher()
{
    delete m_window; // a top-level window of its own: nobody else deletes it
}

bool HelpLauncher::usesHelpFile() const
{
    // The folder is joined to the file name without a separator, so it must end with one.
    return QFileInfo::exists(m_applicationFolder + kHelpFileName);
}

void HelpLauncher::showTopic(HelpContext context, int language)
{
    if (usesHelpFile()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_applicationFolder + kHelpFileName));
        return;
    }
    manual()->showTopic(context, language);
}

void HelpLauncher::showTopic(int contextNumber, int language)
{
    showTopic(static_cast<HelpContext>(contextNumber), language);
}

void HelpLauncher::showTopic(const QString &name, int language)
{
    if (usesHelpFile()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_applicationFolder + kHelpFileName));
        return;
    }
    manual()->showTopic(name, language);
}

// This skips the help-file check, so the built-in contents open even when the file is present.
void HelpLauncher::showContents(int language)
{
    manual()->showTopic(HelpContext::None, language);
}

HelpWindow *HelpLauncher::manual()
{
    // WA_DeleteOnClose deletes the window when it is closed, and the QPointer then reads null.
    if (!m_window) {
        m_window = new HelpWindow;
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return m_window;
}

} // namespace quillon
