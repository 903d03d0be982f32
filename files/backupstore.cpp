#include "files/backupstore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

#include "files/datafile.h"
#include "files/filestore.h"
#include "model/channelrecord.h"
#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon {
namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd_HHmmss");
const QString kSubfolder = QStringLiteral("backups");
const QString kOrganization = QStringLiteral("Zerith");
const QString kApplication = QStringLiteral("Quillon");
const QString kRecordName = QStringLiteral("backup-record.txt");
const QString kLockName = QStringLiteral("backup-record.lock");
/// A backup kept while the record could not be updated is noted in a file of its own
/// ("backup-record-pending-2024-05-01_143005_read.dat.txt", holding its record line) until the
/// next update that gets the lock enters it.
const QString kNotePrefix = QStringLiteral("backup-record-pending-");
const QString kNoteSuffix = QStringLiteral(".txt");

/// The kinds of backup and the part of the file name each gets ("_read.dat").
struct KindName {
    BackupStore::Kind kind;
    const char *name;
};
constexpr KindName kKinds[] = {
    {BackupStore::Kind::Read, "read"},
    {BackupStore::Kind::Write, "write"},
    {BackupStore::Kind::Replaced, "replaced"},
};

QString kindName(BackupStore::Kind kind)
{
    for (const KindName &entry : kKinds)
        if (entry.kind == kind)
            return QString::fromLatin1(entry.name);
    return QString();
}

/// A backup's name: the time, the kind, an optional counter for several in one second.
const QRegularExpression &backupName()
{
    static const QRegularExpression pattern = [] {
        QStringList kinds;
        for (const KindName &entry : kKinds)
            kinds << QString::fromLatin1(entry.name);
        return QRegularExpression(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}_\\d{6})_(%1)(-\\d+)?\\.dat$")
                                      .arg(kinds.join(QLatin1Char('|'))));
    }();
    return pattern;
}

/// The record is a short text; anything much larger is not one this program wrote.
constexpr qint64 kMaxRecordSize = 4 * 1024 * 1024;
/// How long an update of the record waits for another program (the other face, another
/// quillon-cli) that holds its lock. A lock whose holder has ended is proven stale at the first
/// try, whatever the wait; the wait only lets a running holder finish its update, which reads and
/// rewrites one short text (a few milliseconds; a prune of a year of backups reads each old one,
/// well under a second). Longer than that, the holder is not updating the record but hanging, or
/// runs on another computer, and waiting longer proves nothing before the lock is 30 seconds old
/// (QLockFile's stale time).
constexpr int kLockWaitMs = 1500;
/// Largest note of a backup waiting to be entered: one record line.
constexpr qint64 kMaxNoteSize = 4096;
/// Largest file whose content a save keeps when it replaces it. A data file is far smaller; this
/// bounds what Save As over some other large file would read into memory.
constexpr qint64 kMaxReplacedSize = 16 * 1024 * 1024;
static_assert(kMaxReplacedSize >= DataFile::kMaxFileSize);

QByteArray digest(const Bytes &content)
{
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char *>(content.data()),
                                                   static_cast<qsizetype>(content.size())),
                                    QCryptographicHash::Sha256)
        .toHex();
}

/// The record's stand-in for an empty or unknown column.
const QByteArray kNone = QByteArrayLiteral("-");

/// One line of the record: a backup's file name, the SHA-256 of what was written and, since the
/// Backups window lists them, where it came from (percent-encoded UTF-8, so that it holds no
/// space) and its programmed channels. Lines of the first form have the first two columns only.
struct RecordEntry {
    QString name;
    QByteArray digest;
    QString source;
    int channels = -1;
};

QByteArray sourceColumn(const QString &source)
{
    return source.isEmpty() ? kNone : QUrl::toPercentEncoding(source, QByteArray(), kNone);
}

QString sourceOf(const QString &column)
{
    return column == QLatin1String(kNone) ? QString() : QUrl::fromPercentEncoding(column.toLatin1());
}

