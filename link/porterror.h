#pragma once

#include <QSerialPort>
#include <QString>

namespace quillon {

/// The reason a port could not be opened, for the user: the system's text and, for a permission
/// error, the group that owns the device node and how to join it.
QString PortOpenErrorText(const QString &device, QSerialPort::SerialPortError error, const QString &systemText);

/// For a device node the user may not open: "The device /dev/ttyUSB0 belongs to the group
/// "dialout": ..." naming the node's group; empty when the group cannot be told.
QString DeviceGroupHint(const QString &device);

/// Sets 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control.
void ConfigureClonePort(QSerialPort &port);

} // namespace quillon
