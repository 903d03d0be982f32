#pragma once

#include <QCommandLineOption>
#include <QString>

#include <vector>

#include "files/backupstore.h"
#include "link/transferenvironment.h"
#include "model/memoryimage.h"

namespace quillon::cli {

/// `--no-backup` of write.
const QCommandLineOption &NoBackupOption();
/// `--no-backup` of read, which also keeps no copy of the data file it replaces.
const QCommandLineOption &NoReadBackupOption();
/// `--verify` of write.
const QCommandLineOption &VerifyOption();

/// Removes backups older than a year, at the start of a transfer command; `spare` is the data
/// file the command reads or writes, which stays even when it is an old backup.
void PruneBackups(const QString &spare);

/// Keeps `image` as a backup of a transfer through `device` and says where on stderr; a backup that cannot be written is a line
/// on stderr, never a failed transfer.
void KeepBackup(const MemoryImage::Bytes &image, BackupStore::Kind kind, const QString &device);

/// Reads rows 0-239 back from `device` after a completed write of `sent` and compares them.
/// Returns the exit status: kOk when the radio holds every row, kFailed when rows differ (they
/// go to `differingRows` when given), kNotVerified when the radio did not answer the read-back:
/// the image was written, but what the radio holds is not known.
int VerifyWrite(const QString &device, const MemoryImage &sent, const TransferEnvironment &transfers,
                std::vector<int> *differingRows = nullptr);

} // namespace quillon::cli
