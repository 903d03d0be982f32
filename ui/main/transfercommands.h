#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

#include "files/backupstore.h"
#include "link/transferenvironment.h"
#include "model/memoryimage.h"

class QAction;
class QWidget;

namespace quillon {

class Document;
class FileCommands;
class MainStatusBar;
class RadioTransfer;
class SerialPorts;
class SettingsStore;
struct PortDevice;

/// The main window's transfer commands: Read from Radio and Write to Radio (through
/// `RadioTransfer`, with the progress bar and Cancel in the status bar), Write to Several Radios,
/// Verify After Write, the backups of completed transfers, and the serial port chosen in
/// Settings > Communication Port with the devices the COM numbers map to. While a transfer runs it
/// says so with busyChanged; the window disables its commands by that.
class TransferCommands : public QObject {
    Q_OBJECT

public:
    /// The items it drives (the menus own them; the toolbar shares Read and Write).
    struct Actions {
        QAction *read = nullptr;
        QAction *write = nullptr;
        QAction *fleet = nullptr;
        QAction *backups = nullptr;
        QAction *verify = nullptr;
        QAction *portDevice = nullptr;
        /// COM1 to COM4.
        QList<QAction *> ports;
    };

    /// `files`: the save question before a read, and opening a backup. `statusBar`: the progress
    /// bar, Cancel, the link's ComStatus and the chosen port's device. `portDevices`: the devices
    /// given with --port for this run.
    TransferCommands(QWidget *window, Document &document, SettingsStore &settings, BackupStore &backups,
                     FileCommands &files, MainStatusBar &statusBar, const Actions &actions,
                     const QMap<int, QString> &portDevices, const TransferEnvironment &transfers = {},
                     QObject *parent = nullptr);

    RadioTransfer &radioTransfer() const { return *m_transfer; }
    /// True from the first question of a transfer until it has ended.
    bool isBusy() const;

    /// Setup > Verify After Write.
    bool verifyAfterWrite() const;
    /// Transfer > Write to Several Radios...: the fleet window over the main window.
    void writeToSeveralRadios();
    /// File > Backups...: the backups of completed transfers.
    void showBackups();

    /// The serial port chosen in Settings > Communication Port (1-4) and the device it maps to.
    int commPortNumber() const { return m_commPortNumber; }
    void setCommPortNumber(int comNumber);
    QString portDevice(int comNumber) const;
    /// The device of the chosen COM port.
    QString selectedDevice() const { return portDevice(m_commPortNumber); }
    /// Enables the COM items of the ports that answer the probe.
    void probePorts();
    /// Lets go of the ports the probe holds (when the window closes).
    void closeProbes();

    /// Setup > Communication Port > Choose Device...: the port picker over the devices `lister`
    /// gives (the system's when empty); OK keeps the mapping and probes the ports again.
    void choosePortDevices(std::function<QList<PortDevice>()> lister = {});
    /// Maps COM numbers to devices, keeps those that changed as "Ports/COMn" (a device given with
    /// --port is for the run only), probes the ports again.
    void applyPortMapping(const QMap<int, QString> &mapping);

signals:
    /// A transfer has started (true) or ended (false): the window takes no other command meanwhile.
    void busyChanged(bool busy);
    /// Lines for the status log (each ended by CR LF), and the log emptied at a transfer's start.
    void logAppended(const QString &text);
    void logCleared();
    /// A read has completed: the channel table takes the focus.
    void readCompleted();

private:
    void buildRadioTransfer(QWidget *window);
    void keepBackup(const MemoryImage::Bytes &image, BackupStore::Kind kind);
    void showPortDevices();

    QWidget *m_window;
    Document &m_document;
    SettingsStore &m_settings;
    BackupStore &m_backups;
    FileCommands &m_files;
    MainStatusBar &m_statusBar;
    Actions m_actions;
    SerialPorts *m_ports = nullptr;
    RadioTransfer *m_transfer = nullptr;
    int m_commPortNumber = 1;
    TransferEnvironment m_transfers;
};

} // namespace quillon
