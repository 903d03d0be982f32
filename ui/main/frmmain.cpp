#include "ui/main/frmmain.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include <cstdio>
#include <exception>
#include <optional>

#include "files/filestore.h"
#include "model/defaultimage.h"
#include "files/filestore.h"
#include "model/radiosettings.h"
#include "settings/settingsstore.h"
#include "text/stringtable.h"
#include "text/textids.h"
#include "ui/auxiliary/frmmemorymap.h"
#include "ui/auxiliary/frmradio.h"
#include "ui/channels/channelgrid.h"
#include "ui/channels/frmselcolumns.h"
#include "ui/channels/picgui.h"
#include "ui/common/firstshown.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"
#include "ui/help/helplauncher.h"
#include "ui/help/helptopics.h"
#include "ui/main/appicon.h"
#include "ui/main/channelbuttonpane.h"
#include "ui/main/channelprinter.h"
#include "ui/main/filecommands.h"
#include "ui/main/frmabout.h"
#include "ui/main/mainmenus.h"
#include "ui/main/mainstatusbar.h"
#include "ui/main/maintoolbar.h"
#include "ui/main/fleetwindow.h"
#include "ui/main/radiotransfer.h"
#include "ui/main/portpicker.h"
#include "ui/main/recentfiles.h"
#include "ui/main/serialports.h"
#include "ui/main/workarea.h"
#include "ui/service/servicemode.h"
#include "ui/signalling/frmembmsg.h"
#include "ui/signalling/frmopsign.h"

