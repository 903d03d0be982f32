#include "ui/main/frmmain.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <vector>

#include "model/defaultimage.h"
#include "model/frequencynotice.h"
#include "settings/settingsstore.h"
#include "text/stringtable.h"
#include "ui/channels/channelgrid.h"
#include "ui/channels/frmselcolumns.h"
#include "ui/channels/picgui.h"
#include "ui/common/firstshown.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"
#include "ui/main/appicon.h"
#include "ui/main/channelbuttonpane.h"
#include "ui/main/editcommands.h"
#include "ui/main/filecommands.h"
#include "ui/main/languagecommands.h"
#include "ui/main/mainhelp.h"
#include "ui/main/mainmenus.h"
#include "ui/main/mainstatusbar.h"
#include "ui/main/maintoolbar.h"
#include "ui/main/printcommands.h"
#include "ui/main/programcommands.h"
#include "ui/main/recentmenu.h"
#include "ui/main/transfercommands.h"
#include "ui/main/workarea.h"

namespace quillon {
namespace {

constexpr int kButtonsBarTwips = 2000;
constexpr int kStatusBarTwips = 6000;

} // namespace

frmMain::frmMain(const StartupOptions &options, QWidget *parent)
    : QMainWindow(parent), m_settings(std::make_unique<SettingsStore>(options.settingsFile))
{
    setObjectName(QStringLiteral("frmMain"));
    // A store that is not used is told once; the run goes on in English without it.
    if (!m_settings->problem().isEmpty())
        std::fprintf(stderr, "quillon: %s\n", m_settings->problem().toLocal8Bit().constData());
    m_backups = std::make_unique<BackupStore>(options.backupFolder.isEmpty() ? BackupStore::DefaultFolder()
                                                                            : options.backupFolder);
    m_fileToOpen = options.fileToOpen;
    // The language kept by the last run, before the window is built: every part then makes its
    // texts once, in that language.
    SetLanguageIndex(m_settings->language());
    ApplyToolkitLanguage(LanguageIndex());
    buildWindow();
    // Before any controller connects its items: a command's own work runs after the commit.
    wireCommitting();
    buildControllers(options);
    wireViewItems();
    try {
        startUp();
    } catch (const std::exception &error) {
        Prompter::current().ask(this, kProductName, QString::fromLocal8Bit(error.what()), Icon::Warning, Buttons::Ok,
                                Answer::Ok);
        // The steps after a failed one are not carried out.
        setWindowIcon(AppIcon());
        return;
    }
    if (!m_fileToOpen.isEmpty())
        QTimer::singleShot(0, this, [this] { openFile(m_fileToOpen); });
    if (options.showFirst)
        AfterFirstShown(this, [this] { finishStartUp(); });
    else
        finishStartUp();
}

frmMain::~frmMain() = default;

void frmMain::buildWindow()
{
    m_menus = new MainMenus(menuBar(), this);
    m_toolBar = new MainToolBar(*m_menus, this);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    // The toolbar's right button belongs to the memory map gesture, not to a toolbar menu.
    setContextMenuPolicy(Qt::NoContextMenu);
    m_statusBar = new MainStatusBar(this);
    setStatusBar(m_statusBar);

    m_grid = new ChannelGrid(m_document);
    m_grid->setObjectName(QStringLiteral("ChannelGrid"));
    m_buttons = new ChannelButtonPane;
    m_txtStatus = new QPlainTextEdit;
    m_txtStatus->setObjectName(QStringLiteral("TxtStatus"));
    m_txtStatus->setReadOnly(true);
    m_txtStatus->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtStatus->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_txtStatus->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_workArea = new WorkArea(this);
    m_workArea->setObjectName(QStringLiteral("WorkArea"));
    m_workArea->setPanes(m_buttons, m_grid, m_txtStatus);
    m_panel = new PicGUI(m_document, *m_grid);
    m_workArea->setPanelCover(m_panel);
    setCentralWidget(m_workArea);
}

void frmMain::wireCommitting()
{
    // Before anything else a command takes away the frequency notice of an earlier edit: the
    // command's own work (an import, the commit of an open edit) may raise a new one.
    std::vector<QMenu *> menus;
    for (QAction *top : menuBar()->actions()) {
        if (top->menu())
            menus.push_back(top->menu());
    }
    for (std::size_t i = 0; i < menus.size(); ++i) {
        for (QAction *action : menus[i]->actions()) {
            if (action->menu())
                menus.push_back(action->menu());
            else if (!action->isSeparator())
                connect(action, &QAction::triggered, m_statusBar, &MainStatusBar::clearNotice);
        }
    }
    for (QAction *button : m_toolBar->buttons())
        connect(button, &QAction::triggered, m_statusBar, &MainStatusBar::clearNotice);

    // Then every command commits the open cell edit; the command's own work is connected after
    // this, so it runs second. A command on both menu and toolbar is one action, wired once.
    QList<QAction *> committing = m_menus->committingItems();
    for (QAction *button : m_toolBar->buttons()) {
        if (!committing.contains(button))
            committing << button;
    }
    for (QAction *command : committing)
        connect(command, &QAction::triggered, this, &frmMain::commitPendingEdits);
    // The channel buttons take the focus from an open editor, which commits it; committing here
    // as well covers a click that did not move the focus.
    connect(m_buttons, &ChannelButtonPane::commandClicked, this, &frmMain::commitPendingEdits);
    // The memory map's OK would be overwritten by an open edit written afterwards.
    connect(this, &frmMain::memoryMapRequested, this, &frmMain::commitPendingEdits);
}

void frmMain::buildControllers(const StartupOptions &options)
{
    const auto item = [this](const char *name) { return m_menus->item(QLatin1String(name)); };

    m_files = new FileCommands(this, m_document, *m_grid,
                               {item("mnuFile_New"), item("mnuFile_Open"), item("mnuFile_Save"), item("mnuFile_SaveAs"),
                                item("mnuFile_ImportChannels"), item("mnuFile_ExportChannels")},
                               this);
    m_files->keepReplacedFiles(*m_backups);
    new PrintCommands(this, m_document, *m_settings, *m_grid, *m_backups, item("mnuFile_Print"), item("mnuFile_ExportPdf"),
                      this);
    auto *recent = new RecentMenu(this, *m_settings, *m_files, m_menus->menu(QStringLiteral("mnuFile_Recent")), this);
    connect(item("mnuFile_Exit"), &QAction::triggered, this, &QWidget::close);

    EditCommands::Actions edit;
    edit.editMenu = m_menus->menu(QStringLiteral("mnuEdit"));
    edit.undo = item("mnuEdit_Undo");
    edit.redo = item("mnuEdit_Redo");
    edit.copy = item("mnuEdit_Copy");
    edit.paste = item("mnuEdit_Paste");
    edit.clear = item("mnuEdit_Clear");
    edit.moveUp = m_toolBar->button(QStringLiteral("MoveUp"));
    edit.moveDown = m_toolBar->button(QStringLiteral("MoveDown"));
    edit.insert = m_toolBar->button(QStringLiteral("Insert"));
    edit.deleteChannel = m_toolBar->button(QStringLiteral("Delete"));
    edit.manual = item("mnuSet_Manual");
    auto *editing = new EditCommands(m_document, *m_grid, edit, this);
    // The Edit menu is disabled while the single-channel panel is shown; the window carries Undo
    // and Redo as well, so that their keys take back the panel's writes there too.
    addAction(edit.undo);
    addAction(edit.redo);

    TransferCommands::Actions transfer;
    transfer.read = item("mnuTransfer_Read");
    transfer.write = item("mnuTransfer_Write");
    transfer.fleet = item("mnuTransfer_Fleet");
    transfer.backups = item("mnuFile_Backups");
    transfer.verify = item("mnuSet_Verify");
    transfer.portDevice = item("mnuSet_PortDevice");
    for (int com = 1; com <= 4; ++com)
        transfer.ports << m_menus->portItem(com);
    m_transfer = new TransferCommands(this, m_document, *m_settings, *m_backups, *m_files, *m_statusBar, transfer,
                                      options.portDevices, options.transfers, this);

    auto *program = new ProgramCommands(
        this, m_document, *m_settings, [this] { return m_transfer->selectedDevice(); },
        {item("mnuProgram_Optional"), item("mnuProgram_Advanced"), item("mnuProgram_Radio"),
         item("mnuProgram_Message")},
        this);
    m_help = new MainHelp(this, *m_grid, item("mnuHelp_Manual"), item("mnuHelp_About"), this);
    m_language = new LanguageCommands(item("mnuSet_LanE"), item("mnuSet_LanC"), this);

    // The window's state follows the controllers' signals and the document's events.
    connect(m_files, &FileCommands::statusLine, this,
            [this](const QString &text) { appendStatusLog(text + QStringLiteral("\r\n")); });
    connect(m_files, &FileCommands::documentReplaced, editing, &EditCommands::disablePaste);
    const auto remember = [this, recent] { recent->rememberFile(QString::fromStdString(m_document.path())); };
    connect(m_files, &FileCommands::documentReplaced, recent, remember);
    connect(m_files, &FileCommands::documentSaved, recent, remember);
    connect(recent, &RecentMenu::commandStarted, this, &frmMain::commitPendingEdits);

    // A change of the document's file by another program first commits what is typed, so that it
    // counts as a modification and is not reloaded away.
    connect(m_files, &FileCommands::commitRequested, this, &frmMain::commitPendingEdits);
    connect(m_buttons, &ChannelButtonPane::commandClicked, editing, &EditCommands::runChannelCommand);
    connect(editing, &EditCommands::stepNamesChanged, m_menus, &MainMenus::setStepNames);
    // A row command moves the current channel, which the panel shows.
    connect(editing, &EditCommands::channelCommandDone, m_panel, &PicGUI::reloadIfShown);

    connect(m_transfer, &TransferCommands::busyChanged, this, [this](bool busy) {
        m_transferBusy = busy;
        updateInputEnabled();
    });
    connect(m_transfer, &TransferCommands::busyChanged, editing, &EditCommands::setTransferRunning);
    connect(m_transfer, &TransferCommands::logAppended, this, &frmMain::appendStatusLog);
    connect(m_transfer, &TransferCommands::logCleared, this, &frmMain::clearStatusLog);
    connect(m_transfer, &TransferCommands::readCompleted, m_grid, [this] { m_grid->setFocus(); });

    connect(m_statusBar, &MainStatusBar::advancedToggleRequested, program, &ProgramCommands::toggleAdvanced);
    connect(m_toolBar, &MainToolBar::memoryMapRequested, this, &frmMain::memoryMapRequested);
    connect(this, &frmMain::memoryMapRequested, program, &ProgramCommands::showMemoryMap);
    connect(m_language, &LanguageCommands::languageChanged, this, &frmMain::applyLanguageTexts);

    connect(m_panel, &PicGUI::shownChanged, editing, &EditCommands::setTableCovered);
    connect(m_panel, &PicGUI::shownChanged, this, [this](bool shown) {
        m_menus->item(QStringLiteral("mnuSet_GUI"))->setChecked(shown);
        // The table and the panel never take input at the same time.
        updateInputEnabled();
        m_workArea->relayout();
        if (!shown)
            m_grid->setFocus(Qt::OtherFocusReason);
    });

    // The title names the file the document was opened from or last saved to: it changes when the
    // document is replaced and when a save has taken the snapshot, not when a save only chose a path.
    m_titleSubscription = m_document.subscribe([this](Document::Event event) {
        if (event == Document::Event::Replaced || event == Document::Event::SnapshotTaken)
            updateTitle();
    });
    // A typed or imported frequency stored as another value, or a TX frequency where the radio
    // only receives: one status log line and the status bar's text, no box.
    m_noticeSubscription = m_document.subscribeNotices([this](const FrequencyNotice &notice) {
        const QString text = QString::fromStdString(FrequencyNoticeText(notice, LanguageIndex()));
        appendStatusLog(text + QStringLiteral("\r\n"));
        m_statusBar->showNotice(text);
    });
}

void frmMain::wireViewItems()
{
    const auto item = [this](const char *name) { return m_menus->item(QLatin1String(name)); };
    // Chosen by the user only: the check marks set at start-up leave the start-up layout alone.
    connect(item("mnuView_Status"), &QAction::triggered, m_workArea, &WorkArea::setStatusShown);
    connect(item("mnuView_Buttons"), &QAction::triggered, m_workArea, &WorkArea::setButtonsShown);
    connect(item("mnuView_Columns"), &QAction::triggered, this, [this] { frmSelColumns::chooseColumns(*m_grid, this); });
    connect(item("mnuSet_SingleClick"), &QAction::toggled, m_grid, &ChannelGrid::setSingleClickEditing);
    connect(item("mnuSet_GUI"), &QAction::triggered, m_panel, &PicGUI::toggle);
    connect(m_grid, &ChannelGrid::moreRequested, m_panel, &PicGUI::toggle);
}

void frmMain::startUp()
{
    // Single-click editing on, the status window and the buttons shown.
    m_menus->item(QStringLiteral("mnuSet_SingleClick"))->setChecked(true);
    m_grid->setSingleClickEditing(true);
    placeOnScreen();
    m_menus->item(QStringLiteral("mnuView_Status"))->setChecked(true);
    m_menus->item(QStringLiteral("mnuView_Buttons"))->setChecked(true);
    clearStatusLog();

    BandTable defaultBands;
    ResetBandTable(defaultBands);
    // The controllers made their texts in the language when they were built; the new document
    // fills the table and sets the title.
    m_document.replace(DefaultImageBytes(defaultBands), kUntitled);
    m_help->startUp();
}

void frmMain::finishStartUp()
{
    // Decoding the icon's five pictures costs as much as building the whole window.
    setWindowIcon(AppIcon());
    // The COM items are enabled for the ports that answer the probe. A transfer started before
    // (possible only from a test) has its port already.
    if (!m_transfer->isBusy())
        m_transfer->probePorts();
    // Backups older than a year go at every start, except the file about to be opened.
    m_backups->prune(m_fileToOpen.isEmpty() ? QStringList() : QStringList{m_fileToOpen});
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Start-up ends with the focus on the table, so that typing right away goes into its current
    // cell (row 1, RX Freq) rather than into the first channel button. The window must be
    // visible for the focus to stick; it takes effect when the window becomes active.
    if (!m_shown) {
        m_shown = true;
        m_grid->setFocus();
    }
}

void frmMain::placeOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Three quarters of the screen wide, or wider where that cuts off columns of the channel
    // table: as wide as every column beside the button pane needs at the font in use (the column
    // widths follow the font), when the screen holds that much.
    const int buttonsWidth = WorkArea::twipsToPixels(this, kButtonsBarTwips);
    const int tableWidth = buttonsWidth + WorkArea::barThickness(this) + m_grid->widthForAllColumns();
    int width = available.width() * 3 / 4;
    if (width < tableWidth && tableWidth <= available.width())
        width = tableWidth;
    const QSize size(width, available.height() * 3 / 4);
    resize(size);
    move(available.center() - QPoint(size.width() / 2, size.height() / 2));
    m_workArea->setBars(buttonsWidth, WorkArea::twipsToPixels(this, kStatusBarTwips));
}

