#pragma once

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

#include "files/backupstore.h"
#include "files/codec.h"
#include "model/memoryimage.h"

namespace quillon::cli {

/// Largest input of the commands that take any bytes (encode, decode): the largest result of one
/// decoded pass. decode takes only passes that the encoder writes (kEncodedDataLimits).
constexpr qint64 kMaxAnyInput = static_cast<qint64>(kAnyDataLimits.passOutput);

/// False, with a line as cp gives it ("quillon-cli: 'b.dat' and 'a.dat' are the same file"), when
/// writing `output` would replace one of `inputs` (the same device and file number: the same
/// name, a hard link or a symbolic link to it) or one of the files the backups folder keeps for
/// itself (its record, the record's lock). Every command that writes a file asks before it reads
/// the radio or writes anything. "-" (standard output) is never refused.
bool CheckNotAnInput(const QString &output, const QStringList &inputs);

/// Reads a data file; on failure prints why ("Incorrect File Type." for content that is not a
/// data file) and returns false.
bool LoadDataFile(const QString &path, MemoryImage::Bytes *image);

/// Encodes and writes a data file, replacing `path` as a whole; prints why on failure. With
/// `keepReplaced`, the content of a file it replaces is kept in the backups folder and a line on
/// stderr says where (or why it could not be kept, which does not fail the command).
bool StoreDataFile(const QString &path, const MemoryImage::Bytes &image, bool keepReplaced);

/// `--no-backup` of the commands that write a data file over an existing one (new, pack, import).
const QCommandLineOption &NoReplacedBackupOption();

/// Reads an ordinary file of at most `maxBytes` bytes; prints why on failure.
bool LoadFile(const QString &path, qint64 maxBytes, Bytes *content);

/// Replaces `path` with `content` as a whole, or writes to stdout when `path` is "-"; prints why
/// on failure.
bool StoreFile(const QString &path, const Bytes &content);

/// Whether standard output is a terminal (a person reads it) rather than a file or a pipe.
bool StdoutIsTerminal();

/// Finds out before a long task whether `path` could be written at its end; prints why not.
bool CheckDestination(const QString &path);

} // namespace quillon::cli
