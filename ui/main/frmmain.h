#pragma once

#include <QMainWindow>
#include <QMap>
#include <QString>

#include <memory>

#include "files/backupstore.h"
#include "link/transferenvironment.h"
#include "model/document.h"
#include "model/subscription.h"

class QPlainTextEdit;

namespace quillon {

class ChannelButtonPane;
class ChannelGrid;
class EditCommands;
class FileCommands;
class LanguageCommands;
class MainHelp;
class MainMenus;
class MainStatusBar;
class MainToolBar;
class PicGUI;
class ProgramCommands;
class SettingsStore;
class TransferCommands;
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
    /// How Read and Write to Radio are timed: the protocol's. Tests of whole transfers against
    /// the virtual radio, which answers at once, hand a shorter pause.
    TransferEnvironment transfers;
};

/// The main window: the frame around the channel table with menus, toolbar, channel buttons,
/// status window, status bar and splitter bars. It owns the document (memory image, band table,
/// `DocumentPath`), the settings store and the backups, lays out the window, and builds one
/// controller for each feature (FileCommands, PrintCommands, RecentMenu, EditCommands,
/// ProgramCommands, TransferCommands with the fleet, MainHelp, LanguageCommands), each handed the
/// document, the few parts it needs and the actions it drives. The window wires them to one
/// another and to its panes with signals; the title follows the document's events. Tests reach
/// the controllers and widgets by objectName.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(const StartupOptions &options = {}, QWidget *parent = nullptr);
    ~frmMain() override;

    Document &document() { return m_document; }
    /// Opens a data file without asking first (a file named on the command line).
    bool openFile(const QString &path);

    /// The Language menu: commits an open edit, sets the language, all texts and the table.
    void switchLanguage(int language);

    /// `StatusLog`, the text of the status window: the radio link appends lines ended by CR LF.
    void appendStatusLog(const QString &text);
    void clearStatusLog();
    QString statusLog() const { return m_statusLog; }

signals:
    /// Shift+Ctrl+Alt right-button release over the toolbar.
    void memoryMapRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    void buildControllers(const StartupOptions &options);
    /// Every command first takes away a frequency notice and commits the open edit.
    void wireCommitting();
    void wireViewItems();
    void startUp();
    /// The rest of the start: the window icon, the port probe and pruning old backups.
    void finishStartUp();
    void placeOnScreen();
    /// Commits an open cell editor and the single-channel panel's box that has the focus.
    void commitPendingEdits();
    /// Every text of the window in the current language.
    void applyLanguageTexts();
    void updateTitle();
    /// The table, the panel and the commands take input unless a transfer runs; the table and the
    /// channel buttons not while the single-channel panel covers them.
    void updateInputEnabled();

    Document m_document;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<BackupStore> m_backups;
    /// The data file named on the command line (empty for none).
    QString m_fileToOpen;
    MainMenus *m_menus = nullptr;
    MainToolBar *m_toolBar = nullptr;
    MainStatusBar *m_statusBar = nullptr;
    ChannelGrid *m_grid = nullptr;
    PicGUI *m_panel = nullptr;
    ChannelButtonPane *m_buttons = nullptr;
    QPlainTextEdit *m_txtStatus = nullptr;
    WorkArea *m_workArea = nullptr;
    FileCommands *m_files = nullptr;
    TransferCommands *m_transfer = nullptr;
    LanguageCommands *m_language = nullptr;
    MainHelp *m_help = nullptr;
    QString m_statusLog;
    bool m_transferBusy = false;
    bool m_shown = false;
    Subscription m_titleSubscription;
    /// Frequency notices of the document's edit groups, shown as status log lines.
    Subscription m_noticeSubscription;
};

} // namespace quillon
