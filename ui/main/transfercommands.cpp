/*
 * Wires the main window's transfer items to a RadioTransfer it builds, which reaches back through
 * hooks to read the chosen port's device, report busy state and log lines as signals, and keep
 * backups of transfers. A SerialPorts object holds the mapping from COM numbers to devices. The
 * chosen COM number, the port items' check marks and tooltips, and the status-bar device text are
 * kept in step through setCommPortNumber and showPortDevices. Mappings changed in the picker and
 * the Verify After Write check mark are written to the settings store.
 */
#include "ui/main/transfercommands.h"

#include <QAction>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QToolTip>

#include "settings/settingsstore.h"
#include "text/textids.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"
#include "ui/main/backupswindow.h"
#include "ui/main/filecommands.h"
#include "ui/main/fleetwindow.h"
#include "ui/main/mainstatusbar.h"
#include "ui/main/portpicker.h"
#include "ui/main/radiotransfer.h"
#include "ui/main/serialports.h"

namespace quillon {
namespace {

// Setup > Verify After Write in the settings store; on unless the store says "0".
const QString kVerifyValue = QStringLiteral("Transfer/VerifyAfterWrite");

} // namespace

TransferCommands::TransferCommands(QWidget *window, Document &document, SettingsStore &settings, BackupStore &backups,
                                   FileCommands &files, MainStatusBar &statusBar, const Actions &actions,
                                   const QMap<int, QString> &portDevices, const TransferEnvironment &transfers,
                                   QObject *parent)
    : QObject(parent),
      m_window(window),
      m_document(document),
      m_settings(settings),
      m_backups(backups),
      m_files(files),
      m_statusBar(statusBar),
      m_actions(actions),
      m_transfers(transfers)
{
    setObjectName(QStringLiteral("TransferCommands"));
    // The ports exist before the transfer is built, because its device hooks and the closing
    // setCommPortNumber call read devices from them.
    m_ports = new SerialPorts(m_settings, portDevices, this);
    buildRadioTransfer(window);

    // With m_transfer as the context object, Qt drops these connections when the transfer object
    // is destroyed.
    connect(m_actions.read, &QAction::triggered, m_transfer, [this] { m_transfer->readFromRadio(); });
    connect(m_actions.write, &QAction::triggered, m_transfer, [this] { m_transfer->writeToRadio(); });
    connect(m_actions.fleet, &QAction::triggered, this, &TransferCommands::writeToSeveralRadios);
    connect(m_actions.backups, &QAction::triggered, this, &TransferCommands::showBackups);
    connect(m_actions.portDevice, &QAction::triggered, this, [this] { choosePortDevices(); });
    // Item com - 1 of ports stands for COM com, so the list needs one entry for each number from
    // kFirst to kLast.
    for (int com = SerialPorts::kFirst; com <= SerialPorts::kLast; ++com)
        connect(m_actions.ports.at(com - 1), &QAction::triggered, this, [this, com] { setCommPortNumber(com); });
    // The check mark of Verify After Write is kept in the settings store.
    m_actions.verify->setChecked(m_settings.value(kVerifyValue) != QLatin1String("0"));
    // Each toggle stores "1" or "0"; a missing or empty value counts as checked, since only "0"
    // turns the mark off.
    connect(m_actions.verify, &QAction::triggered, this, [this](bool on) {
        m_settings.setValue(kVerifyValue, on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    // Sets the first check marks and shows the device texts; m_commPortNumber already holds 1, but
    // nothing had been shown yet.
    setCommPortNumber(1);
}

bool TransferCommands::isBusy() const
{
    return m_transfer->isBusy();
}

void TransferCommands::buildRadioTransfer(QWidget *window)
{
    RadioTransfer::Hooks hooks;
    hooks.device = [this] { return selectedDevice(); };
    hooks.freeDevice = [this](const QString &device) { m_ports->endProbe(device); };
    hooks.appendLog = [this](const QString &text) { emit logAppended(text); };
    hooks.clearLog = [this] { emit logCleared(); };
    hooks.setComStatus = [this](const QString &text) { m_statusBar.setComStatus(text); };
    // The transfer asks for the controls to be disabled while it runs, so its flag is inverted
    // into busyChanged.
    hooks.setEnabled = [this](bool enabled) { emit busyChanged(!enabled); };
    // The window title follows the document's own events.
    hooks.updateTitle = [] {};
    hooks.offerToSave = [this] { return m_files.offerToSave(); };
    hooks.focusTable = [this] { emit readCompleted(); };
    hooks.keepBackup = [this](const MemoryImage::Bytes &image, BackupStore::Kind kind) { keepBackup(image, kind); };
    hooks.verifyAfterWrite = [this] { return verifyAfterWrite(); };
    m_transfer = new RadioTransfer(window, m_document, std::move(hooks), this, m_transfers);
    // The status window stays readable while a transfer runs (it is read-only); the status bar
    // holds the progress and Cancel.
    auto *progress = new QProgressBar(&m_statusBar);
    // Both widgets live in the status bar and are handed to the transfer, which drives the
    // progress and Cancel.
    progress->setObjectName(QStringLiteral("TransferProgress"));
    progress->setMaximumWidth(160);
    auto *cancel = new QPushButton(&m_statusBar);
    cancel->setObjectName(QStringLiteral("TransferCancel"));
    m_statusBar.addPermanentWidget(progress);
    m_statusBar.addPermanentWidget(cancel);
    m_transfer->setProgressWidgets(progress, cancel);
}

void TransferCommands::setCommPortNumber(int comNumber)
{
    // A number outside kFirst..kLast is ignored, leaving the current choice and check marks
    // untouched.
    if (comNumber < SerialPorts::kFirst || comNumber > SerialPorts::kLast)
        return;
    m_commPortNumber = comNumber;
    // The check marks are set one by one so that exactly the chosen COM item is checked.
    for (int com = SerialPorts::kFirst; com <= SerialPorts::kLast; ++com)
        m_actions.ports.at(com - 1)->setChecked(com == comNumber);
    showPortDevices();
}

void TransferCommands::showPortDevices()
{
    // Long device paths are elided to kMenuNameChars in tooltips and kPanelNameChars in the status
    // bar.
    for (int com = SerialPorts::kFirst; com <= SerialPorts::kLast; ++com)
        m_actions.ports.at(com - 1)->setToolTip(ElidedName(portDevice(com), QToolTip::font(), kMenuNameChars));
    m_statusBar.setPortDevice(UiText(text::PortDevice).arg(m_commPortNumber).arg(portDevice(m_commPortNumber)),
                              kPanelNameChars);
}

void TransferCommands::probePorts()
{
    // Each COM item is enabled only when its probe succeeds.
    for (int com = SerialPorts::kFirst; com <= SerialPorts::kLast; ++com)
        m_actions.ports.at(com - 1)->setEnabled(m_ports->probePort(com));
    showPortDevices();
}

void TransferCommands::choosePortDevices(std::function<QList<PortDevice>()> lister)
{
    QMap<int, QString> mapping;
    for (int com = SerialPorts::kFirst; com <= SerialPorts::kLast; ++com)
        mapping.insert(com, portDevice(com));
    // An empty lister falls back to the system's present devices; a rejected dialog changes
    // nothing.
    PortPicker picker(lister ? std::move(lister) : PortPicker::DeviceLister(&PortPicker::presentDevices), mapping,
                      m_window);
    if (picker.exec() == QDialog::Accepted)
        applyPortMapping(picker.mapping());
}

void TransferCommands::applyPortMapping(const QMap<int, QString> &mapping)
{
    for (auto it = mapping.cbegin(); it != mapping.cend(); ++it) {
        // An empty box goes back to the system's default device. Only a device changed here is
        // kept: one given with --port for this run, or the default, is not written into the settings.
        const QString before = m_ports->device(it.key());
        // A value is saved only when the device actually changes, so re-entering the device
        // already in use leaves the settings untouched; the stored text is trimmed.
        m_ports->setDevice(it.key(), it.value());
        if (m_ports->device(it.key()) != before)
            m_settings.setValue(QStringLiteral("Ports/COM%1").arg(it.key()), it.value().trimmed());
    }
    // The ports the probes hold are let go before the new mapping is probed.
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
    // One kept while another program holds the backup record says so, as quillon-cli does.
    QString error;
    BackupStore::Listing listing;
    // An empty path means the backup was not written and error holds the reason; the chosen port's
    // device is kept with the image.
    const QString path = m_backups.keep(image, kind, &error, portDevice(m_commPortNumber), &listing);
    emit logAppended((path.isEmpty() ? UiText(text::BackupNotWritten).arg(error) : BackupKeptText(path, kind, listing))
                     + QStringLiteral("\r\n"));
}

void TransferCommands::showBackups()
{
    auto *window = new BackupsWindow(m_backups, m_document,
                                     [this](const QString &path) { return m_files.openBackup(path); }, {}, m_window);
    // The window deletes itself when closed and, while shown, blocks input to the main window.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::WindowModal);
    window->show();
}

void TransferCommands::writeToSeveralRadios()
{
    // Does nothing while a transfer runs or while a FleetWindow child named frmFleet is already
    // open.
    if (m_transfer->isBusy() || m_window->findChild<FleetWindow *>(QStringLiteral("frmFleet")))
        return;
    // Modal: the image stays the same for every radio of the fleet.
    auto *fleet = new FleetWindow(*m_transfer, m_document, m_backups.folder(), m_window);
    fleet->setAttribute(Qt::WA_DeleteOnClose);
    fleet->setWindowModality(Qt::WindowModal);
    fleet->show();
}

bool TransferCommands::verifyAfterWrite() const
{
    // Reads the check mark, which the constructor and each toggle keep in step with the store.
    return m_actions.verify->isChecked();
}

void TransferCommands::closeProbes()
{
    m_ports->closeProbes();
}

} // namespace quillon

#include "moc_transfercommands.cpp"
