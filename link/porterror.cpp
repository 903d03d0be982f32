/*
 * Turns a failed serial-port open into text for the user, and sets the port's line settings for
 * cloning. PortOpenErrorText adds a hint only for a permission error on a node the user really
 * cannot read and write, so a port held elsewhere gets just the system's text. DeviceAccessHint
 * reads the node's owner, group and mode and suggests joining the group or asking for access. Both
 * look at the node DeviceNodePath resolves; on Windows no hint is given.
 */
#include "link/porterror.h"

#include <QFile>

#ifndef _WIN32
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quillon {
namespace {

bool MayReadAndWrite(const QString &device)
{
#ifdef _WIN32
    Q_UNUSED(device);
    // False here sends a Windows permission error on to DeviceAccessHint, which gives nothing
    // there.
    return false;
#else
    // Read and write are both needed; either one missing counts as no access.
    return ::access(QFile::encodeName(DeviceNodePath(device)).constData(), R_OK | W_OK) == 0;
#endif
}

} // namespace

QString DeviceNodePath(const QString &device)
{
#ifdef _WIN32
    return device;
#else
    if (device.startsWith(QLatin1Char('/')) || device.startsWith(QLatin1String("./"))
        || device.startsWith(QLatin1String("../")))
        return device;
    // A bare name such as "ttyUSB0" becomes "/dev/ttyUSB0".
    return QStringLiteral("/dev/") + device;
#endif
}

QString PortOpenErrorText(const QString &device, QSerialPort::SerialPortError error, const QString &systemText)
{
    QString text = QStringLiteral("%1: %2").arg(device, systemText);
    // When the user may read and write the node, the permission error has another cause, so no
    // group hint is added.
    if (error == QSerialPort::PermissionError && !MayReadAndWrite(device)) {
        const QString hint = DeviceAccessHint(device);
        if (!hint.isEmpty())
            text += QLatin1Char('\n') + hint;
    }
    return text;
}

QString DeviceAccessHint(const QString &device)
{
#ifdef _WIN32
    Q_UNUSED(device);
    return QString();
#else
    struct stat node {};
    // A node that cannot be examined gives an empty hint, and the caller adds nothing.
    if (::stat(QFile::encodeName(DeviceNodePath(device)).constData(), &node) != 0)
        return QString();
    const struct group *owningGroup = ::getgrgid(node.st_gid);
    const QString group = owningGroup && owningGroup->gr_name ? QString::fromLocal8Bit(owningGroup->gr_name)
                                                              : QString::number(node.st_gid);
    const struct passwd *user = ::getpwuid(::getuid());
    // "$USER" stands in the command when the user's name cannot be found, for the shell to fill
    // in.
    const QString userName = user && user->pw_name ? QString::fromLocal8Bit(user->pw_name) : QStringLiteral("$USER");

    // Joining the group helps only when the group may read and write the node; joining root's
    // group would hand out far more than a serial port.
    const bool groupMayUse = (node.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    if (groupMayUse && node.st_gid != 0)
        return QStringLiteral("The device belongs to the group \"%1\": add yourself to that group "
                              "(sudo usermod -aG %1 %2), then log in again.")
            .arg(group, userName);

    const struct passwd *owningUser = ::getpwuid(node.st_uid);
    const QString owner = owningUser && owningUser->pw_name ? QString::fromLocal8Bit(owningUser->pw_name)
                                                            : QString::number(node.st_uid);
    // Permission bits 0660 give "0660"; 0600 gives "0600", padded to three octal digits after the
    // leading zero.
    const QString mode = QStringLiteral("0%1").arg(node.st_mode & 0777, 3, 8, QLatin1Char('0'));
    // Reached when the group may not read and write the node, or the group is root; the last
    // clause names which.
    return QStringLiteral("The device is not accessible to %1: it belongs to the user \"%2\" and the group \"%3\" "
                          "with mode %4, %5. Ask the administrator to give you access to it (for example with a "
                          "udev rule).")
        .arg(userName, owner, group, mode,
             groupMayUse ? QStringLiteral("and the group is not one to join")
                         : QStringLiteral("which lets no group member read and write it"));
#endif
}

// Applied before open, so the port opens already at 9600 baud 8N1.
void ConfigureClonePort(QSerialPort &port)
{
    port.setBaudRate(QSerialPort::Baud9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
}

} // namespace quillon
