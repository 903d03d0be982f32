#pragma once

#include "model/memoryimage.h"
#include "model/settingslayout.h"

namespace quillon {

/// Bit 4 of 0x831: the radio's manual mode, shown as the Manual item of the Settings menu and
/// edited on the Function Setting page.
namespace ManualFlag {
constexpr layout::Field kField = layout::FunctionSettings::kManual;
inline bool get(const MemoryImage &image) { return kField.get(image) != 0; }
inline void set(MemoryImage &image, bool on) { kField.set(image, on ? 1u : 0u); }
} // namespace ManualFlag

} // namespace quillon
