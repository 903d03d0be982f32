/*
 * Converts between a memory image and data file content. The image follows a 16-byte header of the
 * magic padded with 0xFF, and this plain form goes through EncodeData. Reading checks the size
 * limit, decodes within DataFile::kDecodeLimits, then checks length and magic.
 */
#include "files/datafile.h"

#include <algorithm>
#include <cstring>

namespace quillon {

Bytes BuildPlainForm(const MemoryImage::Bytes &image)
{
    Bytes plain(DataFile::kPlainSize, 0xFF);
    std::memcpy(plain.data(), DataFile::kMagic, DataFile::kMagicSize);
    std::copy(image.begin(), image.end(), plain.begin() + DataFile::kHeaderSize);
    return plain;
}

std::optional<MemoryImage::Bytes> ImageFromPlainForm(const Bytes &plain)
{
    if (plain.size() != static_cast<std::size_t>(DataFile::kPlainSize)
        || std::memcmp(plain.data(), DataFile::kMagic, DataFile::kMagicSize) != 0)
        return std::nullopt;
    MemoryImage::Bytes image;
    std::copy(plain.begin() + DataFile::kHeaderSize, plain.end(), image.begin());
    return image;
}

std::optional<Bytes> EncodeDataFile(const MemoryImage::Bytes &image)
{
    return EncodeData(BuildPlainForm(image));
}

std::optional<MemoryImage::Bytes> DecodeDataFile(const Bytes &content)
{
    // Oversized content is refused before any decoding work is spent on it.
    if (content.size() > static_cast<std::size_t>(DataFile::kMaxFileSize))
        return std::nullopt;
    const auto plain = DecodeData(content, DataFile::kDecodeLimits);
    if (!plain)
        return std::nullopt;
    return ImageFromPlainForm(*plain);
}

} // namespace quillon
