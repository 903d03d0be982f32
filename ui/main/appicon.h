#pragma once

#include <QIcon>

namespace quillon {

/// The application's icon (window icon and About box picture).
QIcon AppIcon();

} // namespace quillon
