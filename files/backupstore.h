#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "files/codec.h"
#include "files/filestore.h"
#include "model/memoryimage.h"

namespace quillon {

/// The backups of radio transfers and saves: every completed read, the image every write sent and
/// the content of every data file a save replaced, kept as files named by date and time
/// ("2024-05-01_143005_read.dat") in one folder. The application and quillon-cli share the folder.
///
/// Each backup is written as a new file (never through a link or over anything) and entered in
/// the folder's record ("backup-record.txt": name and SHA-256 of every backup this program wrote,
/// with where it came from and how many channels it programs, for the Backups window).
/// Pruning removes only files of that record whose content is still what was written; a file
/// merely named like a backup, a backup of a version without the record, a link and a file the
/// caller is about to open all stay.
class BackupStore {
public:
    /// What a backup keeps (a read, a write, a data file's earlier content); its name part comes
    /// from one table in backupstore.cpp.
    enum class Kind { Read, Write, Replaced };
    /// Whether a backup that was kept is entered in the record. One that is not is still kept; it
    /// is noted beside the record, and the next record update that gets the lock enters it (so
    /// that it is pruned like any other).
    struct Listing {
        bool listed = true;
        /// Not listed because another program holds the record's lock, and the lock could not be
        /// proven stale (the holder runs, or runs on another computer, and the lock is recent);
        /// otherwise the record itself cannot be used (unreadable, not an ordinary file).
        bool lockHeld = false;
        /// Not listed, and the note for the next update could not be written either: the backup
        /// stays until it is removed by hand.
        bool neverListed = false;
    };
    /// What became of the content a save replaced: where it was kept, or why it could not be.
    /// Both are empty when nothing was lost (no file there before, or the same bytes).
    struct ReplacedCopy {
        QString path;
        QString error;
        Listing listing; ///< whether the kept copy is in the record
    };
    using Clock = std::function<QDateTime()>;
    /// One backup of the folder as the Backups window lists it.
    struct Backup {
        QString path;
        QDateTime time; ///< from the name
        Kind kind = Kind::Read;
        /// The port a read or write went through, or the data file whose content a save replaced;
        /// empty when unknown (a backup of a version that did not record it, or none in the record).
        QString source;
        /// Programmed channels as recorded when the backup was kept; -1 when the record does not
        /// say (ProgrammedChannels counts them from the file).
        int channels = -1;
    };

    /// `folder`: where the backups go (created when needed); `clock`: the time for names and
    /// pruning (tests give a fake one).
    explicit BackupStore(QString folder = DefaultFolder(), Clock clock = &QDateTime::currentDateTime);

    /// Quillon's data folder (QStandardPaths::AppDataLocation of the application, whichever face
    /// asks) followed by "backups".
    static QString DefaultFolder();

    /// Name of the record of the backups this program wrote, inside the folder.
    static QString RecordName();

    /// The files of the folder this program keeps for itself: the record, its lock and the notes
    /// of backups waiting to be entered. No command writes its output over one of them.
    QStringList ownFiles() const;

    QString folder() const { return m_folder; }

    /// Writes `image` as a backup of a `kind` transfer through `source` (the port) and enters it in
    /// the record. Returns its path, or an empty text with the reason in `error`. A backup that was
    /// written but could not be entered in the record is kept (and never pruned).
    /// `listing` (when given) says whether it was entered in the record.
    QString keep(const MemoryImage::Bytes &image, Kind kind, QString *error, const QString &source = QString(),
                 Listing *listing = nullptr);

    /// Writes `content`, bytes as they were, as a backup of `kind` from `source` (the data file it
    /// was read from) and enters it in the record.
    QString keepContent(const Bytes &content, Kind kind, QString *error, const QString &source = QString(),
                        Listing *listing = nullptr);

    /// The backups in the folder, newest first (several in one second in the order they were
    /// kept): every file named like a backup, with what the record says of it. Reads the record
    /// and the folder, not the backups themselves.
    QList<Backup> list() const;

    /// The channels programmed in the data file at `path` (a channel with a receive frequency);
    /// -1 when it cannot be read as a data file.
    static int ProgrammedChannels(const QString &path);

    /// Encodes `image` and replaces the data file at `path` with it, as SaveDataFile does. When an
    /// ordinary file with other bytes stood there, its content (read just before) is kept as a
    /// Replaced backup once the new file is in place; a copy that cannot be kept never fails the
    /// save, `replaced` says why. Returns false (with `error`) only when the file was not written.
    bool saveDataFile(const QString &path, const MemoryImage::Bytes &image, FileError *error,
                      ReplacedCopy *replaced);

    /// Removes the recorded backups whose name dates them more than a year before now, except
    /// the files in `spare` (a file about to be opened or written). Returns how many were removed.
    int prune(const QStringList &spare = {});

private:
    QString keepBytes(const Bytes &content, Kind kind, const QString &source, int channels, QString *error,
                      Listing *listing);

    QString m_folder;
    Clock m_clock;
};

/// The line that says where a backup of `kind` was kept (for Kind::Replaced, the content a save
/// replaced), in the current language; when it is not listed in the backup record, also why and
/// what becomes of it. quillon-cli prints it and the main window's status log shows it.
QString BackupKeptText(const QString &path, BackupStore::Kind kind, const BackupStore::Listing &listing);

} // namespace quillon
