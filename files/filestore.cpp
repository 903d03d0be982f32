#include "files/filestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "files/datafile.h"

namespace quillon {
namespace {

/// Bytes asked of the system at a time while reading.
constexpr qint64 kReadChunk = 64 * 1024;

bool fail(FileError *error, FileFault fault, const QString &reason = QString())
{
    if (error)
        *error = {fault, reason};
    return false;
}

bool failSystem(FileError *error, const QFileDevice &file, const char *fallback)
{
    const QString reason = file.errorString();
    return fail(error, FileFault::System, reason.isEmpty() ? QString::fromLatin1(fallback) : reason);
}

std::filesystem::path nativePath(const QString &path)
{
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    const QByteArray name = QFile::encodeName(path);
    return std::filesystem::path(std::string(name.constData(), static_cast<std::size_t>(name.size())));
#endif
}

/// Where a write to `path` would land: an existing entry's own place with every link followed;
/// for a name not there yet, its folder's place (links followed) and the name, following a
/// dangling link to the name it points at. Empty when the place cannot be told.
QString placeOf(const QString &path)
{
    QFileInfo info(path);
    // A few links in a row at most: a loop of links leads nowhere.
    for (int hop = 0; hop < 16; ++hop) {
        if (info.exists())
            return info.canonicalFilePath();
        if (!info.isSymLink())
            break;
        info = QFileInfo(info.symLinkTarget());
    }
    // Folders not made yet are named below the nearest one that exists.
    QString rest = info.fileName();
    QFileInfo folder(QDir::cleanPath(info.absolutePath()));
    while (!folder.exists()) {
        const QString parent = folder.absolutePath();
        if (folder.fileName().isEmpty() || parent == folder.absoluteFilePath())
            return QString();
        rest = folder.fileName() + QLatin1Char('/') + rest;
        folder = QFileInfo(parent);
    }
    const QString canonical = folder.canonicalFilePath();
    return canonical.isEmpty() ? QString() : QDir(canonical).filePath(rest);
}

/// False (with the fault) when `path` is something other than an ordinary file or nothing.
bool mayReplace(const QString &path, FileError *error)
{
    switch (KindOfPath(path)) {
    case PathKind::Folder:
        return fail(error, FileFault::Folder);
    case PathKind::Special:
        return fail(error, FileFault::Special);
    case PathKind::Missing:
    case PathKind::RegularFile:
        break;
    }
    return true;
}

} // namespace

PathKind KindOfPath(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return PathKind::Missing;
    if (info.isDir())
        return PathKind::Folder;
    // isFile() holds for ordinary files only: device nodes, pipes and sockets are not files here.
    return info.isFile() ? PathKind::RegularFile : PathKind::Special;
}

QString FileErrorText(const FileError &error)
{
    switch (error.fault) {
    case FileFault::None:
        return QString();
    case FileFault::System:
        return error.reason;
    case FileFault::Folder:
        return QStringLiteral("it is a folder");
    case FileFault::Special:
        return QStringLiteral("it is a device, pipe or socket, not an ordinary file");
    case FileFault::TooLarge:
        return QStringLiteral("it is too large");
    case FileFault::Exists:
        return QStringLiteral("the name is already taken");
    }
    return QString();
}

bool ReadFileBounded(const QString &path, qint64 maxBytes, Bytes *content, FileError *error)
{
    switch (KindOfPath(path)) {
    case PathKind::Folder:
        return fail(error, FileFault::Folder);
    case PathKind::Special:
        return fail(error, FileFault::Special);
    case PathKind::Missing: // opening it gives the system's reason
    case PathKind::RegularFile:
        break;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failSystem(error, file, "The file cannot be opened.");
    // Replaced by a device or pipe since it was looked at.
    if (file.isSequential())
        return fail(error, FileFault::Special);
    if (file.size() > maxBytes)
        return fail(error, FileFault::TooLarge);
    // The file may grow while it is read: never take more than one byte beyond the limit.
    QByteArray data;
    while (data.size() <= maxBytes) {
        const QByteArray part = file.read(std::min(kReadChunk, maxBytes + 1 - data.size()));
        if (part.isEmpty())
            break;
        data += part;
    }
    if (file.error() != QFileDevice::NoError)
        return failSystem(error, file, "The file cannot be read.");
    if (data.size() > maxBytes)
        return fail(error, FileFault::TooLarge);
    content->assign(data.begin(), data.end());
    return true;
}

bool CheckReplaceable(const QString &path, FileError *error)
{
    if (!mayReplace(path, error))
        return false;
    // Opening makes the new file beside the old one, as a save would; it is removed unused.
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        return failSystem(error, probe, "The file cannot be written.");
    probe.cancelWriting();
    return true;
}

bool ReplaceFile(const QString &path, const Bytes &content, FileError *error)
{
    if (!mayReplace(path, error))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failSystem(error, file, "The file cannot be written.");
    // The content sits in the file's buffer until it is flushed: a full disk shows up only then,
    // and must be seen before commit() renames the new file over the old one.
    const auto size = static_cast<qint64>(content.size());
    if (file.write(reinterpret_cast<const char *>(content.data()), size) != size || !file.flush()) {
        const bool failed = failSystem(error, file, "The file cannot be written.");
        file.cancelWriting();
        return failed;
    }
    if (!file.commit())
        return failSystem(error, file, "The file cannot be written.");
    return true;
}

bool CreateNewFile(const QString &path, const Bytes &content, FileError *error)
{
    QFile file(path);
    // NewOnly creates the file exclusively (O_EXCL, CREATE_NEW): it fails on any existing entry,
    // a dangling symbolic link included, instead of writing where the link points.
    if (!file.open(QIODevice::NewOnly)) {
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink())
            return fail(error, FileFault::Exists);
        return failSystem(error, file, "The file cannot be written.");
    }
    const auto size = static_cast<qint64>(content.size());
    if (file.write(reinterpret_cast<const char *>(content.data()), size) != size || !file.flush()) {
        const bool failed = failSystem(error, file, "The file cannot be written.");
        file.close();
        file.remove();
        return failed;
    }
    file.close();
    return true;
}

QString CreateNumberedFile(const QString &folder, const QString &stem, const QString &suffix, const Bytes &content,
                           FileError *error)
{
    // Enough for any number of files of one name a person or a script makes in one second.
    constexpr int kMaxCounter = 1000;
    const QDir dir(folder);
    FileError failure;
    for (int counter = 1; counter <= kMaxCounter; ++counter) {
        const QString path =
            dir.filePath(stem + (counter == 1 ? QString() : QStringLiteral("-%1").arg(counter)) + suffix);
        // A name already taken (by a file, a folder or a link) moves on to the next counter.
        if (CreateNewFile(path, content, &failure))
            return path;
        if (failure.fault != FileFault::Exists)
            break;
    }
    if (error)
        *error = failure;
    return QString();
}

bool SameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists()) {
        // The device and file number (the file's id on Windows): a hard link is found as well.
        std::error_code error;
        return std::filesystem::equivalent(nativePath(a), nativePath(b), error) && !error;
    }
    if (first.exists() != second.exists())
        return false;
    const QString place = placeOf(a);
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    const Qt::CaseSensitivity names = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity names = Qt::CaseSensitive;
#endif
    return !place.isEmpty() && place.compare(placeOf(b), names) == 0;
}

