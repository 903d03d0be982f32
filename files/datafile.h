#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "files/codec.h"
#include "model/memoryimage.h"

namespace quillon {

/// The plain form of a data file: "QOLMIR", ten 0xFF, then the 4096 image bytes in address
/// order. The file on disk is this form encoded with EncodeData, nothing else.
namespace DataFile {
constexpr int kHeaderSize = 16;
constexpr int kPlainSize = kHeaderSize + MemoryImage::kSize; // 4112
constexpr char kMagic[] = "QOLMIR";
constexpr int kMagicSize = 6;
/// Largest content taken for a data file. The encoder writes at most the plain form, one byte per
/// pass and the pass count (4368 bytes); anything much larger is refused before it is read.
constexpr int kMaxFileSize = 8 * 1024;
/// Decoding bounds for data files: no pass of a real file produces more than the plain form and
/// its passes' growth, so a pass asking for more than 64 KiB marks a damaged or hostile file.
constexpr DecodeLimits kDecodeLimits{64 * 1024, 2 * 1024 * 1024};
} // namespace DataFile

/// Plain form of an image.
Bytes BuildPlainForm(const MemoryImage::Bytes &image);

/// The image held by a plain form: exactly 4112 bytes beginning with "QOLMIR" (bytes 6-15 are
/// not examined). Nothing for any other content.
std::optional<MemoryImage::Bytes> ImageFromPlainForm(const Bytes &plain);

/// Content of a data file for an image; nothing when the encoding fails.
std::optional<Bytes> EncodeDataFile(const MemoryImage::Bytes &image);

/// The image of a data file's content; nothing when the content is not a data file
/// ("Incorrect File Type."), including content beyond `DataFile::kMaxFileSize` or one whose
/// decoding goes beyond `DataFile::kDecodeLimits`.
std::optional<MemoryImage::Bytes> DecodeDataFile(const Bytes &content);

} // namespace quillon