void frmMain::applyLanguageTexts()
{
    updateTitle();
    m_menus->applyLanguageTexts();
    m_toolBar->applyLanguageTexts();
    m_buttons->applyLanguageTexts();
    // The table shows its rows in the language last: the panel reloads from them.
    m_panel->applyLanguageTexts();
    m_grid->applyLanguageTexts();
}

void frmMain::switchLanguage(int language)
{
    commitPendingEdits();
    m_language->switchTo(language);
}

void frmMain::updateTitle()
{
    setWindowTitle(QString::fromStdString(m_document.title()));
}

void frmMain::commitPendingEdits()
{
    // Every command, undo, redo and language switch starts here: a notice belongs to the edit
    // that raised it and goes; the commit below, or the command itself (an import), may raise
    // a new one.
    m_statusBar->clearNotice();
    m_grid->commitCellEdit();
    m_panel->commitPendingEdit();
}

void frmMain::updateInputEnabled()
{
    // The status window stays readable (it is read-only) and the status bar holds the progress
    // and Cancel of a transfer.
    menuBar()->setEnabled(!m_transferBusy);
    m_toolBar->setEnabled(!m_transferBusy);
    m_grid->setEnabled(!m_transferBusy && !m_panel->isShown());
    m_buttons->setEnabled(!m_transferBusy && !m_panel->isShown());
    m_panel->setEnabled(!m_transferBusy);
}

