#pragma once

namespace quillon {

class BackupStore;
class ChannelButtonPane;
class ChannelGrid;
class Document;
class FileCommands;
class frmMain;
class MainCommands;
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

/// The pieces of the main window, for its command parts to reach one another. frmMain owns every
/// one of them and fills this in as it builds the window; a part reads it only after the window
/// is built.
struct MainParts {
    frmMain *window = nullptr;
    Document *document = nullptr;
    SettingsStore *settings = nullptr;
    BackupStore *backups = nullptr;
    MainMenus *menus = nullptr;
    MainToolBar *toolBar = nullptr;
    MainStatusBar *statusBar = nullptr;
    ChannelGrid *grid = nullptr;
    /// The single-channel panel over the button and table panes (hidden at start).
    PicGUI *panel = nullptr;
    ChannelButtonPane *buttons = nullptr;
    WorkArea *workArea = nullptr;
    /// New, Open, Save, Save As, Import and Export Channels.
    FileCommands *fileCommands = nullptr;
    /// Print and Export PDF.
    PrintCommands *printing = nullptr;
    /// File > Recent Files.
    RecentMenu *recent = nullptr;
    /// Read, Write, Write to Several Radios, the COM ports and the backups.
    TransferCommands *transfer = nullptr;
    /// Which item runs what, the Edit and Program commands and the enabling of items.
    MainCommands *commands = nullptr;
    /// F1 and the manual.
    MainHelp *help = nullptr;
};

} // namespace quillon
