#pragma once

#include "model/bandtable.h"
#include "model/memoryimage.h"

namespace quillon {

/// Builds the image of a new document in place: all 0xFF, the fixed settings, signalling and
/// service rows, the band limits of `bands` at 0xD00, and records A and B set to the lower limits
/// of bands 1 and 2. No channels and no names. The snapshot is left to the caller.
void LoadDefaultImage(MemoryImage &image, const BandTable &bands);

/// The bytes of `LoadDefaultImage`, for replacing a document.
MemoryImage::Bytes DefaultImageBytes(const BandTable &bands);

} // namespace quillon
