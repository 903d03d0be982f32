#pragma once

#include "model/memoryimage.h"

namespace quillon {

/// Bit 4 of 0x831: the radio's manual mode, shown as the Manual item of the Settings menu and
/// edited on the Function Setting page.
namespace ManualFlag {
constexpr int kAddress = 0x831;
constexpr int kBit = 4;
inline bool get(const MemoryImage &image) { return image.bit(kAddress, kBit); }
inline void set(MemoryImage &image, bool on) { image.setBit(kAddress, kBit, on); }
} // namespace ManualFlag

} // namespace quillon
