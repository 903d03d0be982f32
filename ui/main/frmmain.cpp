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

#include "model/defaultimage.h"
#include "settings/settingsstore.h"
#include "text/stringtable.h"
#include "ui/channels/channelgrid.h"
#include "ui/channels/picgui.h"
#include "ui/common/firstshown.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"
#include "ui/main/appicon.h"
#include "ui/main/channelbuttonpane.h"
#include "ui/main/filecommands.h"
#include "ui/main/maincommands.h"
#include "ui/main/mainhelp.h"
#include "ui/main/mainmenus.h"
#include "ui/main/mainstatusbar.h"
#include "ui/main/maintoolbar.h"
#include "ui/main/printcommands.h"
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
    buildWindow(options);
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

void frmMain::buildWindow(const StartupOptions &options)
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

    m_fileCommands = new FileCommands(this, m_document, *m_grid, this);
    m_fileCommands->setObjectName(QStringLiteral("FileCommands"));
    m_fileCommands->keepReplacedFiles(*m_backups);
    connect(m_fileCommands, &FileCommands::statusLine, this,
            [this](const QString &text) { appendStatusLog(text + QStringLiteral("\r\n")); });

    m_parts.window = this;
    m_parts.document = &m_document;
    m_parts.settings = m_settings.get();
    m_parts.backups = m_backups.get();
    m_parts.menus = m_menus;
    m_parts.toolBar = m_toolBar;
    m_parts.statusBar = m_statusBar;
    m_parts.grid = m_grid;
    m_parts.panel = m_panel;
    m_parts.buttons = m_buttons;
    m_parts.workArea = m_workArea;
    m_parts.fileCommands = m_fileCommands;
    m_parts.transfer = new TransferCommands(m_parts, options.portDevices, options.transfers, this);
    m_parts.printing = new PrintCommands(m_parts, this);
    m_parts.recent = new RecentMenu(m_parts, this);
    m_parts.help = new MainHelp(m_parts, this);
    // Last: it wires the items to all the other parts.
    m_parts.commands = new MainCommands(m_parts, this);
}

void frmMain::startUp()
{
    m_parts.commands->startUp();
    m_parts.transfer->startUp();
    m_parts.recent->fillRecentMenu();

    placeOnScreen();
    m_menus->item(QStringLiteral("mnuView_Status"))->setChecked(true);
    m_menus->item(QStringLiteral("mnuView_Buttons"))->setChecked(true);
    clearStatusLog();

    BandTable defaultBands;
    ResetBandTable(defaultBands);
    m_document.replace(DefaultImageBytes(defaultBands), kUntitled);
    // The parts made their texts in the language when they were built, and the new document
    // filled the table.
    checkLanguageItem();

    m_parts.transfer->setCommPortNumber(1);
    m_parts.commands->setAdvancedShown(false);
    refreshTitle();
    m_parts.help->startUp();
}

void frmMain::finishStartUp()
{
    // Decoding the icon's five pictures costs as much as building the whole window.
    setWindowIcon(AppIcon());
    // The COM items are enabled for the ports that answer the probe. A transfer started before
    // (possible only from a test) has its port already.
    if (!m_parts.transfer->isBusy())
        m_parts.transfer->probePorts();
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

void frmMain::checkLanguageItem()
{
    m_menus->item(QStringLiteral("mnuSet_LanE"))->setChecked(LanguageIndex() == kEnglish);
    m_menus->item(QStringLiteral("mnuSet_LanC"))->setChecked(LanguageIndex() == kChinese);
}

void frmMain::ApplyLanguageTexts()
{
    checkLanguageItem();
    refreshTitle();
    m_menus->applyLanguageTexts();
    m_toolBar->applyLanguageTexts();
    m_buttons->applyLanguageTexts();
    // The table shows its rows in the language last: the panel reloads from them.
    m_panel->applyLanguageTexts();
    m_grid->applyLanguageTexts();
}

void frmMain::switchLanguage(int language)
{
    m_parts.commands->commitPendingEdits();
    SetLanguageIndex(language == kChinese ? kChinese : kEnglish);
    ApplyToolkitLanguage(LanguageIndex());
    ApplyLanguageTexts();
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
    if (m_parts.transfer && m_parts.transfer->isBusy()) {
        event->ignore();
        return;
    }
    // A frequency or name still in the single-channel panel's box belongs to the document.
    m_panel->commitPendingEdit();
    if (!m_fileCommands->confirmClose()) {
        event->ignore();
        return;
    }
    // A store that cannot be written loses the language without a message.
    m_settings->setLanguage(LanguageIndex());
    m_parts.transfer->closeProbes();
    event->accept();
}

} // namespace quillon

#include "moc_frmmain.cpp"
