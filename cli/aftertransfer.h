#pragma once

#include <QCommandLineOption>
#include <QString>

#include "files/backupstore.h"
#include "model/memoryimage.h"

namespace quillon::cli {

/// `--no-backup` of read and write.
const QCommandLineOption &NoBackupOption();
/// `--verify` of write.
const QCommandLineOption &VerifyOption();

/// Removes backups older than a year, at the start of a transfer command; `spare` is the data
/// file the command reads or writes, which stays even when it is an old backup.
void PruneBackups(const QString &spare);

/// Keeps `image` as a backup and says where on stderr; a backup that cannot be written is a line
/// on stderr, never a failed transfer.
void KeepBackup(const MemoryImage::Bytes &image, BackupStore::Kind kind);

/// Reads rows 0-239 back from `device` after a completed write of `sent` and compares them.
/// Returns the exit status: failed when rows differ; a radio that does not answer makes the
/// verification not possible, which leaves the write successful.
int VerifyWrite(const QString &device, const MemoryImage &sent);

} // namespace quillon::cli
