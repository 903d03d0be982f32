#include "ui/main/maintoolbar.h"

#include <QAction>
#include <QMouseEvent>

#include "text/textids.h"
#include "ui/common/uitext.h"
#include "ui/main/mainmenus.h"
#include "ui/main/toolbaricons.h"

namespace quillon {
namespace {

struct Position {
    const char *key; // null for a separator
    int tooltipId;
    const char *menuItem; // the menu item of the same command; null when the toolbar alone has it
};

// The Edit menu's Delete item does nothing; the toolbar's Delete deletes the current channel, so
// they are two commands.
constexpr Position kPositions[] = {
    {"New", text::New, "mnuFile_New"},
    {"Open", text::Open, "mnuFile_Open"},
    {"Save", text::Save, "mnuFile_Save"},
    {nullptr, 0, nullptr},
    {"Copy", text::Copy, "mnuEdit_Copy"},
    {"Paste", text::Paste, "mnuEdit_Paste"},
    {"Clear", text::Clear, "mnuEdit_Clear"},
    {nullptr, 0, nullptr},
    {"MoveUp", text::ChannelUp, nullptr},
    {"MoveDown", text::ChannelDown, nullptr},
    {"Insert", text::InsertChannel, nullptr},
    {"Delete", text::DeleteChannel, nullptr},
    {nullptr, 0, nullptr},
    {"Read", text::Read, "mnuTransfer_Read"},
    {"Write", text::Write, "mnuTransfer_Write"},
    {nullptr, 0, nullptr},
    {"About", text::AboutQuillon, "mnuHelp_About"},
};

} // namespace

MainToolBar::MainToolBar(const MainMenus &menus, QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("tlbActions"));
    setMovable(false);
    setFloatable(false);
    // Right-button events stay with the toolbar (no context menu), for the memory map gesture.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const Position &position : kPositions) {
        if (!position.key) {
            addSeparator();
            continue;
        }
        const QString key = QLatin1String(position.key);
        QAction *action = position.menuItem ? menus.item(QLatin1String(position.menuItem)) : nullptr;
        const bool shared = action != nullptr;
        if (!shared) {
            action = new QAction(this);
            action->setObjectName(key);
        }
        action->setIcon(ToolbarIcon(key));
        // The menus keep showing text only, as before the actions were shared.
        action->setIconVisibleInMenu(false);
        addAction(action);
        widgetForAction(action)->setObjectName(key);
        m_keys << Key{key, action, position.tooltipId, shared};
    }
    applyLanguageTexts();
}

QAction *MainToolBar::button(const QString &key) const
{
    for (const Key &entry : m_keys) {
        if (entry.key == key)
            return entry.action;
    }
    return nullptr;
}

QList<QAction *> MainToolBar::buttons() const
{
    QList<QAction *> result;
    for (const Key &entry : m_keys)
        result << entry.action;
    return result;
}

void MainToolBar::applyLanguageTexts()
{
    for (const Key &entry : m_keys) {
        const QString tip = WithoutAccelerator(UiText(entry.tooltipId));
        if (!entry.shared)
            entry.action->setText(tip);
        entry.action->setToolTip(tip);
    }
}

void MainToolBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QToolBar::mousePressEvent(event);
}

void MainToolBar::mouseReleaseEvent(QMouseEvent *event)
{
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (event->button() == Qt::RightButton && (event->modifiers() & all) == all) {
        event->accept();
        emit memoryMapRequested();
        return;
    }
    QToolBar::mouseReleaseEvent(event);
}

} // namespace quillon

#include "moc_maintoolbar.cpp"