QByteArray recordLine(const RecordEntry &entry)
{
    return entry.name.toUtf8() + ' ' + entry.digest + ' ' + sourceColumn(entry.source) + ' '
           + (entry.channels < 0 ? kNone : QByteArray::number(entry.channels)) + '\n';
}

/// The entry of a line of the record; false for a comment or a line of another form.
bool parseRecordLine(const QString &line, RecordEntry *entry)
{
    if (line.startsWith(QLatin1Char('#')))
        return false;
    const QStringList parts = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 2 || parts.size() > 4)
        return false;
    *entry = {parts[0], parts[1].toLatin1(), QString(), -1};
    if (parts.size() > 2)
        entry->source = sourceOf(parts[2]);
    bool counted = false;
    const int channels = parts.size() > 3 ? parts[3].toInt(&counted) : -1;
    if (counted && channels >= 0 && channels <= Channels::kCount)
        entry->channels = channels;
    return true;
}

QString textOf(const Bytes &content)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(content.data()), static_cast<qsizetype>(content.size()));
}

/// Who holds a lock file, as QLockFile tells it.
struct LockHolder {
    qint64 pid = 0;
    QString host;
    QString application;
    bool operator==(const LockHolder &other) const
    {
        return pid == other.pid && host == other.host && application == other.application;
    }
};

/// The holders this process waited for in vain, by lock file. An update that finds the same
/// holder again tries once and does not wait: a command pays the wait once, not at each of its
/// updates (prune, backup, replaced copy).
class StuckLocks {
public:
    static StuckLocks &instance()
    {
        static StuckLocks locks;
        return locks;
    }
    bool known(const QString &lockPath, const LockHolder &holder)
    {
        const QMutexLocker locker(&m_mutex);
        const auto found = m_holders.constFind(lockPath);
        return found != m_holders.constEnd() && *found == holder;
    }
    void remember(const QString &lockPath, const LockHolder &holder)
    {
        const QMutexLocker locker(&m_mutex);
        m_holders.insert(lockPath, holder);
    }
    void forget(const QString &lockPath)
    {
        const QMutexLocker locker(&m_mutex);
        m_holders.remove(lockPath);
    }

private:
    QMutex m_mutex;
    QHash<QString, LockHolder> m_holders;
};

int programmedChannels(const MemoryImage::Bytes &bytes)
{
    MemoryImage image;
    image.assign(bytes);
    int count = 0;
    for (int channel = 1; channel <= Channels::kCount; ++channel)
        count += ChannelRecord::view(image, channel).isEmpty() ? 0 : 1;
    return count;
}

/// The record of a folder, read and rewritten under its lock.
class Record {
public:
    explicit Record(const QString &folder)
        : m_folder(folder), m_path(folder + QLatin1Char('/') + kRecordName),
          m_lockPath(folder + QLatin1Char('/') + kLockName), m_lock(m_lockPath)
    {
    }

    /// Takes the lock and reads the record (a missing record is an empty one), entering the
    /// backups noted while it could not be updated. False when the record cannot be used: its
    /// lock is held (lockHeld()), or it is unreadable or not an ordinary file of its own.
    bool open()
    {
        if (!takeLock())
            return false;
        if (!read())
            return false;
        enterNotes();
        return true;
    }

    /// open() failed because another program holds the lock and it could not be proven stale.
    bool lockHeld() const { return m_lockHeld; }

    std::vector<RecordEntry> &entries() { return m_entries; }

    bool save() const
    {
        QByteArray text = "# Backups written by Quillon, one a line: the file name, the SHA-256 of its content,\n"
                          "# where it came from (percent-encoded) and its programmed channels; - for unknown.\n"
                          "# Pruning removes only backups listed here that still hold that content.\n";
        for (const RecordEntry &entry : m_entries)
            text += recordLine(entry);
        return ReplaceFile(m_path, Bytes(text.begin(), text.end()), nullptr);
    }

