/*
 * Lists serial devices and lets the user map COM1 to COM4 onto device names. presentDevices joins
 * Qt's port list with the /dev/serial/by-id symlinks, and the dialog calls its lister in refresh
 * to fill the table and each COM box's choices. Double-clicking a row writes that device into the
 * last focused COM box, and mapping reads all four boxes back.
 */
#include "ui/main/portpicker.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QTableWidget>
#include <QVBoxLayout>

#include "text/textids.h"
#include "ui/common/uitext.h"

namespace quillon {
namespace {

constexpr int kFirstCom = 1;
constexpr int kComCount = 4;
const QString kStableLinkFolder = QStringLiteral("/dev/serial/by-id");

enum TableColumn { kPath, kDescription, kManufacturer, kSerialNumber, kStableLink, kTableColumns };

} // namespace

QList<PortDevice> PortPicker::presentDevices()
{
    // The by-id links, by the device they lead to.
    QMap<QString, QString> links;
    const QDir byId(kStableLinkFolder);
    // System is needed because the by-id entries are symlinks to device nodes rather than regular
    // files; a missing folder yields an empty list, so no device gets a link.
    for (const QFileInfo &link : byId.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        links.insert(link.canonicalFilePath(), link.absoluteFilePath());

    QList<PortDevice> devices;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        PortDevice device{info.systemLocation(), info.description(), info.manufacturer(), info.serialNumber(), {}};
        // value() gives an empty string for a device with no link.
        device.stableLink = links.value(QFileInfo(device.path).canonicalFilePath());
        devices << device;
    }
    return devices;
}

PortPicker::PortPicker(DeviceLister devices, const QMap<int, QString> &mapping, QWidget *parent)
    : QDialog(parent), m_devices(std::move(devices))
{
    setObjectName(QStringLiteral("frmPorts"));
    auto *layout = new QVBoxLayout(this);
    auto *present = new QLabel(this);
    present->setObjectName(QStringLiteral("LblPresent"));
    layout->addWidget(present);
    // kTableColumns counts the TableColumn values, so the table has one column for each PortDevice
    // field.
    m_table = new QTableWidget(0, kTableColumns, this);
    m_table->setObjectName(QStringLiteral("LstDevices"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table);

    auto *form = new QFormLayout;
    for (int i = 0; i < kComCount; ++i) {
        auto *box = new QComboBox(this);
        box->setObjectName(QStringLiteral("CboCOM%1").arg(kFirstCom + i));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumContentsLength(40);
        // A COM number missing from mapping starts with an empty box.
        box->setEditText(mapping.value(kFirstCom + i));
        form->addRow(QStringLiteral("COM%1").arg(kFirstCom + i), box);
        m_ports[std::size_t(i)] = box;
    }
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *refreshButton = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    refreshButton->setObjectName(QStringLiteral("CmdRefresh"));
    connect(refreshButton, &QPushButton::clicked, this, &PortPicker::refresh);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // A double-clicked device goes into the COM box that had the focus last (COM1 at first).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        for (std::size_t i = 0; i < m_ports.size(); ++i) {
            if (now && (now == m_ports[i] || m_ports[i]->isAncestorOf(now)))
                m_lastBox = int(i);
        }
    });
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // refresh sets an item in every column, so item() is not null here; as in preferredName,
        // the stable link wins over the path.
        const QString link = m_table->item(row, kStableLink)->text();
        m_ports[std::size_t(m_lastBox)]->setEditText(link.isEmpty() ? m_table->item(row, kPath)->text() : link);
    });

    applyLanguageTexts();
    present->setText(UiText(text::SerialDevicesPresent));
    refreshButton->setText(UiText(text::Refresh));
    // refresh runs after the boxes exist, since it also fills their choices.
    refresh();
    resize(sizeHint().expandedTo(QSize(720, 420)));
}

void PortPicker::applyLanguageTexts()
{
    setWindowTitle(UiText(text::CommunicationPorts));
    m_table->setHorizontalHeaderLabels({UiText(text::Device), UiText(text::Description), UiText(text::Manufacturer),
                                        UiText(text::SerialNumber), UiText(text::StableLink)});
}

void PortPicker::refresh()
{
    // Without a lister, the table and the choices come out empty.
    const QList<PortDevice> devices = m_devices ? m_devices() : QList<PortDevice>{};
    m_table->setRowCount(0);
    for (const PortDevice &device : devices) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        const QString texts[kTableColumns] = {device.path, device.description, device.manufacturer,
                                              device.serialNumber, device.stableLink};
        for (int column = 0; column < kTableColumns; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    m_table->resizeColumnsToContents();
    // Each COM box offers every device by the name to keep; its own text stays.
    for (QComboBox *box : m_ports) {
        // clear() would drop the typed text, so it is saved and put back after the choices are
        // rebuilt.
        const QString kept = box->currentText();
        box->clear();
        for (const PortDevice &device : devices)
            box->addItem(device.preferredName());
        box->setEditText(kept);
        box->setToolTip(devices.isEmpty() ? UiText(text::NoSerialDevice) : QString());
    }
}

QComboBox *PortPicker::portBox(int comNumber) const
{
    // Only 1 to 4 have a box; portBox(5) returns null.
    if (comNumber < kFirstCom || comNumber >= kFirstCom + kComCount)
        return nullptr;
    return m_ports[std::size_t(comNumber - kFirstCom)];
}

QMap<int, QString> PortPicker::mapping() const
{
    QMap<int, QString> result;
    // Every COM number 1-4 is in the result, with an empty string for an empty box.
    for (int i = 0; i < kComCount; ++i)
        result.insert(kFirstCom + i, m_ports[std::size_t(i)]->currentText().trimmed());
    return result;
}

} // namespace quillon

#include "moc_portpicker.cpp"
