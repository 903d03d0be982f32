#pragma once

#include <QMainWindow>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

#include <memory>

#include "files/backupstore.h"
#include "link/clonetransfer.h"
#include "model/document.h"
#include "model/subscription.h"

class QAction;
class QMenu;
class QPlainTextEdit;

namespace quillon {

class ChannelButtonPane;
class HelpLauncher;
struct PortDevice;
class RecentFiles;
class ChannelGrid;
class ChannelPrinter;
class FileCommands;
class MainMenus;
class MainStatusBar;
class MainToolBar;
class PicGUI;
class RadioTransfer;
class SerialPorts;
class SettingsStore;
class WorkArea;

/// What the command line gives the main window at start.
struct StartupOptions {
    /// Settings file to use instead of the user's standard store (--settings FILE).
    QString settingsFile;
    /// Devices for COM numbers 1-4 given by --port COMn=DEVICE.
    QMap<int, QString> portDevices;
    /// Folder of the transfer backups; empty for the user's data folder.
    QString backupFolder;
    /// Data file named on the command line, opened once the window is up; pruning of old
    /// backups at start spares it.
    QString fileToOpen;
    /// The application's start: what the window does not need in order to be shown (its icon,
    /// probing the COM ports, pruning old backups) waits until it has been painted. Otherwise
    /// (tests, which look at the window without showing it) all of it is done at once.
    bool showFirst = false;
    /// The pause of each exchange of Read and Write to Radio: the protocol's 20 ms. Tests of whole
    /// transfers against the virtual radio, which answers at once, pass less.
    int transferWaitMs = kProtocolWaitMs;
};

/// The main window: the frame around the channel table with menus, toolbar, channel buttons,
/// status window, status bar and splitter bars. It owns the document (memory image, band table,
/// `DocumentPath`), the settings store, the COM port choice and the file commands.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(const StartupOptions &options = {}, QWidget *parent = nullptr);
    ~frmMain() override;

    // The document.
    Document &document() { return m_document; }
    const MemoryImage &image() const { return m_document.image(); }
    const BandTable &bands() const { return m_document.bands(); }
    QString DocumentPath() const { return QString::fromStdString(m_document.path()); }
    /// Edit > Undo and Redo: commit an open edit, then step back or forward one edit group.
    void undo();
    void redo();
    ChannelGrid *channelGrid() const { return m_grid; }
    /// The single-channel panel over the button and table panes (hidden at start).
    PicGUI *channelPanel() const { return m_panel; }
    FileCommands *fileCommands() const { return m_fileCommands; }
    /// Opens a data file without asking first (a file named on the command line).
    bool openFile(const QString &path);

    /// Every text of the window in the current language.
    void ApplyLanguageTexts();
    /// The Language menu: commits an open edit, sets the language, all texts and the table.
    void switchLanguage(int language);
    /// Sets the window title from `DocumentPath` again (also when a read from the radio starts).
    void refreshTitle();

    /// The serial port chosen in Settings > Communication Port (1-4) and the device it maps to.
    int CommPortNumber() const { return m_commPortNumber; }
    void setCommPortNumber(int comNumber);
    QString portDevice(int comNumber) const;

    /// `StatusLog`, the text of the status window: the radio link appends lines ended by CR LF.
    void appendStatusLog(const QString &text);
    void clearStatusLog();
    QString statusLog() const { return m_statusLog; }
    /// The "ComStatus" panel of the status bar.
    void setComStatus(const QString &text);

    /// The Edit menu (also shown as a pop-up over the table's text editor).
    QMenu *editMenu() const;
    /// Menu items and submenus by objectName (mnuFile_New, mnuEdit_Copy, mnuSet_COM2 ...).
    QAction *menuItem(const QString &objectName) const;
    /// The action of a toolbar button by key ("New", "Read", "About" ...): for a command that is also
    /// a menu item, that item's action.
    QAction *toolbarButton(const QString &key) const;
    // Items whose windows and transfers come with later work; they commit an open edit when
    // chosen (where the menu rules say so) and do nothing more until connected.
    QAction *optionalFeaturesItem() const;
    QAction *advancedItem() const;
    QAction *radioItem() const;
    QAction *embeddedMessageItem() const;
    QAction *alternateGuiItem() const;
    QAction *visibleColumnsItem() const;

    /// Whether the Program menu shows Advanced (hidden at start; toggled by the status bar gesture).
    bool advancedShown() const;
    void setAdvancedShown(bool shown);
    void setPasteEnabled(bool enabled);

