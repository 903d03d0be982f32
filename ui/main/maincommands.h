#pragma once

#include <QObject>
#include <QString>

#include "model/memoryimage.h"
#include "model/subscription.h"

class QAction;
class QMenu;
class QWidget;

namespace quillon {

class ChannelButtonPane;
class ChannelGrid;
class Document;
class FileCommands;
class frmMain;
class MainHelp;
class MainMenus;
class MainStatusBar;
class MainToolBar;
class PicGUI;
class PrintCommands;
class RecentMenu;
class SettingsStore;
class TransferCommands;
class WorkArea;
struct MainParts;

/// The main window's menu and action wiring: which menu item, toolbar button and channel button
/// runs what (every command first commits an open edit), the Edit and Program commands, and the
/// enabling and check marks that follow the document, the single-channel panel and a transfer.
class MainCommands : public QObject {
    Q_OBJECT

public:
    /// Wires the items of `parts`, all of which are built.
    MainCommands(const MainParts &parts, QObject *parent = nullptr);

    /// The start-up state of the items: Edit menu shown, Paste disabled, single-click editing on.
    void startUp();

    /// Edit > Undo and Redo: commit an open edit, then step back or forward one edit group.
    void undo();
    void redo();
    /// Commits an open cell editor and the single-channel panel's box that has the focus.
    void commitPendingEdits();

    /// The Edit menu (also shown as a pop-up over the table's text editor).
    QMenu *editMenu() const;
    /// Whether the Program menu shows Advanced (hidden at start; toggled by the status bar gesture).
    bool advancedShown() const;
    void setAdvancedShown(bool shown);
    void setPasteEnabled(bool enabled);
    /// Undo and Redo stay disabled while a transfer runs.
    void setTransferRunning(bool running);

private:
    void connectCommands();
    void channelCommand(int command);
    /// Menu, toolbar and pane states that follow the single-channel panel being shown or not.
    void panelShownChanged(bool shown);
    void showOptionalFeatures();
    void showEmbeddedMessage();
    void showRadioPresets();
    void showMemoryMap();
    void showAbout();
    /// Undo and Redo are enabled when there is a step to take and no transfer runs.
    void updateUndoItems();
    QAction *menuItem(const QString &objectName) const;
    QAction *toolbarButton(const QString &key) const;
    QAction *advancedItem() const;
    const MemoryImage &image() const;

    frmMain *m_window;
    Document &m_document;
    SettingsStore *m_settings;
    MainMenus *m_menus;
    MainToolBar *m_toolBar;
    MainStatusBar *m_statusBar;
    ChannelGrid *m_grid;
    PicGUI *m_panel;
    ChannelButtonPane *m_buttons;
    WorkArea *m_workArea;
    FileCommands *m_fileCommands;
    PrintCommands *m_printing;
    RecentMenu *m_recent;
    TransferCommands *m_transfer;
    MainHelp *m_help;
    int m_helpTopic = 0;
    bool m_transferRunning = false;
    Subscription m_documentSubscription;
    /// Frequency notices of the document's edit groups, shown as status log lines.
    Subscription m_noticeSubscription;
};

} // namespace quillon
