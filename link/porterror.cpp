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
    return false;
#else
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
    return QStringLiteral("/dev/") + device;
#endif
}

QString PortOpenErrorText(const QString &device, QSerialPort::SerialPortError error, const QString &systemText)
{
    QString text = QStringLiteral("%1: %2").arg(device, systemText);
    if (error == QSerialPort::PermissionError && !MayReadAndWrite(device)) {
        const QString hint = DeviceGroupHint(device);
        if (!hint.isEmpty())
            text += QLatin1Char('\n') + hint;
    }
    return text;
}

QString DeviceGroupHint(const QString &device)
{
#ifdef _WIN32
    Q_UNUSED(device);
    return QString();
#else
    struct stat node {};
    if (::stat(QFile::encodeName(DeviceNodePath(device)).constData(), &node) != 0)
        return QString();
    const struct group *owner = ::getgrgid(node.st_gid);
    if (!owner || !owner->gr_name)
        return QString();
    const QString group = QString::fromLocal8Bit(owner->gr_name);
    const struct passwd *user = ::getpwuid(::getuid());
    const QString userName = user && user->pw_name ? QString::fromLocal8Bit(user->pw_name) : QStringLiteral("$USER");
    return QStringLiteral("The device belongs to the group \"%1\": add yourself to that group "
                          "(sudo usermod -aG %1 %2), then log in again.")
        .arg(group, userName);
#endif
}

void ConfigureClonePort(QSerialPort &port)
{
    port.setBaudRate(QSerialPort::Baud9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
}

} // namespace quillon
