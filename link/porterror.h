#pragma once

#include <QSerialPort>
#include <QString>

namespace quillon {

/// The reason a port could not be opened, for the user: the system's text and, when the user may
/// not read and write the device node, the group that owns it and how to join it. A port that is
/// merely in use (locked or held by another program) is a permission error too, but joining a
/// group would not help there, so it gets no such hint.
QString PortOpenErrorText(const QString &device, QSerialPort::SerialPortError error, const QString &systemText);

/// For a device node the user may not open, what would help. When the node lets its group read
/// and write it and that group is not root: "The device belongs to the group "dialout": ..." with
/// the command that joins it. Otherwise no group would help: the owner, group and mode that keep
/// the user out. Empty when the node cannot be examined.
QString DeviceAccessHint(const QString &device);

/// The device node a port name stands for, as the serial port resolves it: "ttyUSB0" is
/// /dev/ttyUSB0; absolute and ./ or ../ paths stand as they are.
QString DeviceNodePath(const QString &device);

/// Sets 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control.
void ConfigureClonePort(QSerialPort &port);

} // namespace quillon