    /// Notes `entry` beside the record for the next update that gets the lock; false when the
    /// note cannot be written.
    bool note(const RecordEntry &entry) const
    {
        const QByteArray line = recordLine(entry);
        return CreateNewFile(QDir(m_folder).filePath(kNotePrefix + entry.name + kNoteSuffix),
                             Bytes(line.begin(), line.end()), nullptr);
    }

private:
    bool takeLock()
    {
        // A holder this process already waited for in vain gets one more try, not another wait.
        LockHolder holder;
        const bool holderKnown = m_lock.getLockInfo(&holder.pid, &holder.host, &holder.application);
        const int wait = holderKnown && StuckLocks::instance().known(m_lockPath, holder) ? 0 : kLockWaitMs;
        if (m_lock.tryLock(wait)) {
            StuckLocks::instance().forget(m_lockPath);
            return true;
        }
        m_lockHeld = m_lock.error() == QLockFile::LockFailedError;
        if (m_lockHeld && m_lock.getLockInfo(&holder.pid, &holder.host, &holder.application))
            StuckLocks::instance().remember(m_lockPath, holder);
        return false;
    }

    bool read()
    {
        switch (KindOfPath(m_path)) {
        case PathKind::Missing:
            return !QFileInfo(m_path).isSymLink();
        case PathKind::RegularFile:
            break;
        case PathKind::Folder:
        case PathKind::Special:
            return false;
        }
        Bytes content;
        if (!IsPlainFile(m_path) || !ReadFileBounded(m_path, kMaxRecordSize, &content, nullptr))
            return false;
        for (const QString &line : textOf(content).split(QLatin1Char('\n'))) {
            RecordEntry entry;
            if (parseRecordLine(line, &entry))
                m_entries.push_back(entry);
        }
        return true;
    }

    /// Enters the backups noted beside the record and removes their notes once the record holds
    /// them. A note is trusted only for the backup its own name gives.
    void enterNotes()
    {
        const QDir dir(m_folder);
        const QStringList notes = dir.entryList({kNotePrefix + QLatin1Char('*') + kNoteSuffix},
                                                QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
        if (notes.isEmpty())
            return;
        QSet<QString> listed;
        for (const RecordEntry &entry : m_entries)
            listed.insert(entry.name);
        QStringList entered;
        bool changed = false;
        for (const QString &note : notes) {
            const QString name = note.mid(kNotePrefix.size(), note.size() - kNotePrefix.size() - kNoteSuffix.size());
            Bytes content;
            RecordEntry entry;
            if (!backupName().match(name).hasMatch() || !IsPlainFile(dir.filePath(note))
                || !ReadFileBounded(dir.filePath(note), kMaxNoteSize, &content, nullptr)
                || !parseRecordLine(textOf(content), &entry) || entry.name != name)
                continue;
            if (!listed.contains(name)) {
                m_entries.push_back(entry);
                listed.insert(name);
                changed = true;
            }
            entered << dir.filePath(note);
        }
        if (changed && !save())
            return;
        for (const QString &path : entered)
            QFile::remove(path);
    }

    QString m_folder;
    QString m_path;
    QString m_lockPath;
    QLockFile m_lock;
    bool m_lockHeld = false;
    std::vector<RecordEntry> m_entries;
};

/// The time of a backup's name ("2024-05-01_143005"), read field by field: a thousand names are
/// listed at once, and a format string is parsed anew for every one.
QDateTime timeOfName(const QString &text)
{
    const auto number = [&text](int from, int length) { return QStringView(text).mid(from, length).toInt(); };
    return QDateTime(QDate(number(0, 4), number(5, 2), number(8, 2)), QTime(number(11, 2), number(13, 2), number(15, 2)));
}

/// Paths under which the files of `paths` may be met, links resolved.
QSet<QString> pathsOf(const QStringList &paths)
{
    QSet<QString> set;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        set.insert(QDir::cleanPath(info.absoluteFilePath()));
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty())
            set.insert(canonical);
    }
    return set;
}

} // namespace

BackupStore::BackupStore(QString folder, Clock clock) : m_folder(std::move(folder)), m_clock(std::move(clock)) {}

QString BackupStore::DefaultFolder()
{
    // quillon-cli has a name of its own; both faces keep their backups under the application's.
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(kOrganization);
    QCoreApplication::setApplicationName(kApplication);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setApplicationName(application);
    return data + QLatin1Char('/') + kSubfolder;
}

