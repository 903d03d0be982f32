#include "ui/main/transfercommands.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QToolTip>

#include "settings/settingsstore.h"
#include "text/textids.h"
#include "ui/channels/channelgrid.h"
#include "ui/channels/picgui.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"
#include "ui/main/backupswindow.h"
#include "ui/main/channelbuttonpane.h"
#include "ui/main/filecommands.h"
#include "ui/main/fleetwindow.h"
#include "ui/main/frmmain.h"
#include "ui/main/maincommands.h"
#include "ui/main/mainmenus.h"
#include "ui/main/mainparts.h"
#include "ui/main/mainstatusbar.h"
#include "ui/main/maintoolbar.h"
#include "ui/main/portpicker.h"
#include "ui/main/radiotransfer.h"
#include "ui/main/serialports.h"

namespace quillon {
namespace {


// Setup > Verify After Write in the settings store; on unless the store says "0".
const QString kVerifyValue = QStringLiteral("Transfer/VerifyAfterWrite");

} // namespace

TransferCommands::TransferCommands(const MainParts &parts, const QMap<int, QString> &portDevices,
                                   const TransferEnvironment &transfers, QObject *parent)
    : QObject(parent),
      m_parts(parts),
      m_window(parts.window),
      m_document(*parts.document),
      m_settings(parts.settings),
      m_backups(parts.backups),
      m_menus(parts.menus),
      m_toolBar(parts.toolBar),
      m_statusBar(parts.statusBar),
      m_grid(parts.grid),
      m_panel(parts.panel),
      m_buttons(parts.buttons),
      m_fileCommands(parts.fileCommands),
      m_transfers(transfers)
{
    setObjectName(QStringLiteral("TransferCommands"));
    m_ports = new SerialPorts(*m_settings, portDevices, this);
    buildRadioTransfer();
}

bool TransferCommands::isBusy() const
{
    return m_transfer->isBusy();
}

void TransferCommands::buildRadioTransfer()
{
    RadioTransfer::Hooks hooks;
    hooks.device = [this] { return selectedDevice(); };
    hooks.freeDevice = [this](const QString &device) { m_ports->endProbe(device); };
    hooks.appendLog = [this](const QString &text) { m_window->appendStatusLog(text); };
    hooks.clearLog = [this] { m_window->clearStatusLog(); };
    hooks.setComStatus = [this](const QString &text) { m_statusBar->setComStatus(text); };
    // While a transfer runs the commands and the table are disabled; the status window stays
    // readable (it is read-only) and the status bar holds the progress and Cancel.
    hooks.setEnabled = [this](bool enabled) {
        m_parts.commands->setTransferRunning(!enabled);
        m_window->menuBar()->setEnabled(enabled);
        m_toolBar->setEnabled(enabled);
        // The table and the channel buttons stay off while the single-channel panel covers them.
        m_grid->setEnabled(enabled && !m_panel->isShown());
        m_buttons->setEnabled(enabled && !m_panel->isShown());
        m_panel->setEnabled(enabled);
    };
    hooks.updateTitle = [this] { m_window->refreshTitle(); };
    hooks.offerToSave = [this] { return m_fileCommands->offerToSave(); };
    hooks.focusTable = [this] { m_grid->setFocus(); };
    hooks.keepBackup = [this](const MemoryImage::Bytes &image, BackupStore::Kind kind) { keepBackup(image, kind); };
    hooks.verifyAfterWrite = [this] { return verifyAfterWrite(); };
    m_transfer = new RadioTransfer(m_window, m_document, std::move(hooks), this, m_transfers);
    auto *progress = new QProgressBar(m_statusBar);
    progress->setObjectName(QStringLiteral("TransferProgress"));
    progress->setMaximumWidth(160);
    auto *cancel = new QPushButton(m_statusBar);
    cancel->setObjectName(QStringLiteral("TransferCancel"));
    m_statusBar->addPermanentWidget(progress);
    m_statusBar->addPermanentWidget(cancel);
    m_transfer->setProgressWidgets(progress, cancel);
}

void TransferCommands::setCommPortNumber(int comNumber)
{
    if (comNumber < SerialPorts::kFirst || comNumber > SerialPorts::kLast)
        return;
    m_commPortNumber = comNumber;
    for (int com = SerialPorts::kFirst; com <= SerialPorts::kLast; ++com)
        m_menus->portItem(com)->setChecked(com == comNumber);
    showPortDevices();
}

void TransferCommands::showPortDevices()
{
    for (int com = SerialPorts::kFirst; com <= SerialPorts::kLast; ++com)
        m_menus->portItem(com)->setToolTip(ElidedName(portDevice(com), QToolTip::font(), kMenuNameChars));
    m_statusBar->setPortDevice(UiText(text::PortDevice).arg(m_commPortNumber).arg(portDevice(m_commPortNumber)),
                               kPanelNameChars);
}

void TransferCommands::probePorts()
{
    for (int com = SerialPorts::kFirst; com <= SerialPorts::kLast; ++com)
        m_menus->portItem(com)->setEnabled(m_ports->ProbePort(com));
    showPortDevices();
}

void TransferCommands::choosePortDevices(std::function<QList<PortDevice>()> lister)
{
    QMap<int, QString> mapping;
    for (int com = SerialPorts::kFirst; com <= SerialPorts::kLast; ++com)
        mapping.insert(com, portDevice(com));
    PortPicker picker(lister ? std::move(lister) : PortPicker::DeviceLister(&PortPicker::PresentDevices), mapping, m_window);
    if (picker.exec() == QDialog::Accepted)
        applyPortMapping(picker.mapping());
}

void TransferCommands::applyPortMapping(const QMap<int, QString> &mapping)
{
    for (auto it = mapping.cbegin(); it != mapping.cend(); ++it) {
        // An empty box goes back to the system's default device. Only a device changed here is
        // kept: one given with --port for this run, or the default, is not written into the settings.
        const QString before = m_ports->device(it.key());
        m_ports->setDevice(it.key(), it.value());
        if (m_ports->device(it.key()) != before)
            m_settings->setValue(QStringLiteral("Ports/COM%1").arg(it.key()), it.value().trimmed());
    }
    m_ports->closeProbes();
    m_ports->forgetProbes();
    probePorts();
}

QString TransferCommands::portDevice(int comNumber) const
{
    return m_ports->device(comNumber);
}

void TransferCommands::keepBackup(const MemoryImage::Bytes &image, BackupStore::Kind kind)
{
    // A backup that cannot be written is a line in the status log, never a failed transfer.
    QString error;
    const QString path = m_backups->keep(image, kind, &error, portDevice(m_commPortNumber));
    m_window->appendStatusLog((path.isEmpty() ? UiText(text::BackupNotWritten).arg(error) : UiText(text::BackupKept).arg(path))
                    + QStringLiteral("\r\n"));
}

void TransferCommands::showBackups()
{
    auto *window = new BackupsWindow(*m_backups, m_document,
                                     [this](const QString &path) { return m_fileCommands->openBackup(path); }, {},
                                     m_window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::WindowModal);
    window->show();
}

void TransferCommands::writeToSeveralRadios()
{
    if (m_transfer->isBusy() || m_window->findChild<FleetWindow *>(QStringLiteral("frmFleet")))
        return;
    // Modal: the image stays the same for every radio of the fleet.
    auto *fleet = new FleetWindow(*m_transfer, m_backups->folder(), m_window);
    fleet->setAttribute(Qt::WA_DeleteOnClose);
    fleet->setWindowModality(Qt::WindowModal);
    fleet->show();
}

bool TransferCommands::verifyAfterWrite() const
{
    return m_menus->item(QStringLiteral("mnuSet_Verify"))->isChecked();
}

void TransferCommands::startUp()
{
    m_menus->item(QStringLiteral("mnuSet_Verify"))->setChecked(m_settings->value(kVerifyValue) != QLatin1String("0"));
}

void TransferCommands::keepVerifyAfterWrite(bool on)
{
    m_settings->setValue(kVerifyValue, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void TransferCommands::closeProbes()
{
    m_ports->closeProbes();
}

} // namespace quillon

#include "moc_transfercommands.cpp"
