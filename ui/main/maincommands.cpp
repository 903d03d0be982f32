#include "ui/main/maincommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <optional>
#include <vector>

#include "model/frequencynotice.h"
#include "model/radiosettings.h"
#include "text/stringtable.h"
#include "text/textids.h"
#include "ui/auxiliary/frmmemorymap.h"
#include "ui/auxiliary/frmradio.h"
#include "ui/channels/channelgrid.h"
#include "ui/channels/frmselcolumns.h"
#include "ui/channels/picgui.h"
#include "ui/main/channelbuttonpane.h"
#include "ui/main/filecommands.h"
#include "ui/main/frmabout.h"
#include "ui/main/frmmain.h"
#include "ui/main/mainhelp.h"
#include "ui/main/mainmenus.h"
#include "ui/main/mainparts.h"
#include "ui/main/mainstatusbar.h"
#include "ui/main/maintoolbar.h"
#include "ui/main/printcommands.h"
#include "ui/main/radiotransfer.h"
#include "ui/main/recentmenu.h"
#include "ui/main/serialports.h"
#include "ui/main/transfercommands.h"
#include "ui/main/workarea.h"
#include "ui/service/servicemode.h"
#include "ui/signalling/frmembmsg.h"
#include "ui/signalling/frmopsign.h"

