#include "files/backupstore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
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

namespace quillon {
namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd_HHmmss");
const QString kSubfolder = QStringLiteral("backups");
const QString kOrganization = QStringLiteral("Zerith");
const QString kApplication = QStringLiteral("Quillon");
const QString kRecordName = QStringLiteral("backup-record.txt");
const QString kLockName = QStringLiteral("backup-record.lock");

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

/// Most names tried for backups of one kind in one second.
constexpr int kMaxCounter = 1000;
/// The record is a short text; anything much larger is not one this program wrote.
constexpr qint64 kMaxRecordSize = 4 * 1024 * 1024;
/// How long a transfer waits for another face that is updating the record.
constexpr int kLockWaitMs = 5000;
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
        : m_path(folder + QLatin1Char('/') + kRecordName), m_lock(folder + QLatin1Char('/') + kLockName)
    {
    }

    /// Takes the lock and reads the record (a missing record is an empty one). False when the
    /// record cannot be used: locked too long, unreadable, or not an ordinary file of its own.
    bool open()
    {
        if (!m_lock.tryLock(kLockWaitMs))
            return false;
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
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(content.data()),
                                               static_cast<qsizetype>(content.size()));
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList parts = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (parts.size() < 2 || parts.size() > 4)
                continue;
            RecordEntry entry{parts[0], parts[1].toLatin1(), QString(), -1};
            if (parts.size() > 2)
                entry.source = sourceOf(parts[2]);
            bool counted = false;
            const int channels = parts.size() > 3 ? parts[3].toInt(&counted) : -1;
            if (counted && channels >= 0 && channels <= Channels::kCount)
                entry.channels = channels;
            m_entries.push_back(entry);
        }
        return true;
    }

    std::vector<RecordEntry> &entries() { return m_entries; }

    bool save() const
    {
        QByteArray text = "# Backups written by Quillon, one a line: the file name, the SHA-256 of its content,\n"
                          "# where it came from (percent-encoded) and its programmed channels; - for unknown.\n"
                          "# Pruning removes only backups listed here that still hold that content.\n";
        for (const RecordEntry &entry : m_entries)
            text += entry.name.toUtf8() + ' ' + entry.digest + ' ' + sourceColumn(entry.source) + ' '
                    + (entry.channels < 0 ? kNone : QByteArray::number(entry.channels)) + '\n';
        return ReplaceFile(m_path, Bytes(text.begin(), text.end()), nullptr);
    }

private:
    QString m_path;
    QLockFile m_lock;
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

QString BackupStore::keep(const MemoryImage::Bytes &image, Kind kind, QString *error, const QString &source)
{
    const auto content = EncodeDataFile(image);
    if (!content) {
        *error = QStringLiteral("The data could not be encoded.");
        return QString();
    }
    return keepBytes(*content, kind, source, programmedChannels(image), error);
}

QString BackupStore::keepContent(const Bytes &content, Kind kind, QString *error, const QString &source)
{
    // What a save replaced is usually a data file; anything else is kept all the same, uncounted.
    const auto image = DecodeDataFile(content);
    return keepBytes(content, kind, source, image ? programmedChannels(*image) : -1, error);
}

QString BackupStore::keepBytes(const Bytes &content, Kind kind, const QString &source, int channels, QString *error)
{
    if (!QDir().mkpath(m_folder)) {
        *error = QStringLiteral("cannot create the folder %1").arg(m_folder);
        return QString();
    }
    const QString stem = m_clock().toString(kTimeFormat) + QLatin1Char('_') + kindName(kind);
    QString name;
    FileError failure;
    for (int counter = 1; counter <= kMaxCounter; ++counter) {
        name = stem + (counter == 1 ? QString() : QStringLiteral("-%1").arg(counter)) + QStringLiteral(".dat");
        // A name already taken (by a file, a folder or a link) moves on to the next counter.
        if (CreateNewFile(m_folder + QLatin1Char('/') + name, content, &failure))
            break;
        if (failure.fault != FileFault::Exists || counter == kMaxCounter) {
            *error = FileErrorText(failure);
            return QString();
        }
    }
    Record record(m_folder);
    if (record.open()) {
        record.entries().push_back({name, digest(content), source, channels});
        record.save();
    }
    return m_folder + QLatin1Char('/') + name;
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
        replaced->path = keepContent(before, Kind::Replaced, &replaced->error, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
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

} // namespace quillon
