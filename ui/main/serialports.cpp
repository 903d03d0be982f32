/*
 * Maps COM1-COM4 to device names and tests whether each device can be opened. The constructor
 * fixes each mapping, and setDevice changes one later. probePort opens the mapped device and
 * records the outcome by device name in m_probed. An opened port is kept in m_probes until a
 * timer, endProbe or closeProbes closes it, and portsProbed is emitted whenever a probe ends with
 * m_probes empty. Because results are cached by device name, forgetProbes or setDevice is needed
 * before a device is opened again.
 */
#include "ui/main/serialports.h"

#include <QRegularExpression>
#include <QSerialPort>
#include <QTimer>

#include "settings/settingsstore.h"

namespace quillon {
namespace {

// Used both as the delay before an open probe is closed and as the longest wait for its command to
// be written.
constexpr int kProbeWaitMs = 200;

} // namespace

SerialPorts::SerialPorts(const SettingsStore &settings, const QMap<int, QString> &overrides, QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("SerialPorts"));
    for (int com = kFirst; com <= kLast; ++com) {
        // An override is used as given, while the settings value is trimmed. An empty result falls
        // through to the next source.
        QString device = overrides.value(com);
        if (device.isEmpty())
            device = settings.value(QStringLiteral("Ports/COM%1").arg(com)).trimmed();
        if (device.isEmpty())
            device = defaultDevice(com);
        m_devices.insert(com, device);
    }
}

QString SerialPorts::defaultDevice(int comNumber)
{
    if (comNumber < kFirst || comNumber > kLast)
        return {};
#if defined(Q_OS_WIN)
    return QStringLiteral("COM%1").arg(comNumber);
#elif defined(Q_OS_MACOS)
    // COM numbers start at 1 and device suffixes at 0: COM1 gives /dev/cu.usbserial-0 here and
    // /dev/ttyUSB0 below.
    return QStringLiteral("/dev/cu.usbserial-%1").arg(comNumber - 1);
#else
    return QStringLiteral("/dev/ttyUSB%1").arg(comNumber - 1);
#endif
}

QString SerialPorts::device(int comNumber) const
{
    return m_devices.value(comNumber);
}

void SerialPorts::setDevice(int comNumber, const QString &device)
{
    if (comNumber < kFirst || comNumber > kLast)
        return;
    const QString chosen = device.trimmed().isEmpty() ? defaultDevice(comNumber) : device.trimmed();
    m_devices.insert(comNumber, chosen);
    // Only the cached result of the newly chosen device is dropped; the device it replaces keeps
    // its result.
    m_probed.remove(chosen);
}

void SerialPorts::forgetProbes()
{
    m_probed.clear();
}

bool SerialPorts::probePort(int comNumber)
{
    const QString name = device(comNumber);
    if (name.isEmpty())
        return false;
    // A cached answer opens nothing. It still emits portsProbed when no probe is open, so a caller
    // waiting on the signal hears back.
    const auto known = m_probed.constFind(name);
    if (known != m_probed.constEnd()) {
        if (m_probes.isEmpty())
            emit portsProbed();
        return *known;
    }

    auto *port = new QSerialPort(name, this);
    port->setBaudRate(QSerialPort::Baud19200);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    const bool available = port->open(QIODevice::ReadWrite);
    // The outcome is cached before it is acted on, so a failed open is not retried either.
    m_probed.insert(name, available);
    if (!available) {
        delete port;
        if (m_probes.isEmpty())
            emit portsProbed();
        return false;
    }
    // The command is written but no answer is read. The port stays in m_probes until the timer
    // fires.
    port->write("ATI1\r", 5);
    m_probes.insert(name, port);
    // The port is the timer's context, so if the port object is destroyed first, the lambda does
    // not run.
    QTimer::singleShot(kProbeWaitMs, port, [this, name] { endProbe(name); });
    return true;
}

void SerialPorts::endProbe(const QString &device)
{
    // take removes the entry. For an unknown device, or a second call for the same one, it yields
    // a null pointer and nothing else happens.
    const QPointer<QSerialPort> port = m_probes.take(device);
    if (!port)
        return;
    if (port->isOpen()) {
        // Lets the queued command go out before the close.
        port->waitForBytesWritten(kProbeWaitMs);
        port->close();
    }
    port->deleteLater();
    if (m_probes.isEmpty())
        emit portsProbed();
}

void SerialPorts::closeProbes()
{
    // keys() returns a copy, so endProbe taking entries out of m_probes does not disturb the loop.
    // The last call emits portsProbed.
    for (const QString &device : m_probes.keys())
        endProbe(device);
}

bool SerialPorts::parseOverride(const QString &text, int *comNumber, QString *device)
{
    static const QRegularExpression pattern(QStringLiteral("^COM([1-4])=(.+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // For example, "  com3=/dev/ttyACM0 " gives 3 and "/dev/ttyACM0". "COM5=x" or "COM2=" gives
    // false and leaves both outputs unchanged.
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    *comNumber = match.captured(1).toInt();
    *device = match.captured(2);
    return true;
}

} // namespace quillon

#include "moc_serialports.cpp"
