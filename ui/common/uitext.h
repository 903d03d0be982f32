#pragma once

#include <QString>

namespace quillon {

/// Text of `baseId` in the current language, as a QString.
QString UiText(int baseId);

/// A menu caption without its keyboard accelerator, for tooltips: "&Read" gives "Read", and the
/// bracketed accelerator of a Chinese caption goes with its brackets ("读取(&R)" gives "读取").
QString WithoutAccelerator(const QString &caption);

/// Qt's own texts (standard buttons of message boxes, file dialogs) in `language`: the desktop's
/// Qt translations for Chinese when they are installed, Qt's English otherwise.
void ApplyToolkitLanguage(int language);

} // namespace quillon