    WorkArea *workArea() const { return m_workArea; }
    MainToolBar *toolBar() const { return m_toolBar; }
    MainStatusBar *statusPanels() const { return m_statusBar; }
    ChannelButtonPane *buttonPane() const { return m_buttons; }
    QPlainTextEdit *statusWindow() const { return m_txtStatus; }

    /// The folder of the application's own files, ending with a separator, and the help file in it.
    QString applicationFolder() const { return m_applicationFolder; }
    QString helpFilePath() const;
    /// F1: the manual's topic of the control that has the focus (the channel table's column, a
    /// window's own topic); the help file through the desktop instead when it exists.
    void showHelp();
    /// Help > Manual: the manual's contents.
    void showManual();
    HelpLauncher &helpLauncher() const { return *m_help; }
    void showAbout();

    /// File > Backups...: the Backups window over the main window.
    void showBackups();
    BackupStore &backups() const { return *m_backups; }
    /// File > Recent Files, newest first.
    QStringList recentFiles() const;
    /// Chooses a recent file: opens it, or removes it from the list with a message when it is gone.
    void openRecentFile(const QString &path);
    /// Setup > Verify After Write.
    bool verifyAfterWrite() const;
    /// Transfer > Write to Several Radios...: the fleet window over the main window.
    void writeToSeveralRadios();

    /// File > Print...: the print preview, from which the pages are printed.
    void printDocument();
    /// File > Export PDF...: asks for a file name, then exportPdf.
    void exportPdfAs();
    /// Writes the printed pages to the PDF file `path` through the file store (a device, pipe
    /// or folder is not replaced); false (and a message) when it fails.
    bool exportPdf(const QString &path);
    /// Whether Print and Export PDF print all 128 channels rather than the programmed ones (the
    /// print preview's choice, kept in the settings store).
    bool printsAllChannels() const;

    /// Setup > Communication Port > Choose Device...: the port picker over the devices `lister`
    /// gives (the system's when empty); OK keeps the mapping and probes the ports again.
    void choosePortDevices(std::function<QList<PortDevice>()> lister = {});
    /// Maps COM numbers to devices, keeps those that changed as "Ports/COMn" (a device given with
    /// --port is for the run only), probes the ports again.
    void applyPortMapping(const QMap<int, QString> &mapping);

signals:
    /// Shift+Ctrl+Alt right-button release over the toolbar.
    void memoryMapRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    void connectCommands();
    void startUp();
    /// The rest of the start: the window icon, the port probe and pruning old backups.
    void finishStartUp();
    void placeOnScreen();
    /// The printed pages of the document as it stands.
    std::unique_ptr<ChannelPrinter> channelPrinter(bool allChannels) const;
    void channelCommand(int command);
    /// Commits an open cell editor and the single-channel panel's box that has the focus.
    void commitPendingEdits();
    /// Menu, toolbar and pane states that follow the single-channel panel being shown or not.
    void panelShownChanged(bool shown);
    void buildRadioTransfer();
    void showOptionalFeatures();
    void showEmbeddedMessage();
    void showRadioPresets();
    void showMemoryMap();
    /// Undo and Redo are enabled when there is a step to take and no transfer runs.
    void updateUndoItems();
    void keepBackup(const MemoryImage::Bytes &image, BackupStore::Kind kind);
    void rememberFile();
    void fillRecentMenu();
    void showPortDevices();
    void probePorts();
    /// Opens the manual at the topic of `widget` or of the nearest window around it.
    void showHelpFor(QWidget *widget);

    Document m_document;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<BackupStore> m_backups;
    /// The data file named on the command line (empty for none).
    QString m_fileToOpen;
    int m_transferWaitMs = kProtocolWaitMs;
    std::unique_ptr<RecentFiles> m_recent;
    std::unique_ptr<HelpLauncher> m_help;
    SerialPorts *m_ports = nullptr;
    ChannelGrid *m_grid = nullptr;
    PicGUI *m_panel = nullptr;
    FileCommands *m_fileCommands = nullptr;
    RadioTransfer *m_transfer = nullptr;
    MainMenus *m_menus = nullptr;
    MainToolBar *m_toolBar = nullptr;
    MainStatusBar *m_statusBar = nullptr;
    ChannelButtonPane *m_buttons = nullptr;
    QPlainTextEdit *m_txtStatus = nullptr;
    WorkArea *m_workArea = nullptr;
    QString m_statusLog;
    QString m_applicationFolder;
    int m_commPortNumber = 1;
    bool m_shown = false;
    int m_helpTopic = 0;
    bool m_transferRunning = false;
    Subscription m_documentSubscription;
    /// Frequency notices of the document's edit groups, shown as status log lines.
    Subscription m_noticeSubscription;
};

} // namespace quillon
