#include "ui/main/appicon.h"

namespace quillon {

QIcon AppIcon()
{
    // Title bars, task bars and window switchers take these; the desktop's launchers take the
    // larger pictures installed beside the desktop file. Decoding 128 and 256 pixels as well
    // would hold most of a megabyte for a picture no one is shown.
    QIcon icon;
    for (const int size : {16, 32, 64})
        icon.addFile(QStringLiteral(":/quillon/quillon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace quillon
