#pragma once

#include <vector>

#include "link/clonetransfer.h"
#include "model/memoryimage.h"

namespace quillon {

/// Verify after write: the rows a write sends are read back in a second session and compared.
namespace WriteVerify {

/// How long the radio may take to answer the verification's handshake after the write.
constexpr int kHandshakeWindowMs = 10000;

/// The read-back session: the clone read of rows 0 to the last row a write sends.
LinkOptions ReadBackOptions();

/// The rows of a write (0-239) whose bytes in `readBack` differ from those in `sent`.
std::vector<int> DifferingRows(const MemoryImage::Bytes &sent, const MemoryImage::Bytes &readBack);

} // namespace WriteVerify

} // namespace quillon
