#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

#include "model/memoryimage.h"

namespace quillon {

/// The backups of radio transfers: every completed read and the image every write sent, kept as
/// data files named by date and time ("2024-05-01_143005_read.dat") in one folder. Backups older
/// than a year are pruned. The application and quillon-cli share the folder.
class BackupStore {
public:
    enum class Kind { Read, Write };
    using Clock = std::function<QDateTime()>;

    /// `folder`: where the backups go (created when needed); `clock`: the time for names and
    /// pruning (tests give a fake one).
    explicit BackupStore(QString folder = DefaultFolder(), Clock clock = &QDateTime::currentDateTime);

    /// Quillon's data folder (QStandardPaths::AppDataLocation of the application, whichever face
    /// asks) followed by "backups".
    static QString DefaultFolder();

    QString folder() const { return m_folder; }

    /// Writes `image` as a backup of a `kind` transfer. Returns its path, or an empty text with
    /// the reason in `error`.
    QString keep(const MemoryImage::Bytes &image, Kind kind, QString *error);

    /// Removes the backups whose name dates them more than a year before now; other files stay.
    /// Returns how many were removed.
    int prune();

private:
    QString m_folder;
    Clock m_clock;
};

} // namespace quillon
