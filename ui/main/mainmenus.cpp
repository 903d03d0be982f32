/*
 * Builds the main window's menu tree, keeps every created menu and action in lists, and finds them
 * again by objectName. The constructor adds everything with empty text through addMenu, addSubmenu
 * and addItem, which record a caption id for each action; applyLanguageTexts then writes every
 * caption from the string table and redoes the Undo and Redo step names. Lookups are linear
 * searches over the lists, and committingItems collects items from six named menus, so those names
 * must match the ones the constructor creates.
 */
#include "ui/main/mainmenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "text/textids.h"
#include "ui/common/documentpage.h"
#include "ui/common/uitext.h"

namespace quillon {
namespace {

/// A menu caption followed by the name of a step, its accelerator kept: "&Undo" and "Insert
/// Channel" give "&Undo Insert Channel"; a bracketed accelerator stays at the end ("撤销(&U)" and
/// "插入信道" give "撤销 插入信道(&U)").
QString withStepName(const QString &caption, StepName step)
{
    const QString name = StepNameText(step);
    // With no step name the caption is returned alone, without a trailing space.
    if (name.isEmpty())
        return caption;
    const int bracket = caption.lastIndexOf(QLatin1String("(&"));
    // bracket > 0 requires text before the bracket: for "撤销(&U)" bracket is 2, left(2) is "撤销" and
    // mid(2) is "(&U)", so the name goes between them; a caption that starts with "(&" or does not
    // end in ')' gets the name at its end.
    if (bracket > 0 && caption.endsWith(QLatin1Char(')')))
        return caption.left(bracket) + QLatin1Char(' ') + name + caption.mid(bracket);
    return caption + QLatin1Char(' ') + name;
}

} // namespace

MainMenus::MainMenus(QMenuBar *bar, QObject *parent) : QObject(parent)
{
    // Menus appear on the bar in the order they are added here.
    QMenu *file = addMenu(bar, "mnuFile", text::MenuFile);
    addItem(file, "mnuFile_New", text::MenuNew, "Ctrl+N");
    addItem(file, "mnuFile_Open", text::MenuOpen, "Ctrl+O");
    addItem(file, "mnuFile_Save", text::MenuSave, "Ctrl+S");
    addItem(file, "mnuFile_SaveAs", text::MenuSaveAs, "Ctrl+A");
    file->addSeparator();
    addItem(file, "mnuFile_ImportChannels", text::MenuImportChannels);
    addItem(file, "mnuFile_ExportChannels", text::MenuExportChannels);
    file->addSeparator();
    addItem(file, "mnuFile_Print", text::MenuPrint, "Ctrl+P");
    addItem(file, "mnuFile_ExportPdf", text::MenuExportPdf);
    file->addSeparator();
    addSubmenu(file, "mnuFile_Recent", text::MenuRecentFiles);
    addItem(file, "mnuFile_Backups", text::MenuBackups);
    file->addSeparator();
    addItem(file, "mnuFile_Exit", text::MenuExit, "Ctrl+X");

    QMenu *edit = addMenu(bar, "mnuEdit", text::MenuEdit);
    // Undo and Redo set their shortcuts as lists rather than through addItem's string; Redo
    // answers to both Ctrl+Y and Ctrl+Shift+Z.
    addItem(edit, "mnuEdit_Undo", text::MenuUndo)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    addItem(edit, "mnuEdit_Redo", text::MenuRedo)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    addItem(edit, "mnuEdit_Copy", text::Copy, "Ctrl+C");
    addItem(edit, "mnuEdit_Paste", text::Paste, "Ctrl+V");
    addItem(edit, "mnuEdit_Clear", text::Clear, "Ctrl+D");
    addItem(edit, "mnuEdit_Delete", text::MenuDelete);

    QMenu *program = addMenu(bar, "mnuProgram", text::MenuProgram);
    addItem(program, "mnuProgram_Optional", text::MenuOptionalFeatures);
    addItem(program, "mnuProgram_Advanced", text::MenuAdvanced);
    program->addSeparator();
    addItem(program, "mnuProgram_Radio", text::MenuRadio);
    program->addSeparator();
    addItem(program, "mnuProgram_Message", text::MenuEmbeddedMessage);

    QMenu *transfer = addMenu(bar, "mnuTransfer", text::MenuTransfer);
    addItem(transfer, "mnuTransfer_Read", text::MenuReadFromRadio, "Ctrl+R");
    addItem(transfer, "mnuTransfer_Write", text::MenuWriteToRadio, "Ctrl+W");
    addItem(transfer, "mnuTransfer_Fleet", text::MenuWriteToSeveralRadios);

    QMenu *settings = addMenu(bar, "mnuSet", text::MenuSetup);
    addItem(settings, "mnuSet_GUI", text::MenuUseAlternateGui, nullptr, true);
    addItem(settings, "mnuSet_SingleClick", text::MenuSingleClickEdit, nullptr, true);
    addItem(settings, "mnuSet_Manual", text::MenuManual, nullptr, true);
    addItem(settings, "mnuSet_Verify", text::MenuVerifyAfterWrite, nullptr, true);
    settings->addSeparator();
    QMenu *ports = addSubmenu(settings, "mnuSet_Port", text::MenuCommunicationPort);
    // Items COM1 to COM4 get caption id 0, so addItem records no caption for them and
    // applyLanguageTexts never replaces their literal "COM%1" text.
    for (int com = 1; com <= 4; ++com) {
        const QByteArray name = "mnuSet_COM" + QByteArray::number(com);
        // addItem turns the name into the objectName QString during the call, so the temporary
        // byte array may go out of scope afterwards.
        QAction *port = addItem(ports, name.constData(), 0, nullptr, true);
        port->setText(QStringLiteral("COM%1").arg(com));
    }
    ports->addSeparator();
    addItem(ports, "mnuSet_PortDevice", text::MenuChooseDevice);
    QMenu *language = addSubmenu(settings, "mnuSet_Lan", text::MenuLanguageSetup);
    addItem(language, "mnuSet_LanE", text::MenuEnglish, nullptr, true);
    addItem(language, "mnuSet_LanC", text::MenuChinese, nullptr, true);

    QMenu *view = addMenu(bar, "mnuView", text::MenuView);
    addItem(view, "mnuView_Status", text::MenuStatusWindow, nullptr, true);
    addItem(view, "mnuView_Buttons", text::MenuButtons, nullptr, true);
    addItem(view, "mnuView_Columns", text::MenuVisibleColumns);

    QMenu *help = addMenu(bar, "mnuHelp", text::MenuHelp);
    addItem(help, "mnuHelp_Manual", text::MenuUserManual);
    addItem(help, "mnuHelp_About", text::MenuAbout);

    // Every caption stays empty until this call fills it.
    applyLanguageTexts();
}

QMenu *MainMenus::addMenu(QMenuBar *bar, const char *name, int captionId)
{
    QMenu *menu = bar->addMenu(QString());
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    // Top-level menus go into m_menus only, not m_items; item() still finds their action through
    // its second loop.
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
    // A submenu's action also joins m_items, so item() returns it from the first loop, and
    // committingItems counts it among its parent menu's actions.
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
    // Caption id 0 means the caller sets the text itself.
    if (captionId)
        m_captions << Caption{action, captionId};
    m_items << action;
    return action;
}

QAction *MainMenus::item(const QString &name) const
{
    // Items are searched before menus, and the first object with the name wins.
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
        // menu() is dereferenced without a check; each of the six names is created by the
        // constructor, so renaming a menu there requires the same change here. Submenu actions
        // such as Recent Files count as items; separators do not.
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
    // The steps are stored so that applyLanguageTexts can rebuild these captions in a new
    // language.
    m_undoStep = undo;
    m_redoStep = redo;
    // Each call starts again from the plain translated caption, so step names never pile up.
    item(QStringLiteral("mnuEdit_Undo"))->setText(withStepName(UiText(text::MenuUndo), undo));
    item(QStringLiteral("mnuEdit_Redo"))->setText(withStepName(UiText(text::MenuRedo), redo));
}

void MainMenus::applyLanguageTexts()
{
    for (const Caption &caption : m_captions)
        caption.action->setText(UiText(caption.id));
    // Runs after the loop, which has just reset Undo and Redo to their plain captions.
    setStepNames(m_undoStep, m_redoStep);
}

} // namespace quillon

#include "moc_mainmenus.cpp"
