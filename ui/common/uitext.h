#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QFont;

namespace quillon {

/// Text of `baseId` in the current language, as a QString.
QString UiText(int baseId);

/// Texts of the core (UTF-8) as a QStringList, in the same order.
QStringList ToQStringList(const std::vector<std::string> &texts);

/// A menu caption without its keyboard accelerator, for tooltips: "&Read" gives "Read", and the
/// bracketed accelerator of a Chinese caption goes with its brackets ("读取(&R)" gives "读取").
QString WithoutAccelerator(const QString &caption);

/// `text` cut in the middle ("/home/.../club.dat") to the width of `averageChars` average
/// characters of `font`, for names from outside (paths, device names) shown in menus and panels
/// that would otherwise grow with them.
QString ElidedName(const QString &text, const QFont &font, int averageChars);
/// Widest name shown in a menu item or tooltip, and in a status bar panel, in average characters
/// (for ElidedName); longer ones are cut in the middle.
constexpr int kMenuNameChars = 80;
constexpr int kPanelNameChars = 60;

/// Qt's own texts (standard buttons of message boxes, file dialogs) in `language`: the desktop's
/// Qt translations for Chinese when they are installed, Qt's English otherwise.
void ApplyToolkitLanguage(int language);

} // namespace quillon