QString BackupStore::RecordName()
{
    return kRecordName;
}

QStringList BackupStore::ownFiles() const
{
    const QDir dir(m_folder);
    QStringList files{dir.filePath(kRecordName), dir.filePath(kLockName)};
    for (const QString &note : dir.entryList({kNotePrefix + QLatin1Char('*') + kNoteSuffix},
                                             QDir::Files | QDir::System | QDir::Hidden))
        files << dir.filePath(note);
    return files;
}

QString BackupStore::keep(const MemoryImage::Bytes &image, Kind kind, QString *error, const QString &source,
                          Listing *listing)
{
    const auto content = EncodeDataFile(image);
    if (!content) {
        *error = QStringLiteral("The data could not be encoded.");
        return QString();
    }
    return keepBytes(*content, kind, source, programmedChannels(image), error, listing);
}

QString BackupStore::keepContent(const Bytes &content, Kind kind, QString *error, const QString &source,
                                 Listing *listing)
{
    // What a save replaced is usually a data file; anything else is kept all the same, uncounted.
    const auto image = DecodeDataFile(content);
    return keepBytes(content, kind, source, image ? programmedChannels(*image) : -1, error, listing);
}

QString BackupStore::keepBytes(const Bytes &content, Kind kind, const QString &source, int channels, QString *error,
                               Listing *listing)
{
    if (!QDir().mkpath(m_folder)) {
        *error = QStringLiteral("cannot create the folder %1").arg(m_folder);
        return QString();
    }
    const QString stem = m_clock().toString(kTimeFormat) + QLatin1Char('_') + kindName(kind);
    FileError failure;
    const QString path = CreateNumberedFile(m_folder, stem, QStringLiteral(".dat"), content, &failure);
    if (path.isEmpty()) {
        *error = FileErrorText(failure);
        return QString();
    }
    const QString name = QFileInfo(path).fileName();
    const RecordEntry entry{name, digest(content), source, channels};
    Record record(m_folder);
    Listing listed;
    if (record.open()) {
        record.entries().push_back(entry);
        listed.listed = record.save();
    } else {
        listed.listed = false;
        listed.lockHeld = record.lockHeld();
    }
    // The backup stays either way; noted, it is entered (and later pruned) by the next update.
    if (!listed.listed)
        listed.neverListed = !record.note(entry);
    if (listing)
        *listing = listed;
    return path;
}

bool BackupStore::saveDataFile(const QString &path, const MemoryImage::Bytes &image, FileError *error,
                               ReplacedCopy *replaced)
{
    *replaced = {};
    const auto content = EncodeDataFile(image);
    if (!content) {
        if (error)
            *error = {FileFault::System, QStringLiteral("The data could not be encoded.")};
        return false;
    }
    // Only an ordinary file is replaced (a folder or device is refused by the save itself); the
    // bytes it holds now are what the save would lose.
    Bytes before;
    bool loses = false;
    FileError readError;
    if (KindOfPath(path) == PathKind::RegularFile) {
        if (ReadFileBounded(path, kMaxReplacedSize, &before, &readError))
            loses = !before.empty() && before != *content;
        else
            replaced->error = readError.fault == FileFault::TooLarge
                                  ? QStringLiteral("%1 holds more than %2 bytes").arg(path).arg(kMaxReplacedSize)
                                  : QStringLiteral("cannot read %1: %2").arg(path, FileErrorText(readError));
    }
    if (!ReplaceFile(path, *content, error)) {
        replaced->error.clear(); // nothing was replaced
        return false;
    }
    // Kept once the new file is in place: a save that failed replaced nothing.
    if (loses)
        replaced->path = keepContent(before, Kind::Replaced, &replaced->error,
                                     QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), &replaced->listing);
    return true;
}