namespace quillon {


MainCommands::MainCommands(const MainParts &parts, QObject *parent)
    : QObject(parent),
      m_window(parts.window),
      m_document(*parts.document),
      m_settings(parts.settings),
      m_menus(parts.menus),
      m_toolBar(parts.toolBar),
      m_statusBar(parts.statusBar),
      m_grid(parts.grid),
      m_panel(parts.panel),
      m_buttons(parts.buttons),
      m_workArea(parts.workArea),
      m_fileCommands(parts.fileCommands),
      m_printing(parts.printing),
      m_recent(parts.recent),
      m_transfer(parts.transfer),
      m_help(parts.help)
{
    setObjectName(QStringLiteral("MainCommands"));
    connectCommands();
}

void MainCommands::connectCommands()
{
    // Before anything else a command takes away the frequency notice of an earlier edit: the
    // command's own work (an import, the commit of an open edit) may raise a new one.
    std::vector<QMenu *> menus;
    for (QAction *top : m_window->menuBar()->actions()) {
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

    // Then every command commits the open cell edit; the command's own work is
    // connected after this, so it runs second. A command on both menu and toolbar is one action,
    // wired once.
    QList<QAction *> committing = m_menus->committingItems();
    for (QAction *button : m_toolBar->buttons()) {
        if (!committing.contains(button))
            committing << button;
    }
    for (QAction *command : committing)
        connect(command, &QAction::triggered, this, &MainCommands::commitPendingEdits);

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
    onItem("mnuFile_Exit", [this] { m_window->close(); });
    onItem("mnuFile_Print", [this] { m_printing->printDocument(); });
    onItem("mnuFile_ExportPdf", [this] { m_printing->exportPdfAs(); });
    onItem("mnuFile_Backups", [this] { m_transfer->showBackups(); });
    onItem("mnuHelp_Manual", [this] { m_help->showManual(); });
    onItem("mnuSet_PortDevice", [this] { m_transfer->choosePortDevices(); });
    connect(m_menus->item(QStringLiteral("mnuSet_Verify")), &QAction::triggered, m_transfer,
            &TransferCommands::keepVerifyAfterWrite);
    onItem("mnuEdit_Undo", [this] { undo(); });
    onItem("mnuEdit_Redo", [this] { redo(); });
    // The Edit menu is disabled while the single-channel panel is shown; the window carries
    // Undo and Redo as well, so that their keys take back the panel's writes there too.
    m_window->addAction(m_menus->item(QStringLiteral("mnuEdit_Undo")));
    m_window->addAction(m_menus->item(QStringLiteral("mnuEdit_Redo")));
    onItem("mnuEdit_Copy", [this] { m_grid->rowCommands()->copyChannel(); });
    onItem("mnuEdit_Paste", [this] { m_grid->rowCommands()->pasteChannel(); });
    onItem("mnuEdit_Clear", [this] { m_grid->rowCommands()->clearCurrentChannel(); });
    onButton("MoveUp", [this] { channelCommand(static_cast<int>(ChannelButtonPane::Command::MoveUp)); });
    onButton("MoveDown", [this] { channelCommand(static_cast<int>(ChannelButtonPane::Command::MoveDown)); });
    onButton("Insert", [this] { channelCommand(static_cast<int>(ChannelButtonPane::Command::Insert)); });
    onButton("Delete", [this] { channelCommand(static_cast<int>(ChannelButtonPane::Command::Delete)); });
    onItem("mnuSet_Manual", [this] {
        auto group = m_document.edit({text::ManualSettingStep});
        ManualFlag::set(group.image(), m_menus->item(QStringLiteral("mnuSet_Manual"))->isChecked());
    });
    connect(m_menus->item(QStringLiteral("mnuSet_SingleClick")), &QAction::toggled, m_grid,
            &ChannelGrid::setSingleClickEditing);
    for (int com = SerialPorts::kFirst; com <= SerialPorts::kLast; ++com)
        connect(m_menus->portItem(com), &QAction::triggered, this, [this, com] { m_transfer->setCommPortNumber(com); });
    onItem("mnuSet_LanE", [this] { m_window->switchLanguage(kEnglish); });
    onItem("mnuSet_LanC", [this] { m_window->switchLanguage(kChinese); });
    // Chosen by the user only: the check marks set at start-up leave the start-up layout alone.
    connect(m_menus->item(QStringLiteral("mnuView_Status")), &QAction::triggered, m_workArea,
            &WorkArea::setStatusShown);
    connect(m_menus->item(QStringLiteral("mnuView_Buttons")), &QAction::triggered, m_workArea,
            &WorkArea::setButtonsShown);
    onItem("mnuView_Columns", [this] { frmSelColumns::chooseColumns(*m_grid, m_window); });
    onItem("mnuHelp_About", [this] { showAbout(); });
    onItem("mnuProgram_Optional", [this] { showOptionalFeatures(); });
    onItem("mnuTransfer_Read", [this] { m_transfer->radioTransfer().ReadFromRadio(); });
    onItem("mnuTransfer_Write", [this] { m_transfer->radioTransfer().WriteToRadio(); });
    onItem("mnuTransfer_Fleet", [this] { m_transfer->writeToSeveralRadios(); });
    onItem("mnuProgram_Message", [this] { showEmbeddedMessage(); });
    onItem("mnuProgram_Radio", [this] { showRadioPresets(); });
    onItem("mnuProgram_Advanced", [this] {
        OpenServiceMode(m_window, *m_settings, m_document, [this] { return m_transfer->selectedDevice(); });
    });

    connect(m_buttons, &ChannelButtonPane::commandClicked, this,
            [this](ChannelButtonPane::Command command) { channelCommand(static_cast<int>(command)); });

    connect(m_grid->rowCommands(), &ChannelRowCommands::channelCopied, this, [this] { setPasteEnabled(true); });
    onItem("mnuSet_GUI", [this] { m_panel->toggle(); });
    connect(m_grid, &ChannelGrid::moreRequested, m_panel, &PicGUI::toggle);
    connect(m_panel, &PicGUI::shownChanged, this, &MainCommands::panelShownChanged);
    connect(m_grid, &ChannelGrid::manualFlagChanged, m_menus->item(QStringLiteral("mnuSet_Manual")),
            &QAction::setChecked);
    connect(m_grid, &ChannelGrid::editMenuRequested, this, [this](const QPoint &at) { editMenu()->popup(at); });
    connect(m_grid, &ChannelGrid::helpTopicChanged, this, [this](int topic) { m_helpTopic = topic; });

    connect(m_fileCommands, &FileCommands::documentReplaced, this, [this] {
        m_window->refreshTitle();
        setPasteEnabled(false);
        m_recent->rememberFile();
    });
    connect(m_fileCommands, &FileCommands::documentSaved, this, [this] {
        m_window->refreshTitle();
        m_recent->rememberFile();
    });

    m_documentSubscription = m_document.subscribe([this](Document::Event) { updateUndoItems(); });
    // A typed or imported frequency stored as another value, or a TX frequency where the radio
    // only receives: one status log line and the status bar's text, no box.
    m_noticeSubscription = m_document.subscribeNotices([this](const FrequencyNotice &notice) {
        const QString text = QString::fromStdString(FrequencyNoticeText(notice, LanguageIndex()));
        m_window->appendStatusLog(text + QStringLiteral("\r\n"));
        m_statusBar->showNotice(text);
    });

    connect(m_statusBar, &MainStatusBar::advancedToggleRequested, this,
            [this] { setAdvancedShown(!advancedShown()); });
    connect(m_toolBar, &MainToolBar::memoryMapRequested, m_window, &frmMain::memoryMapRequested);
    connect(m_window, &frmMain::memoryMapRequested, this, &MainCommands::showMemoryMap);
}

void MainCommands::channelCommand(int command)
{
    // The channel buttons take the focus from an open editor, which commits it; committing here
    // as well covers a click that did not move the focus.
    commitPendingEdits();
    switch (static_cast<ChannelButtonPane::Command>(command)) {
    case ChannelButtonPane::Command::MoveUp: m_grid->rowCommands()->moveChannelUp(); break;
    case ChannelButtonPane::Command::MoveDown: m_grid->rowCommands()->moveChannelDown(); break;
    case ChannelButtonPane::Command::Insert: m_grid->rowCommands()->insertChannel(); break;
    case ChannelButtonPane::Command::Delete: m_grid->rowCommands()->deleteChannel(); break;
    case ChannelButtonPane::Command::Clear: m_grid->rowCommands()->clearChannelRow(); break;
    }
    m_panel->reloadIfShown();
}

void MainCommands::commitPendingEdits()
{
    // Every command, undo, redo and language switch starts here: a notice belongs to the edit
    // that raised it and goes; the commit below, or the command itself (an import), may raise
    // a new one.
    m_statusBar->clearNotice();
    m_grid->commitCellEdit();
    m_panel->commitPendingEdit();
}

void MainCommands::panelShownChanged(bool shown)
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
    setPasteEnabled(!shown && m_grid->rowCommands()->clipboardHasChannel());
    m_workArea->relayout();
    if (!shown)
        m_grid->setFocus(Qt::OtherFocusReason);
}

void MainCommands::showOptionalFeatures()
{
    // Each Save of the window is one edit group.
    FrmOpSign window(m_document, m_window);
    window.exec();
}

void MainCommands::showEmbeddedMessage()
{
    // OK is the window's only write, one edit group.
    frmEmbMsg window(m_document, m_window);
    window.exec();
}

void MainCommands::showRadioPresets()
{
    frmRadio window(m_document, m_window);
    window.exec();
}

void MainCommands::showMemoryMap()
{
    // An open edit is written first, or the map's OK would be overwritten by it afterwards.
    commitPendingEdits();
    frmMemoryMap window(m_document, m_window);
    window.exec();
}

void MainCommands::undo()
{
    commitPendingEdits();
    m_document.undo();
}

void MainCommands::redo()
{
    commitPendingEdits();
    m_document.redo();
}

void MainCommands::updateUndoItems()
{
    m_menus->item(QStringLiteral("mnuEdit_Undo"))->setEnabled(m_document.canUndo() && !m_transferRunning);
    m_menus->item(QStringLiteral("mnuEdit_Redo"))->setEnabled(m_document.canRedo() && !m_transferRunning);
    m_menus->setStepNames(m_document.undoName(), m_document.redoName());
}

void MainCommands::setTransferRunning(bool running)
{
    m_transferRunning = running;
    updateUndoItems();
}

void MainCommands::startUp()
{
    // Edit menu shown, Paste disabled, single-click editing on.
    editMenu()->menuAction()->setVisible(true);
    setPasteEnabled(false);
    m_grid->setSingleClickEditing(true);
    m_menus->item(QStringLiteral("mnuSet_SingleClick"))->setChecked(true);
}

QMenu *MainCommands::editMenu() const
{
    return m_menus->menu(QStringLiteral("mnuEdit"));
}

QAction *MainCommands::menuItem(const QString &objectName) const
{
    return m_menus->item(objectName);
}

QAction *MainCommands::toolbarButton(const QString &key) const
{
    return m_toolBar->button(key);
}

QAction *MainCommands::advancedItem() const { return menuItem(QStringLiteral("mnuProgram_Advanced")); }

const MemoryImage &MainCommands::image() const { return m_document.image(); }

bool MainCommands::advancedShown() const
{
    return advancedItem()->isVisible();
}

void MainCommands::setAdvancedShown(bool shown)
{
    advancedItem()->setVisible(shown);
}

void MainCommands::setPasteEnabled(bool enabled)
{
    // The toolbar's Paste is the same action.
    menuItem(QStringLiteral("mnuEdit_Paste"))->setEnabled(enabled);
}

void MainCommands::showAbout()
{
    frmAbout about(m_window);
    about.exec();
}

} // namespace quillon

#include "moc_maincommands.cpp"
