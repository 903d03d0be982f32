#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "files/codec.h"
#include "model/memoryimage.h"

namespace quillon {

/// What stands at a path (symbolic links followed).
enum class PathKind {
    Missing,     ///< nothing (yet)
    RegularFile, ///< an ordinary file
    Folder,
    Special,     ///< a device node, pipe, socket or anything else that is not an ordinary file
};

/// What stands at `path` now.
PathKind KindOfPath(const QString &path);

/// Why reading or writing a file failed.
enum class FileFault {
    None,
    System,   ///< the system refused; `FileError::reason` holds its text
    Folder,   ///< the path names a folder
    Special,  ///< the path names a device, pipe or socket: it is neither read nor replaced
    TooLarge, ///< the file holds more bytes than the reader takes; nothing of it was read
    Exists,   ///< something (a file, folder or link, even a dangling one) already has the name
};

struct FileError {
    FileFault fault = FileFault::None;
    QString reason; ///< the system's text for FileFault::System
};

/// English text for a failure, for the command line and logs: the system's reason, or what the
/// path is when that was the reason.
QString FileErrorText(const FileError &error);

/// Reads a whole ordinary file of at most `maxBytes` bytes. Devices, pipes and folders are
/// refused before they are opened (a pipe would wait for a writer forever); a larger file is
/// refused before anything is read, and no more than `maxBytes` are ever read.
bool ReadFileBounded(const QString &path, qint64 maxBytes, Bytes *content, FileError *error);

/// Whether `path` can be replaced as a whole: it is an ordinary file or does not exist yet, and
/// a new file can be made beside it (one is created and removed to find out). Lets a long task
/// such as a read from the radio find an unwritable destination before it starts.
bool CheckReplaceable(const QString &path, FileError *error);

/// Replaces the file at `path` with `content` as a whole: the new content is written beside it,
/// flushed and checked, and renamed over it only once complete, so that a failure (a full disk
/// among them) leaves the old file as it was. Only an ordinary file or a missing path is
/// replaced: device nodes, pipes and folders are refused untouched.
bool ReplaceFile(const QString &path, const Bytes &content, FileError *error);

/// Writes `content` as a new ordinary file at `path`. The name must be free: an existing file,
/// folder or symbolic link (even one pointing nowhere) is never opened, followed or replaced
/// (FileFault::Exists). A write that fails removes the new file again.
bool CreateNewFile(const QString &path, const Bytes &content, FileError *error);

/// Whether `a` and `b` name one file, so that writing one would replace the other. Two existing
/// entries are one file when they are the same device and file number: one name, a hard link or a
/// symbolic link (followed) to the other. A name that does not exist yet is one file with another
/// when both lead to the same place once the links of their folders (and a dangling link itself)
/// are followed: a write would create it there.
bool SameFile(const QString &a, const QString &b);

/// The first of `files` that is the same file as `path` (SameFile); an empty text when none is.
/// Empty entries and "-" (standard input or output) are skipped.
QString FirstSameFile(const QString &path, const QStringList &files);

/// Writes `content` as a new file in `folder` named `stem` + `suffix`, or with a counter
/// ("stem-2.csv", "stem-3.csv" ...) when the name is taken. Each name is created exclusively
/// (CreateNewFile), so that two programs at the same moment never get one file. Returns the
/// path, or an empty text with `error` when no file could be written.
QString CreateNumberedFile(const QString &folder, const QString &stem, const QString &suffix, const Bytes &content,
                           FileError *error);

/// Whether `path` is an ordinary file itself, not a symbolic link (or shortcut) to one.
bool IsPlainFile(const QString &path);

/// Outcome of opening a data file.
enum class OpenResult {
    Opened,     ///< `image` holds the file's image
    Unreadable, ///< the file could not be read (or is no ordinary file); `error` says why
    Empty,      ///< the file has no bytes
    Rejected,   ///< not a data file, too large for one included: "Incorrect File Type."
};

/// Reads and checks a data file; at most `DataFile::kMaxFileSize` bytes are read.
OpenResult OpenDataFile(const QString &path, MemoryImage::Bytes *image, FileError *error);

/// Encodes `image` as a data file and replaces the file at `path` with it.
bool SaveDataFile(const QString &path, const MemoryImage::Bytes &image, FileError *error);

/// The path for a file name the system gave as bytes (a command-line argument). False when the
/// bytes are not a valid name in the system's file-name encoding: such a name cannot be kept
/// unchanged, and a file would be read or written under another name.
bool FileNameFromNative(const QByteArray &native, QString *path);

} // namespace quillon
