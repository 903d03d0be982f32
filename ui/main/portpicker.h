#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <functional>

class QComboBox;
class QTableWidget;

namespace quillon {

/// A serial device present on the system, as the port picker lists it.
struct PortDevice {
    QString path;         ///< /dev/ttyUSB0, COM3 ...
    QString description;
    QString manufacturer;
    QString serialNumber;
    QString stableLink;   ///< the /dev/serial/by-id link to the device; empty when there is none

    /// The name to keep for the device: the stable link where there is one, else the path.
    QString preferredName() const { return stableLink.isEmpty() ? path : stableLink; }
};

/// Setup > Communication Port > Choose Device... (`frmPorts`): lists the serial devices present
/// and maps each of COM1-COM4 to one of them or to a path typed by hand.
class PortPicker : public QDialog {
    Q_OBJECT
public:
    using DeviceLister = std::function<QList<PortDevice>()>;

    /// `devices` lists the devices (presentDevices, or a fake list in tests); `mapping` is the
    /// device of each COM number 1-4 now.
    PortPicker(DeviceLister devices, const QMap<int, QString> &mapping, QWidget *parent = nullptr);

    /// The serial devices of the system, with their /dev/serial/by-id links.
    static QList<PortDevice> presentDevices();

    /// The device chosen for each COM number 1-4 (as typed or chosen, trimmed).
    QMap<int, QString> mapping() const;
    QTableWidget *deviceTable() const { return m_table; }
    QComboBox *portBox(int comNumber) const;

    /// Lists the devices again; the COM boxes keep their texts.
    void refresh();

private:
    void applyLanguageTexts();

    DeviceLister m_devices;
    QTableWidget *m_table = nullptr;
    std::array<QComboBox *, 4> m_ports{};
    int m_lastBox = 0;
};

} // namespace quillon
