#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QString>

namespace quillon {

class SettingsStore;

/// The serial ports COM1-COM4 of the Settings menu and the devices they stand for. A COM number
/// maps to the device named on the command line (--port COMn=DEVICE), else to the settings value
/// "Ports/COMn", else to the system's default: /dev/ttyUSB0-3 on Linux (never the /dev/ttyS*
/// consoles), COM1-COM4 on Windows, /dev/cu.usbserial-0-3 on macOS.
class SerialPorts : public QObject {
    Q_OBJECT

public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 4;

    SerialPorts(const SettingsStore &settings, const QMap<int, QString> &overrides, QObject *parent = nullptr);

    /// The device of COM `comNumber` (1-4); empty for another number.
    QString device(int comNumber) const;
    static QString defaultDevice(int comNumber);

    /// True when the port opens at 19200 baud 8N1. An opened port is sent "ATI1" and CR and is
    /// closed 200 ms later from the event loop, so the probe never blocks the window; nothing is
    /// read. A device already probed answers as before.
    bool probePort(int comNumber);

    /// Maps COM `comNumber` to `device` for this run (the caller keeps it in the settings) and
    /// forgets what an earlier probe of the device found.
    void setDevice(int comNumber, const QString &device);
    /// Forgets every earlier probe result, so that probePort opens the devices again.
    void forgetProbes();

    /// Closes the ports still held open by probes.
    void closeProbes();
    /// Ends the probe still holding `device` open, if any, so that a transfer can open it at once.
    void endProbe(const QString &device);

    /// Parses "COMn=DEVICE" (COM in any case, n in 1-4). False for anything else.
    static bool parseOverride(const QString &text, int *comNumber, QString *device);

signals:
    /// A probe is over and no port is held open by one any more.
    void portsProbed();

private:
    QMap<int, QString> m_devices;
    QMap<QString, bool> m_probed;
    QMap<QString, QPointer<QSerialPort>> m_probes; // probes still open, by device
};

} // namespace quillon
