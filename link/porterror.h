#pragma once

#include <QSerialPort>
#include <QString>

namespace quillon {

/// The reason a port could not be opened, for the user: the system's text and, when the user may
/// not read and write the device node, the group that owns it and how to join it. A port that is
/// merely in use (locked or held by another program) is a permission error too, but joining a
/// group would not help there, so it gets no such hint.
QString PortOpenErrorText(const QString &device, QSerialPort::SerialPortError error, const QString &systemText);

/// For a device node the user may not open: "The device belongs to the group "dialout": ..."
/// naming the node's group; empty when the group cannot be told.
QString DeviceGroupHint(const QString &device);

/// The device node a port name stands for, as the serial port resolves it: "ttyUSB0" is
/// /dev/ttyUSB0; absolute and ./ or ../ paths stand as they are.
QString DeviceNodePath(const QString &device);

/// Sets 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control.
void ConfigureClonePort(QSerialPort &port);

} // namespace quillon
