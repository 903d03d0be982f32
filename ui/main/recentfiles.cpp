/*
 * Keeps the recent-files list in the settings slots RecentFiles/File1 onward. The constructor
 * reads each slot in order, skipping empty and repeated paths. add cleans a path and moves it to
 * the front, dropping entries beyond kMaximum; add and remove then rewrite all slots through
 * store.
 */
#include "ui/main/recentfiles.h"

#include <QDir>

#include "settings/settingsstore.h"

namespace quillon {
namespace {

// Slots count from 1: index 0 gives RecentFiles/File1.
QString valueName(int index)
{
    return QStringLiteral("RecentFiles/File%1").arg(index + 1);
}

} // namespace

RecentFiles::RecentFiles(SettingsStore &settings) : m_settings(settings)
{
    for (int i = 0; i < kMaximum; ++i) {
        const QString path = m_settings.value(valueName(i));
        if (!path.isEmpty() && !m_files.contains(path))
            m_files << path;
    }
}

void RecentFiles::add(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    m_files.removeAll(clean);
    m_files.prepend(clean);
    while (m_files.size() > kMaximum)
        m_files.removeLast();
    store();
}

void RecentFiles::remove(const QString &path)
{
    m_files.removeAll(path);
    store();
}

// Every slot is written, emptied ones too, so that a shorter list leaves no stale entry.
void RecentFiles::store()
{
    for (int i = 0; i < kMaximum; ++i)
        m_settings.setValue(valueName(i), i < m_files.size() ? m_files.at(i) : QString());
}

} // namespace quillon
