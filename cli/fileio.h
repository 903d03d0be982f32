#pragma once

#include <QString>

#include "files/codec.h"
#include "model/memoryimage.h"

namespace quillon::cli {

/// Reads a data file; on failure prints why ("Incorrect File Type." for content that is not a
/// data file) and returns false.
bool LoadDataFile(const QString &path, MemoryImage::Bytes *image);

/// Encodes and writes a data file, replacing `path` as a whole; prints why on failure.
bool StoreDataFile(const QString &path, const MemoryImage::Bytes &image);

/// Reads any file; prints why on failure.
bool LoadFile(const QString &path, Bytes *content);

/// Replaces `path` with `content` as a whole, or writes to stdout when `path` is "-"; prints why
/// on failure.
bool StoreFile(const QString &path, const Bytes &content);

} // namespace quillon::cli
