#include "ui/main/maintoolbar.h"

#include <QAction>
#include <QMouseEvent>

#include "ui/common/uitext.h"
#include "ui/main/toolbaricons.h"

namespace quillon {
namespace {

struct Position {
    const char *key; // null for a separator
    int tooltipId;
};

constexpr Position kPositions[] = {
    {"New", 1027},      {"Open", 1028},     {"Save", 1029},  {nullptr, 0},    {"Copy", 1037},   {"Paste", 1038},
    {"Clear", 1039},    {nullptr, 0},       {"MoveUp", 1711}, {"MoveDown", 1712}, {"Insert", 1713}, {"Delete", 1714},
    {nullptr, 0},       {"Read", 1031},     {"Write", 1032}, {nullptr, 0},    {"About", 1034},
};

} // namespace

MainToolBar::MainToolBar(QWidget *parent) : QToolBar(parent)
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
        QAction *action = addAction(ToolbarIcon(key), QString());
        action->setObjectName(key);
        m_keys << Key{action, position.tooltipId};
    }
    applyLanguageTexts();
}

QAction *MainToolBar::button(const QString &key) const
{
    for (const Key &entry : m_keys) {
        if (entry.action->objectName() == key)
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
