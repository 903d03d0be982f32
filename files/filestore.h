#pragma once

#include <QString>

#include "files/codec.h"
#include "model/memoryimage.h"

namespace quillon {

/// Reads a whole file. On failure returns false with the system's reason in `error`.
bool ReadWholeFile(const QString &path, Bytes *content, QString *error);

/// Replaces the file at `path` with `content` as a whole: the new content is written beside it
/// and renamed over it only once complete, so that a failure leaves the old file as it was.
bool ReplaceFile(const QString &path, const Bytes &content, QString *error);

/// Outcome of opening a data file.
enum class OpenResult {
    Opened,     ///< `image` holds the file's image
    Unreadable, ///< the file could not be read; `error` says why
    Empty,      ///< the file has no bytes
    Rejected,   ///< not a data file: "Incorrect File Type."
};

/// Reads and checks a data file.
OpenResult OpenDataFile(const QString &path, MemoryImage::Bytes *image, QString *error);

/// Encodes `image` as a data file and replaces the file at `path` with it.
bool SaveDataFile(const QString &path, const MemoryImage::Bytes &image, QString *error);

} // namespace quillon
