#pragma once

#include <string>
#include <vector>

#include "model/memoryimage.h"

namespace quillon {

/// A setting as the optional-features window names it, with its value as text.
struct SettingText {
    std::string name;  ///< the window's caption ("Squelch Level")
    std::string value; ///< the value with its unit ("5", "2 s", "Off"), UTF-8
};

/// The radio-wide function settings of the image in `language` (0 English, 1 Chinese), in the
/// order the "Function Setting" page lists them, then the PTT ID type and ANI: captions from the
/// string table, values through the layout's value types (a stored value outside its list gives
/// the item the window shows for it). The hidden side-tone switch is left out.
std::vector<SettingText> FunctionSettingTexts(const MemoryImage &image, int language);

} // namespace quillon
