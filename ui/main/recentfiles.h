#pragma once

#include <QStringList>

namespace quillon {

class SettingsStore;

/// File > Recent Files: the last eight data files opened or saved, newest first, kept in the
/// settings store as "RecentFiles/File1" to "RecentFiles/File8".
class RecentFiles {
public:
    static constexpr int kMaximum = 8;

    explicit RecentFiles(SettingsStore &settings);

    QStringList files() const { return m_files; }
    /// Puts `path` first (once), dropping the oldest beyond eight, and keeps the list.
    void add(const QString &path);
    /// Takes `path` out of the list and keeps the list.
    void remove(const QString &path);

private:
    void store();

    SettingsStore &m_settings;
    QStringList m_files;
};

} // namespace quillon