QList<BackupStore::Backup> BackupStore::list() const
{
    QList<Backup> backups;
    const QDir dir(m_folder);
    if (!dir.exists())
        return backups;
    // What the record says, by name; its order is the order the backups were kept in.
    struct Known {
        int order;
        const RecordEntry *entry;
    };
    Record record(m_folder);
    const bool recorded = record.open();
    QHash<QString, Known> known;
    if (recorded) {
        for (std::size_t i = 0; i < record.entries().size(); ++i)
            known.insert(record.entries()[i].name, {static_cast<int>(i), &record.entries()[i]});
    }
    struct Listed {
        Backup backup;
        int order;
        int counter;
    };
    std::vector<Listed> listed;
    for (const QString &name : dir.entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden)) {
        const auto match = backupName().match(name);
        if (!match.hasMatch())
            continue;
        Listed item{{dir.filePath(name), timeOfName(match.captured(1)), Kind::Read, {}, -1},
                    -1, match.captured(3).isEmpty() ? 1 : match.captured(3).mid(1).toInt()};
        for (const KindName &entry : kKinds)
            if (match.captured(2) == QLatin1String(entry.name))
                item.backup.kind = entry.kind;
        const auto found = known.constFind(name);
        if (found != known.constEnd()) {
            item.order = found->order;
            item.backup.source = found->entry->source;
            item.backup.channels = found->entry->channels;
        }
        listed.push_back(std::move(item));
    }
    std::sort(listed.begin(), listed.end(), [](const Listed &x, const Listed &y) {
        if (x.backup.time != y.backup.time)
            return x.backup.time > y.backup.time;
        if (x.order != y.order)
            return x.order > y.order;
        return x.counter > y.counter;
    });
    backups.reserve(static_cast<qsizetype>(listed.size()));
    for (Listed &item : listed)
        backups.push_back(std::move(item.backup));
    return backups;
}

int BackupStore::ProgrammedChannels(const QString &path)
{
    MemoryImage::Bytes image{};
    if (OpenDataFile(path, &image, nullptr) != OpenResult::Opened)
        return -1;
    return programmedChannels(image);
}

int BackupStore::prune(const QStringList &spare)
{
    Record record(m_folder);
    if (!record.open())
        return 0;
    const QDateTime oldest = m_clock().addYears(-1);
    const QSet<QString> spared = pathsOf(spare);
    const QDir dir(m_folder);
    int removed = 0;
    bool changed = false;
    std::vector<RecordEntry> kept;
    for (const RecordEntry &entry : record.entries()) {
        const auto match = backupName().match(entry.name);
        const QString path = dir.filePath(entry.name);
        const QFileInfo info(path);
        // A name the record should not hold, or a backup since removed by hand: forgotten.
        if (!match.hasMatch() || (!info.exists() && !info.isSymLink())) {
            changed = true;
            continue;
        }
        const QDateTime made = QDateTime::fromString(match.captured(1), kTimeFormat);
        if (!made.isValid() || made >= oldest || pathsOf({path}).intersects(spared)) {
            kept.push_back(entry);
            continue;
        }
        // Only the very file that was written goes: an ordinary file holding the same bytes. A
        // file put in its place is the user's, and the record forgets the name.
        Bytes content;
        changed = true;
        if (!IsPlainFile(path) || !ReadFileBounded(path, kMaxReplacedSize, &content, nullptr)
            || digest(content) != entry.digest)
            continue;
        if (QFile::remove(path))
            ++removed;
        else
            kept.push_back(entry); // tried again at the next start
    }
    if (changed) {
        record.entries() = std::move(kept);
        record.save();
    }
    return removed;
}

QString BackupKeptText(const QString &path, BackupStore::Kind kind, const BackupStore::Listing &listing)
{
    const auto say = [](int id) { return QString::fromStdString(Text(id)); };
    const bool replaced = kind == BackupStore::Kind::Replaced;
    if (listing.listed)
        return say(replaced ? text::ReplacedKept : text::BackupKept).arg(path);
    const int line = listing.neverListed ? (replaced ? text::ReplacedKeptNeverListed : text::BackupKeptNeverListed)
                                         : (replaced ? text::ReplacedKeptUnlisted : text::BackupKeptUnlisted);
    // One multi-argument arg(): a "%2" in the path stays as it is.
    return say(line).arg(path, say(listing.lockHeld ? text::RecordLockHeld : text::RecordUnusable));
}

} // namespace quillon