bool frmMain::openFile(const QString &path)
{
    // `DocumentPath` is a full path: a name given relative to the working folder is made whole,
    // as the file dialogs would give it.
    return m_files->openFile(path.isEmpty() ? path : QFileInfo(path).absoluteFilePath());
}

void frmMain::appendStatusLog(const QString &text)
{
    m_statusLog += text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QTextCursor end = m_txtStatus->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(shown);
    m_txtStatus->moveCursor(QTextCursor::End);
    m_txtStatus->verticalScrollBar()->setValue(m_txtStatus->verticalScrollBar()->maximum());
}

void frmMain::clearStatusLog()
{
    m_statusLog.clear();
    m_txtStatus->clear();
}


void frmMain::closeEvent(QCloseEvent *event)
{
    // The title bar's close button stays live during a transfer: it waits for the transfer's end.
    if (m_transfer && m_transfer->isBusy()) {
        event->ignore();
        return;
    }
    // A frequency or name still in the single-channel panel's box belongs to the document.
    m_panel->commitPendingEdit();
    if (!m_files->confirmClose()) {
        event->ignore();
        return;
    }
    // A store that cannot be written loses the language without a message.
    m_settings->setLanguage(LanguageIndex());
    m_transfer->closeProbes();
    event->accept();
}

} // namespace quillon

#include "moc_frmmain.cpp"