QString FirstSameFile(const QString &path, const QStringList &files)
{
    if (path.isEmpty() || path == QLatin1String("-"))
        return QString();
    for (const QString &file : files) {
        if (!file.isEmpty() && file != QLatin1String("-") && SameFile(path, file))
            return file;
    }
    return QString();
}

bool IsPlainFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

OpenResult OpenDataFile(const QString &path, MemoryImage::Bytes *image, FileError *error)
{
    Bytes content;
    FileError readError;
    if (!ReadFileBounded(path, DataFile::kMaxFileSize, &content, &readError)) {
        if (error)
            *error = readError;
        // A file larger than any data file is simply not one.
        return readError.fault == FileFault::TooLarge ? OpenResult::Rejected : OpenResult::Unreadable;
    }
    if (content.empty())
        return OpenResult::Empty;
    const auto decoded = DecodeDataFile(content);
    if (!decoded)
        return OpenResult::Rejected;
    *image = *decoded;
    return OpenResult::Opened;
}

bool SaveDataFile(const QString &path, const MemoryImage::Bytes &image, FileError *error)
{
    const auto content = EncodeDataFile(image);
    if (!content)
        return fail(error, FileFault::System, QStringLiteral("The data could not be encoded."));
    return ReplaceFile(path, *content, error);
}

bool FileNameFromNative(const QByteArray &native, QString *path)
{
    *path = QFile::decodeName(native);
    return QFile::encodeName(*path) == native;
}

} // namespace quillon
