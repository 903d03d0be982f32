#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

#include "files/backupstore.h"
#include "link/transferenvironment.h"
#include "model/memoryimage.h"

class QWidget;

namespace quillon {

class ChannelButtonPane;
class ChannelGrid;
class Document;
class FileCommands;
class frmMain;
class MainMenus;
class MainStatusBar;
class MainToolBar;
class PicGUI;
class RadioTransfer;
class SerialPorts;
class SettingsStore;
struct MainParts;
struct PortDevice;

/// The main window's transfer commands: Read from Radio and Write to Radio (through
/// `RadioTransfer`, with the progress bar and Cancel in the status bar), Write to Several Radios,
/// Verify After Write, the backups of completed transfers, and the serial port chosen in
/// Settings > Communication Port with the devices the COM numbers map to.
class TransferCommands : public QObject {
    Q_OBJECT

public:
    /// `portDevices`: the devices given with --port for this run.
    TransferCommands(const MainParts &parts, const QMap<int, QString> &portDevices,
                     const TransferEnvironment &transfers = {}, QObject *parent = nullptr);

    RadioTransfer &radioTransfer() const { return *m_transfer; }
    /// True from the first question of a transfer until it has ended.
    bool isBusy() const;

    /// The Verify After Write check mark from the settings store; on unless the store says "0".
    void startUp();
    /// Setup > Verify After Write.
    bool verifyAfterWrite() const;
    /// Keeps the choice of Setup > Verify After Write in the settings store.
    void keepVerifyAfterWrite(bool on);
    /// Transfer > Write to Several Radios...: the fleet window over the main window.
    void writeToSeveralRadios();
    /// File > Backups...: the backups folder in the desktop's file manager.
    void showBackups();

    /// The serial port chosen in Settings > Communication Port (1-4) and the device it maps to.
    int CommPortNumber() const { return m_commPortNumber; }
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

private:
    void buildRadioTransfer();
    void keepBackup(const MemoryImage::Bytes &image, BackupStore::Kind kind);
    void showPortDevices();

    const MainParts &m_parts;
    frmMain *m_window;
    Document &m_document;
    SettingsStore *m_settings;
    BackupStore *m_backups;
    MainMenus *m_menus;
    MainToolBar *m_toolBar;
    MainStatusBar *m_statusBar;
    ChannelGrid *m_grid;
    PicGUI *m_panel;
    ChannelButtonPane *m_buttons;
    FileCommands *m_fileCommands;
    SerialPorts *m_ports = nullptr;
    RadioTransfer *m_transfer = nullptr;
    int m_commPortNumber = 1;
    TransferEnvironment m_transfers;
};

} // namespace quillon
