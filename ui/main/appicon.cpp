#include "ui/main/appicon.h"

namespace quillon {

QIcon AppIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 64, 128, 256})
        icon.addFile(QStringLiteral(":/quillon/quillon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace quillon