namespace quillon {
namespace {

constexpr int kButtonsBarTwips = 2000;
constexpr int kStatusBarTwips = 6000;

const QString kHelpFileName = QStringLiteral("Halvex_e.chm");

constexpr int kMenuNameChars = 80;
constexpr int kPanelNameChars = 60;

// Setup > Verify After Write in the settings store; on unless the store says "0".
const QString kVerifyValue = QStringLiteral("Transfer/VerifyAfterWrite");
// Print and Export PDF: all 128 channels when the store says "1", else the programmed ones.
const QString kPrintAllValue = QStringLiteral("Print/AllChannels");
// The topic F1 shows when nothing nearer has one.
const QString kMainTopic = QStringLiteral("frmMain");

} // namespace

frmMain::frmMain(const StartupOptions &options, QWidget *parent)
    : QMainWindow(parent), m_settings(std::make_unique<SettingsStore>(options.settingsFile))
{
    setObjectName(QStringLiteral("frmMain"));
    // A store that is not used is told once; the run goes on in English without it.
    if (!m_settings->problem().isEmpty())
        std::fprintf(stderr, "quillon: %s\n", m_settings->problem().toLocal8Bit().constData());
    m_ports = new SerialPorts(*m_settings, options.portDevices, this);
    m_backups = std::make_unique<BackupStore>(options.backupFolder.isEmpty() ? BackupStore::DefaultFolder()
                                                                            : options.backupFolder);
    m_fileToOpen = options.fileToOpen;
    m_recent = std::make_unique<RecentFiles>(*m_settings);
    m_help = std::make_unique<HelpLauncher>(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    buildWindow();
    connectCommands();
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

frmMain::~frmMain()
{
    qApp->removeEventFilter(this);
}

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
    m_workArea->setPanes(m_buttons, m_grid, m_txtStatus);
    m_panel = new PicGUI(m_document, *m_grid);
    m_workArea->setPanelCover(m_panel);
    setCentralWidget(m_workArea);

    m_fileCommands = new FileCommands(this, m_document, *m_grid, this);
    m_fileCommands->keepReplacedFiles(*m_backups);
    connect(m_fileCommands, &FileCommands::statusLine, this,
            [this](const QString &text) { appendStatusLog(text + QStringLiteral("\r\n")); });
    buildRadioTransfer();

    auto *help = new QAction(this);
    help->setObjectName(QStringLiteral("Help"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WindowShortcut);
    addAction(help);
    connect(help, &QAction::triggered, this, &frmMain::showHelp);
    // F1 in the other windows (modal ones block the main window's shortcut).
    qApp->installEventFilter(this);
}

void frmMain::buildRadioTransfer()
{
    RadioTransfer::Hooks hooks;
    hooks.device = [this] { return portDevice(m_commPortNumber); };
    hooks.freeDevice = [this](const QString &device) { m_ports->endProbe(device); };
    hooks.appendLog = [this](const QString &text) { appendStatusLog(text); };
    hooks.clearLog = [this] { clearStatusLog(); };
    hooks.setComStatus = [this](const QString &text) { setComStatus(text); };
    // While a transfer runs the commands and the table are disabled; the status window stays
    // readable (it is read-only) and the status bar holds the progress and Cancel.
    hooks.setEnabled = [this](bool enabled) {
        m_transferRunning = !enabled;
        updateUndoItems();
        menuBar()->setEnabled(enabled);
        m_toolBar->setEnabled(enabled);
        // The table and the channel buttons stay off while the single-channel panel covers them.
        m_grid->setEnabled(enabled && !m_panel->isShown());
        m_buttons->setEnabled(enabled && !m_panel->isShown());
        m_panel->setEnabled(enabled);
    };
    hooks.refreshTable = [this] { m_grid->RefreshChannelTable(); };
    hooks.updateTitle = [this] { refreshTitle(); };
    hooks.offerToSave = [this] { return m_fileCommands->offerToSave(); };
    hooks.focusTable = [this] { m_grid->setFocus(); };
    hooks.keepBackup = [this](const MemoryImage::Bytes &image, BackupStore::Kind kind) { keepBackup(image, kind); };
    hooks.verifyAfterWrite = [this] { return verifyAfterWrite(); };
    m_transfer = new RadioTransfer(this, m_document, std::move(hooks), this);
    auto *progress = new QProgressBar(m_statusBar);
    progress->setObjectName(QStringLiteral("TransferProgress"));
    progress->setMaximumWidth(160);
    auto *cancel = new QPushButton(m_statusBar);
    cancel->setObjectName(QStringLiteral("TransferCancel"));
    m_statusBar->addPermanentWidget(progress);
    m_statusBar->addPermanentWidget(cancel);
    m_transfer->setProgressWidgets(progress, cancel);
}

void frmMain::connectCommands()
{
    // First of all, every command commits the open cell edit; the command's own work is
    // connected after this, so it runs second. A command on both menu and toolbar is one action,
    // wired once.
    QList<QAction *> committing = m_menus->committingItems();
    for (QAction *button : m_toolBar->buttons()) {
        if (!committing.contains(button))
            committing << button;
    }
    for (QAction *command : committing)
        connect(command, &QAction::triggered, this, &frmMain::commitPendingEdits);

    const auto onItem = [this](const char *name, auto slot) {
        connect(m_menus->item(QLatin1String(name)), &QAction::triggered, this, slot);
    };
    // The toolbar's own commands (CH-Up, CH-Down, Insert, Delete); the others are menu items.
    const auto onButton = [this](const char *key, auto slot) {
        connect(m_toolBar->button(QLatin1String(key)), &QAction::triggered, this, slot);
    };

    onItem("mnuFile_New", [this] { m_fileCommands->newDocument(); });
    onItem("mnuFile_Open", [this] { m_fileCommands->open(); });
    onItem("mnuFile_Save", [this] { m_fileCommands->save(); });
    onItem("mnuFile_SaveAs", [this] { m_fileCommands->saveAs(); });
    onItem("mnuFile_ImportChannels", [this] { m_fileCommands->importChannels(); });
    onItem("mnuFile_ExportChannels", [this] { m_fileCommands->exportChannels(); });
    onItem("mnuFile_Exit", [this] { close(); });
    onItem("mnuFile_Print", [this] { printDocument(); });
    onItem("mnuFile_ExportPdf", [this] { exportPdfAs(); });
    onItem("mnuFile_Backups", [this] { showBackups(); });
    onItem("mnuHelp_Manual", [this] { showManual(); });
    onItem("mnuSet_PortDevice", [this] { choosePortDevices(); });
    connect(m_menus->item(QStringLiteral("mnuSet_Verify")), &QAction::triggered, this, [this](bool on) {
        m_settings->setValue(kVerifyValue, on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    onItem("mnuEdit_Undo", [this] { undo(); });
    onItem("mnuEdit_Redo", [this] { redo(); });
    // The Edit menu is disabled while the single-channel panel is shown; the window carries
    // Undo and Redo as well, so that their keys take back the panel's writes there too.
    addAction(m_menus->item(QStringLiteral("mnuEdit_Undo")));
    addAction(m_menus->item(QStringLiteral("mnuEdit_Redo")));
    onItem("mnuEdit_Copy", [this] { m_grid->copyChannel(); });
    onItem("mnuEdit_Paste", [this] { m_grid->pasteChannel(); });
    onItem("mnuEdit_Clear", [this] { m_grid->clearCurrentChannel(); });
    onButton("MoveUp", [this] { channelCommand(static_cast<int>(ChannelButtonPane::Command::MoveUp)); });
    onButton("MoveDown", [this] { channelCommand(static_cast<int>(ChannelButtonPane::Command::MoveDown)); });
    onButton("Insert", [this] { channelCommand(static_cast<int>(ChannelButtonPane::Command::Insert)); });
    onButton("Delete", [this] { channelCommand(static_cast<int>(ChannelButtonPane::Command::Delete)); });
    onItem("mnuSet_Manual", [this] {
        auto group = m_document.edit();
        ManualFlag::set(group.image(), m_menus->item(QStringLiteral("mnuSet_Manual"))->isChecked());
    });
    connect(m_menus->item(QStringLiteral("mnuSet_SingleClick")), &QAction::toggled, m_grid,
            &ChannelGrid::setSingleClickEditing);
    for (int com = SerialPorts::kFirst; com <= SerialPorts::kLast; ++com)
        connect(m_menus->portItem(com), &QAction::triggered, this, [this, com] { setCommPortNumber(com); });
    onItem("mnuSet_LanE", [this] { switchLanguage(kEnglish); });
    onItem("mnuSet_LanC", [this] { switchLanguage(kChinese); });
    // Chosen by the user only: the check marks set at start-up leave the start-up layout alone.
    connect(m_menus->item(QStringLiteral("mnuView_Status")), &QAction::triggered, m_workArea,
            &WorkArea::setStatusShown);
    connect(m_menus->item(QStringLiteral("mnuView_Buttons")), &QAction::triggered, m_workArea,
            &WorkArea::setButtonsShown);
    onItem("mnuView_Columns", [this] { frmSelColumns::chooseColumns(*m_grid, this); });
    onItem("mnuHelp_About", [this] { showAbout(); });
    onItem("mnuProgram_Optional", [this] { showOptionalFeatures(); });
    onItem("mnuTransfer_Read", [this] { m_transfer->ReadFromRadio(); });
    onItem("mnuTransfer_Write", [this] { m_transfer->WriteToRadio(); });
    onItem("mnuTransfer_Fleet", [this] { writeToSeveralRadios(); });
    onItem("mnuProgram_Message", [this] { showEmbeddedMessage(); });
    onItem("mnuProgram_Radio", [this] { showRadioPresets(); });
    onItem("mnuProgram_Advanced", [this] {
        OpenServiceMode(this, *m_settings, m_document, [this] { return portDevice(m_commPortNumber); });
    });

    connect(m_buttons, &ChannelButtonPane::commandClicked, this,
            [this](ChannelButtonPane::Command command) { channelCommand(static_cast<int>(command)); });

    connect(m_grid, &ChannelGrid::channelCopied, this, [this] { setPasteEnabled(true); });
    onItem("mnuSet_GUI", [this] { m_panel->toggle(); });
    connect(m_grid, &ChannelGrid::moreRequested, m_panel, &PicGUI::toggle);
    connect(m_panel, &PicGUI::shownChanged, this, &frmMain::panelShownChanged);
    connect(m_grid, &ChannelGrid::manualFlagChanged, m_menus->item(QStringLiteral("mnuSet_Manual")),
            &QAction::setChecked);
    connect(m_grid, &ChannelGrid::editMenuRequested, this, [this](const QPoint &at) { editMenu()->popup(at); });
    connect(m_grid, &ChannelGrid::helpTopicChanged, this, [this](int topic) { m_helpTopic = topic; });

    connect(m_fileCommands, &FileCommands::documentReplaced, this, [this] {
        refreshTitle();
        setPasteEnabled(false);
        rememberFile();
    });
    connect(m_fileCommands, &FileCommands::documentSaved, this, [this] {
        refreshTitle();
        rememberFile();
    });

    m_documentSubscription = m_document.subscribe([this](Document::Event) { updateUndoItems(); });

    connect(m_statusBar, &MainStatusBar::advancedToggleRequested, this,
            [this] { setAdvancedShown(!advancedShown()); });
    connect(m_toolBar, &MainToolBar::memoryMapRequested, this, &frmMain::memoryMapRequested);
    connect(this, &frmMain::memoryMapRequested, this, &frmMain::showMemoryMap);
}

void frmMain::channelCommand(int command)
{
    // The channel buttons take the focus from an open editor, which commits it; committing here
    // as well covers a click that did not move the focus.
    commitPendingEdits();
    switch (static_cast<ChannelButtonPane::Command>(command)) {
    case ChannelButtonPane::Command::MoveUp: m_grid->moveChannelUp(); break;
    case ChannelButtonPane::Command::MoveDown: m_grid->moveChannelDown(); break;
    case ChannelButtonPane::Command::Insert: m_grid->insertChannel(); break;
    case ChannelButtonPane::Command::Delete: m_grid->deleteChannel(); break;
    case ChannelButtonPane::Command::Clear: m_grid->clearChannelRow(); break;
    }
    m_panel->reloadIfShown();
}

void frmMain::commitPendingEdits()
{
    m_grid->CommitCellEdit();
    m_panel->commitPending();
}

void frmMain::panelShownChanged(bool shown)
{
    m_menus->item(QStringLiteral("mnuSet_GUI"))->setChecked(shown);
    // The table and the panel never take input at the same time.
    m_grid->setEnabled(!shown);
    m_buttons->setEnabled(!shown);
    editMenu()->menuAction()->setEnabled(!shown);
    for (const char *item : {"mnuEdit_Copy", "mnuEdit_Clear"})
        menuItem(QLatin1String(item))->setEnabled(!shown);
    for (const char *key : {"Copy", "Clear"})
        toolbarButton(QLatin1String(key))->setEnabled(!shown);
    setPasteEnabled(!shown && m_grid->clipboardHasChannel());
    m_workArea->relayout();
    if (!shown)
        m_grid->setFocus(Qt::OtherFocusReason);
}

void frmMain::showOptionalFeatures()
{
    // The window's pages keep the image and write it on Save: each Save is one edit group.
    FrmOpSign window(m_document.viewImage(), this);
    std::optional<Document::EditGroup> save;
    connect(&window, &FrmOpSign::aboutToSave, this, [this, &save] { save.emplace(m_document.edit()); });
    connect(&window, &FrmOpSign::saved, this, [&save] { save.reset(); });
    window.exec();
    // Save may have changed the Manual flag, which the Settings menu shows.
    if (window.wasSaved())
        m_menus->item(QStringLiteral("mnuSet_Manual"))->setChecked(ManualFlag::get(image()));
}

void frmMain::showEmbeddedMessage()
{
    // OK is the window's only write and closes it: the whole visit is one edit group.
    auto group = m_document.edit();
    frmEmbMsg window(group.image(), this);
    window.exec();
}

void frmMain::showRadioPresets()
{
    frmRadio window(m_document, this);
    window.exec();
}

void frmMain::showMemoryMap()
{
    // An open edit is written first, or the map's OK would be overwritten by it afterwards.
    commitPendingEdits();
    frmMemoryMap window(m_document, this);
    if (window.exec() != QDialog::Accepted)
        return;
    // The table and the panel are views of the image and follow it by themselves; the Manual
    // check mark is set from the image here.
    m_menus->item(QStringLiteral("mnuSet_Manual"))->setChecked(ManualFlag::get(image()));
}

void frmMain::undo()
{
    commitPendingEdits();
    if (m_document.undo())
        m_menus->item(QStringLiteral("mnuSet_Manual"))->setChecked(ManualFlag::get(image()));
}

void frmMain::redo()
{
    commitPendingEdits();
    if (m_document.redo())
        m_menus->item(QStringLiteral("mnuSet_Manual"))->setChecked(ManualFlag::get(image()));
}

void frmMain::updateUndoItems()
{
    m_menus->item(QStringLiteral("mnuEdit_Undo"))->setEnabled(m_document.canUndo() && !m_transferRunning);
    m_menus->item(QStringLiteral("mnuEdit_Redo"))->setEnabled(m_document.canRedo() && !m_transferRunning);
}

void frmMain::startUp()
{
    // The language kept by the last run (the channel clipboard of a new grid holds nothing).
    SetLanguageIndex(m_settings->language());
    ApplyToolkitLanguage(LanguageIndex());
    m_commPortNumber = 1;

    // Edit menu shown, Paste disabled, single-click editing on.
    editMenu()->menuAction()->setVisible(true);
    setPasteEnabled(false);
    m_grid->setSingleClickEditing(true);
    m_menus->item(QStringLiteral("mnuSet_SingleClick"))->setChecked(true);

    m_menus->item(QStringLiteral("mnuSet_Verify"))->setChecked(m_settings->value(kVerifyValue) != QLatin1String("0"));
    fillRecentMenu();

    placeOnScreen();
    m_menus->item(QStringLiteral("mnuView_Status"))->setChecked(true);
    m_menus->item(QStringLiteral("mnuView_Buttons"))->setChecked(true);
    clearStatusLog();

    BandTable defaultBands;
    ResetBandTable(defaultBands);
    m_document.replace(DefaultImageBytes(defaultBands), kUntitled);
    ApplyLanguageTexts();
    m_grid->RefreshChannelTable();

    setCommPortNumber(m_commPortNumber);
    setAdvancedShown(false);
    refreshTitle();
    m_applicationFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

void frmMain::finishStartUp()
{
    // Decoding the icon's five pictures costs as much as building the whole window.
    setWindowIcon(AppIcon());
    // The COM items are enabled for the ports that answer the probe. A transfer started before
    // (possible only from a test) has its port already.
    if (!m_transfer->isBusy())
        probePorts();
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

void frmMain::ApplyLanguageTexts()
{
    m_menus->item(QStringLiteral("mnuSet_LanE"))->setChecked(LanguageIndex() == kEnglish);
    m_menus->item(QStringLiteral("mnuSet_LanC"))->setChecked(LanguageIndex() == kChinese);
    refreshTitle();
    m_menus->applyLanguageTexts();
    m_toolBar->applyLanguageTexts();
    m_buttons->applyLanguageTexts();
    m_grid->applyLanguageTexts();
    m_panel->applyLanguageTexts();
}

void frmMain::switchLanguage(int language)
{
    commitPendingEdits();
    SetLanguageIndex(language == kChinese ? kChinese : kEnglish);
    ApplyToolkitLanguage(LanguageIndex());
    ApplyLanguageTexts();
    m_grid->RefreshChannelTable();
}

void frmMain::refreshTitle()
{
    setWindowTitle(QString::fromStdString(m_document.title()));
}

bool frmMain::openFile(const QString &path)
{
    // `DocumentPath` is a full path: a name given relative to the working folder is made whole,
    // as the file dialogs would give it.
    return m_fileCommands->openFile(path.isEmpty() ? path : QFileInfo(path).absoluteFilePath());
}

void frmMain::setCommPortNumber(int comNumber)
{
    if (comNumber < SerialPorts::kFirst || comNumber > SerialPorts::kLast)
        return;
    m_commPortNumber = comNumber;
    for (int com = SerialPorts::kFirst; com <= SerialPorts::kLast; ++com)
        m_menus->portItem(com)->setChecked(com == comNumber);
    showPortDevices();
}

void frmMain::showPortDevices()
{
    for (int com = SerialPorts::kFirst; com <= SerialPorts::kLast; ++com)
        m_menus->portItem(com)->setToolTip(ElidedName(portDevice(com), QToolTip::font(), kMenuNameChars));
    m_statusBar->setPortDevice(UiText(text::PortDevice).arg(m_commPortNumber).arg(portDevice(m_commPortNumber)),
                               kPanelNameChars);
}

void frmMain::probePorts()
{
    for (int com = SerialPorts::kFirst; com <= SerialPorts::kLast; ++com)
        m_menus->portItem(com)->setEnabled(m_ports->ProbePort(com));
    showPortDevices();
}

void frmMain::choosePortDevices(std::function<QList<PortDevice>()> lister)
{
    QMap<int, QString> mapping;
    for (int com = SerialPorts::kFirst; com <= SerialPorts::kLast; ++com)
        mapping.insert(com, portDevice(com));
    PortPicker picker(lister ? std::move(lister) : PortPicker::DeviceLister(&PortPicker::PresentDevices), mapping, this);
    if (picker.exec() == QDialog::Accepted)
        applyPortMapping(picker.mapping());
}

void frmMain::applyPortMapping(const QMap<int, QString> &mapping)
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

QString frmMain::portDevice(int comNumber) const
{
    return m_ports->device(comNumber);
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

void frmMain::setComStatus(const QString &text)
{
    m_statusBar->setComStatus(text);
}

QMenu *frmMain::editMenu() const
{
    return m_menus->menu(QStringLiteral("mnuEdit"));
}

QAction *frmMain::menuItem(const QString &objectName) const
{
    return m_menus->item(objectName);
}

QAction *frmMain::toolbarButton(const QString &key) const
{
    return m_toolBar->button(key);
}

QAction *frmMain::optionalFeaturesItem() const { return menuItem(QStringLiteral("mnuProgram_Optional")); }
QAction *frmMain::advancedItem() const { return menuItem(QStringLiteral("mnuProgram_Advanced")); }
QAction *frmMain::radioItem() const { return menuItem(QStringLiteral("mnuProgram_Radio")); }
QAction *frmMain::embeddedMessageItem() const { return menuItem(QStringLiteral("mnuProgram_Message")); }
QAction *frmMain::alternateGuiItem() const { return menuItem(QStringLiteral("mnuSet_GUI")); }
QAction *frmMain::visibleColumnsItem() const { return menuItem(QStringLiteral("mnuView_Columns")); }

bool frmMain::advancedShown() const
{
    return advancedItem()->isVisible();
}

void frmMain::setAdvancedShown(bool shown)
{
    advancedItem()->setVisible(shown);
}

void frmMain::setPasteEnabled(bool enabled)
{
    // The toolbar's Paste is the same action.
    menuItem(QStringLiteral("mnuEdit_Paste"))->setEnabled(enabled);
}

QString frmMain::helpFilePath() const
{
    return m_applicationFolder + kHelpFileName;
}

void frmMain::showHelp()
{
    showHelpFor(QApplication::focusWidget() ? QApplication::focusWidget() : this);
}

void frmMain::showHelpFor(QWidget *widget)
{
    const int language = LanguageIndex();
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        // The channel table knows the topic of its current column (also inside its editors).
        if (w == m_grid && m_grid->helpTopic() != 0) {
            m_help->showTopic(m_grid->helpTopic(), language);
            return;
        }
        bool isNumber = false;
        const int context = w->property("helpTopic").toInt(&isNumber);
        if (isNumber && FindHelpTopic(context)) {
            m_help->showTopic(context, language);
            return;
        }
        if (FindHelpTopic(w->objectName())) {
            m_help->showTopic(w->objectName(), language);
            return;
        }
    }
    m_help->showTopic(kMainTopic, language);
}

void frmMain::showManual()
{
    m_help->showContents(LanguageIndex());
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1
        && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // The main window has its own F1; the manual's window has nothing to ask for.
        if (widget->window() != this && !qobject_cast<HelpWindow *>(widget->window())) {
            showHelpFor(widget);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::keepBackup(const MemoryImage::Bytes &image, BackupStore::Kind kind)
{
    // A backup that cannot be written is a line in the status log, never a failed transfer.
    QString error;
    const QString path = m_backups->keep(image, kind, &error);
    appendStatusLog((path.isEmpty() ? UiText(text::BackupNotWritten).arg(error) : UiText(text::BackupKept).arg(path))
                    + QStringLiteral("\r\n"));
}

void frmMain::showBackups()
{
    const QString folder = m_backups->folder();
    QDir().mkpath(folder);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        Prompter::current().ask(this, kProductName, UiText(text::BackupsFolderNotOpened).arg(QDir::toNativeSeparators(folder)),
                                Icon::Warning, Buttons::Ok, Answer::Ok);
}

void frmMain::writeToSeveralRadios()
{
    if (m_transfer->isBusy() || findChild<FleetWindow *>(QStringLiteral("frmFleet")))
        return;
    // Modal: the image stays the same for every radio of the fleet.
    auto *fleet = new FleetWindow(*m_transfer, m_backups->folder(), this);
    fleet->setAttribute(Qt::WA_DeleteOnClose);
    fleet->setWindowModality(Qt::WindowModal);
    fleet->show();
}

bool frmMain::verifyAfterWrite() const
{
    return m_menus->item(QStringLiteral("mnuSet_Verify"))->isChecked();
}

QStringList frmMain::recentFiles() const
{
    return m_recent->files();
}

void frmMain::rememberFile()
{
    const QString path = DocumentPath();
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        m_recent->add(path);
        fillRecentMenu();
    }
}

void frmMain::fillRecentMenu()
{
    QMenu *menu = m_menus->menu(QStringLiteral("mnuFile_Recent"));
    menu->clear();
    const QStringList files = m_recent->files();
    for (int i = 0; i < files.size(); ++i) {
        // "&1 name" ... the number is the item's accelerator; an "&" of the name is shown as such.
        const QString name = ElidedName(QDir::toNativeSeparators(files.at(i)), menu->font(), kMenuNameChars);
        QAction *item =
            menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        item->setObjectName(QStringLiteral("mnuFile_Recent%1").arg(i + 1));
        const QString path = files.at(i);
        connect(item, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    menu->menuAction()->setEnabled(!files.isEmpty());
}

void frmMain::openRecentFile(const QString &path)
{
    commitPendingEdits();
    // What took the file's place is said as it is: gone, a folder, or a device or pipe.
    int gone = 0;
    switch (KindOfPath(path)) {
    case PathKind::RegularFile: break;
    case PathKind::Missing: gone = text::RecentFileGone; break;
    case PathKind::Folder: gone = text::RecentIsFolder; break;
    case PathKind::Special: gone = text::RecentIsSpecial; break;
    }
    if (gone != 0) {
        m_recent->remove(path);
        fillRecentMenu();
        Prompter::current().ask(this, kProductName, UiText(gone).arg(QDir::toNativeSeparators(path)), Icon::Warning,
                                Buttons::Ok, Answer::Ok);
        return;
    }
    // As Open does: a modified document is offered for saving first.
    if (!m_fileCommands->offerToSave())
        return;
    m_fileCommands->openFile(path);
}

std::unique_ptr<ChannelPrinter> frmMain::channelPrinter(bool allChannels) const
{
    return std::make_unique<ChannelPrinter>(*m_grid, m_document, QDir::toNativeSeparators(DocumentPath()),
                                            QDateTime::currentDateTime(), allChannels);
}

bool frmMain::printsAllChannels() const
{
    return m_settings->value(kPrintAllValue) == QLatin1String("1");
}

void frmMain::printDocument()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(ChannelPrinter::documentTitle(m_document.path()));
    printer.setCreator(kProductName);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("frmPrintPreview"));
    // The texts are taken once; the preview repaints its pages on every zoom and page setup.
    std::unique_ptr<ChannelPrinter> pages = channelPrinter(printsAllChannels());
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&pages](QPrinter *target) { pages->print(*target); });
    // The choice between the programmed channels and all 128, kept for the next print and PDF.
    auto *allChannels = new QCheckBox(UiText(text::PrintAllChannels), &preview);
    allChannels->setObjectName(QStringLiteral("chkPrintAllChannels"));
    allChannels->setChecked(printsAllChannels());
    if (QLayout *layout = preview.layout())
        layout->addWidget(allChannels);
    connect(allChannels, &QCheckBox::toggled, this, [this, &pages, &preview](bool on) {
        m_settings->setValue(kPrintAllValue, on ? QStringLiteral("1") : QStringLiteral("0"));
        pages = channelPrinter(on);
        if (auto *view = preview.findChild<QPrintPreviewWidget *>())
            view->updatePreview();
    });
    preview.exec();
}

void frmMain::exportPdfAs()
{
    QString suggested = DocumentPath();
    suggested = QFileInfo(suggested).isFile() ? QFileInfo(suggested).path() + QLatin1Char('/')
                                                    + QFileInfo(suggested).completeBaseName() + QStringLiteral(".pdf")
                                              : QString();
    QString path = Prompter::current().saveFileName(this, suggested, UiText(text::PdfFiles));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    exportPdf(path);
}

bool frmMain::exportPdf(const QString &path)
{
    // The pages are made in memory and written through the file store like every other file:
    // a whole new file or none, and never over a device, pipe or folder.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    bool printed = false;
    {
        QPdfWriter writer(&pdf);
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setTitle(ChannelPrinter::documentTitle(m_document.path()));
        writer.setCreator(kProductName);
        printed = channelPrinter(printsAllChannels())->print(writer);
    }
    FileError error{FileFault::System, QStringLiteral("The pages could not be drawn.")};
    const QByteArray &content = pdf.data();
    if (printed && ReplaceFile(path, Bytes(content.begin(), content.end()), &error))
        return true;
    Prompter::current().ask(this, kProductName, UiText(text::PdfNotWritten).arg(WriteFailureText(error)), Icon::Warning,
                            Buttons::Ok, Answer::Ok);
    return false;
}

void frmMain::showAbout()
{
    frmAbout about(this);
    about.exec();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The title bar's close button stays live during a transfer: it waits for the transfer's end.
    if (m_transfer && m_transfer->isBusy()) {
        event->ignore();
        return;
    }
    // A frequency or name still in the single-channel panel's box belongs to the document.
    m_panel->commitPending();
    if (!m_fileCommands->confirmClose()) {
        event->ignore();
        return;
    }
    // A store that cannot be written loses the language without a message.
    m_settings->setLanguage(LanguageIndex());
    m_ports->closeProbes();
    event->accept();
}

} // namespace quillon
