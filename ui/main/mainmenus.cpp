#include "ui/main/mainmenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/common/documentpage.h"
#include "ui/common/uitext.h"

namespace quillon {
namespace {

// Texts of the application's own items.
constexpr int kUndoText = 9200;
constexpr int kRedoText = 9201;
constexpr int kBackupsText = 9320;
constexpr int kRecentFilesText = 9321;
constexpr int kVerifyText = 9323;
constexpr int kManualText = 9324;
constexpr int kPrintText = 9325;
constexpr int kExportPdfText = 9326;
constexpr int kChooseDeviceText = 9327;
constexpr int kWriteToSeveralRadios = 9750;
// Texts of the File items Import Channels and Export Channels.
constexpr int kImportChannelsText = 9250;
constexpr int kExportChannelsText = 9251;

/// A menu caption followed by the name of a step, its accelerator kept: "&Undo" and "Insert
/// Channel" give "&Undo Insert Channel"; a bracketed accelerator stays at the end ("撤销(&U)" and
/// "插入信道" give "撤销 插入信道(&U)").
QString withStepName(const QString &caption, StepName step)
{
    const QString name = StepNameText(step);
    if (name.isEmpty())
        return caption;
    const int bracket = caption.lastIndexOf(QLatin1String("(&"));
    if (bracket > 0 && caption.endsWith(QLatin1Char(')')))
        return caption.left(bracket) + QLatin1Char(' ') + name + caption.mid(bracket);
    return caption + QLatin1Char(' ') + name;
}

} // namespace

MainMenus::MainMenus(QMenuBar *bar, QObject *parent) : QObject(parent)
{
    QMenu *file = addMenu(bar, "mnuFile", 1000);
    addItem(file, "mnuFile_New", 1001, "Ctrl+N");
    addItem(file, "mnuFile_Open", 1002, "Ctrl+O");
    addItem(file, "mnuFile_Save", 1003, "Ctrl+S");
    addItem(file, "mnuFile_SaveAs", 1004, "Ctrl+A");
    file->addSeparator();
    addItem(file, "mnuFile_ImportChannels", kImportChannelsText);
    addItem(file, "mnuFile_ExportChannels", kExportChannelsText);
    file->addSeparator();
    addItem(file, "mnuFile_Print", kPrintText, "Ctrl+P");
    addItem(file, "mnuFile_ExportPdf", kExportPdfText);
    file->addSeparator();
    addSubmenu(file, "mnuFile_Recent", kRecentFilesText);
    addItem(file, "mnuFile_Backups", kBackupsText);
    file->addSeparator();
    addItem(file, "mnuFile_Exit", 1006, "Ctrl+X");

    QMenu *edit = addMenu(bar, "mnuEdit", 1009);
    addItem(edit, "mnuEdit_Undo", kUndoText)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    addItem(edit, "mnuEdit_Redo", kRedoText)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    addItem(edit, "mnuEdit_Copy", 1037, "Ctrl+C");
    addItem(edit, "mnuEdit_Paste", 1038, "Ctrl+V");
    addItem(edit, "mnuEdit_Clear", 1039, "Ctrl+D");
    addItem(edit, "mnuEdit_Delete", 1065);

    QMenu *program = addMenu(bar, "mnuProgram", 1015);
    addItem(program, "mnuProgram_Optional", 1010);
    addItem(program, "mnuProgram_Advanced", 1054);
    program->addSeparator();
    addItem(program, "mnuProgram_Radio", 1033);
    program->addSeparator();
    addItem(program, "mnuProgram_Message", 1014);

    QMenu *transfer = addMenu(bar, "mnuTransfer", 1057);
    addItem(transfer, "mnuTransfer_Read", 1016, "Ctrl+R");
    addItem(transfer, "mnuTransfer_Write", 1017, "Ctrl+W");
    addItem(transfer, "mnuTransfer_Fleet", kWriteToSeveralRadios);

    QMenu *settings = addMenu(bar, "mnuSet", 1021);
    addItem(settings, "mnuSet_GUI", 1058, nullptr, true);
    addItem(settings, "mnuSet_SingleClick", 1059, nullptr, true);
    addItem(settings, "mnuSet_Manual", 1060, nullptr, true);
    addItem(settings, "mnuSet_Verify", kVerifyText, nullptr, true);
    settings->addSeparator();
    QMenu *ports = addSubmenu(settings, "mnuSet_Port", 1022);
    for (int com = 1; com <= 4; ++com) {
        const QByteArray name = "mnuSet_COM" + QByteArray::number(com);
        QAction *port = addItem(ports, name.constData(), 0, nullptr, true);
        port->setText(QStringLiteral("COM%1").arg(com));
    }
    ports->addSeparator();
    addItem(ports, "mnuSet_PortDevice", kChooseDeviceText);
    QMenu *language = addSubmenu(settings, "mnuSet_Lan", 1023);
    addItem(language, "mnuSet_LanE", 1035, nullptr, true);
    addItem(language, "mnuSet_LanC", 1036, nullptr, true);

    QMenu *view = addMenu(bar, "mnuView", 1061);
    addItem(view, "mnuView_Status", 1063, nullptr, true);
    addItem(view, "mnuView_Buttons", 1062, nullptr, true);
    addItem(view, "mnuView_Columns", 1064);

    QMenu *help = addMenu(bar, "mnuHelp", 1024);
    addItem(help, "mnuHelp_Manual", kManualText);
    addItem(help, "mnuHelp_About", 1026);

    applyLanguageTexts();
}

QMenu *MainMenus::addMenu(QMenuBar *bar, const char *name, int captionId)
{
    QMenu *menu = bar->addMenu(QString());
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    m_menus << menu;
    m_captions << Caption{menu->menuAction(), captionId};
    return menu;
}

QMenu *MainMenus::addSubmenu(QMenu *parent, const char *name, int captionId)
{
    QMenu *menu = parent->addMenu(QString());
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    m_menus << menu;
    m_items << menu->menuAction();
    m_captions << Caption{menu->menuAction(), captionId};
    return menu;
}

QAction *MainMenus::addItem(QMenu *menu, const char *name, int captionId, const char *shortcut, bool checkable)
{
    QAction *action = menu->addAction(QString());
    action->setObjectName(QLatin1String(name));
    if (shortcut)
        action->setShortcut(QKeySequence(QLatin1String(shortcut)));
    action->setCheckable(checkable);
    if (captionId)
        m_captions << Caption{action, captionId};
    m_items << action;
    return action;
}

QAction *MainMenus::item(const QString &name) const
{
    for (QAction *action : m_items) {
        if (action->objectName() == name)
            return action;
    }
    for (QMenu *menu : m_menus) {
        if (menu->objectName() == name)
            return menu->menuAction();
    }
    return nullptr;
}

QMenu *MainMenus::menu(const QString &name) const
{
    for (QMenu *menu : m_menus) {
        if (menu->objectName() == name)
            return menu;
    }
    return nullptr;
}

QAction *MainMenus::portItem(int comNumber) const
{
    return item(QStringLiteral("mnuSet_COM%1").arg(comNumber));
}

QList<QAction *> MainMenus::committingItems() const
{
    QList<QAction *> result;
    for (const char *menuName : {"mnuFile", "mnuEdit", "mnuProgram", "mnuTransfer", "mnuSet_Port", "mnuSet_Lan"}) {
        for (QAction *action : menu(QLatin1String(menuName))->actions()) {
            if (!action->isSeparator())
                result << action;
        }
    }
    result << item(QStringLiteral("mnuView_Columns")) << item(QStringLiteral("mnuHelp_About"));
    return result;
}

void MainMenus::setStepNames(StepName undo, StepName redo)
{
    m_undoStep = undo;
    m_redoStep = redo;
    item(QStringLiteral("mnuEdit_Undo"))->setText(withStepName(UiText(kUndoText), undo));
    item(QStringLiteral("mnuEdit_Redo"))->setText(withStepName(UiText(kRedoText), redo));
}

void MainMenus::applyLanguageTexts()
{
    for (const Caption &caption : m_captions)
        caption.action->setText(UiText(caption.id));
    setStepNames(m_undoStep, m_redoStep);
}

} // namespace quillon
