#pragma once

#include <QIcon>
#include <QString>

namespace quillon {

/// The picture of the toolbar button with this key, drawn in code (simple line art).
QIcon ToolbarIcon(const QString &key);

} // namespace quillon
