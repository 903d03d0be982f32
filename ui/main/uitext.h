#pragma once

#include <QString>

namespace quillon {

/// Text of `baseId` in the current language, as a QString.
QString UiText(int baseId);

/// A menu caption without its keyboard accelerator, for tooltips: "&Read" gives "Read", and the
/// bracketed accelerator of a Chinese caption goes with its brackets ("读取(&R)" gives "读取").
QString WithoutAccelerator(const QString &caption);

} // namespace quillon
