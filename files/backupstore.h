#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

#include "model/memoryimage.h"

namespace quillon {

/// The backups of radio transfers: every completed read and the image every write sent, kept as
/// data files named by date and time ("2024-05-01_143005_read.dat") in one folder. The application
/// and quillon-cli share the folder.
///
/// Each backup is written as a new file (never through a link or over anything) and entered in
/// the folder's record ("backup-record.txt": name and SHA-256 of every backup this program wrote).
/// Pruning removes only files of that record whose content is still what was written; a file
/// merely named like a backup, a backup of a version without the record, a link and a file the
/// caller is about to open all stay.
class BackupStore {
public:
    /// The transfer a backup keeps; its name part comes from one table in backupstore.cpp.
    enum class Kind { Read, Write };
    using Clock = std::function<QDateTime()>;

    /// `folder`: where the backups go (created when needed); `clock`: the time for names and
    /// pruning (tests give a fake one).
    explicit BackupStore(QString folder = DefaultFolder(), Clock clock = &QDateTime::currentDateTime);

    /// Quillon's data folder (QStandardPaths::AppDataLocation of the application, whichever face
    /// asks) followed by "backups".
    static QString DefaultFolder();

    /// Name of the record of the backups this program wrote, inside the folder.
    static QString RecordName();

    QString folder() const { return m_folder; }

    /// Writes `image` as a backup of a `kind` transfer and enters it in the record. Returns its
    /// path, or an empty text with the reason in `error`. A backup that was written but could not
    /// be entered in the record is kept (and never pruned).
    QString keep(const MemoryImage::Bytes &image, Kind kind, QString *error);

    /// Removes the recorded backups whose name dates them more than a year before now, except
    /// the files in `spare` (a file about to be opened or written). Returns how many were removed.
    int prune(const QStringList &spare = {});

private:
    QString m_folder;
    Clock m_clock;
};

} // namespace quillon
