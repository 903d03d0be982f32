/*
 * A drop-down laid over a grid cell that turns Enter with the list closed, the channel command
 * keys and a loss of focus into signals for the grid, and refills its entries only when they
 * differ.
 */
#include "ui/channels/celllisteditor.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>

namespace quillon {

CellListEditor::CellListEditor(const QString &name, QWidget *parent)
    : QComboBox(parent)
{
    setObjectName(name);
    setEditable(false);
    hide();
}

void CellListEditor::setEntries(const QStringList &entries)
{
    QStringList current;
    for (int i = 0; i < count(); ++i)
        current << itemText(i);
    // An unchanged list is left alone, so its chosen entry survives; clear() and addItems() would
    // reset the current index.
    if (current == entries)
        return;
    clear();
    addItems(entries);
}

bool CellListEditor::event(QEvent *event)
{
    // An event claimed this way is reported handled and never reaches QComboBox.
    if (ClaimsChannelCommandShortcut(event))
        return true;
    return QComboBox::event(event);
}

void CellListEditor::keyPressEvent(QKeyEvent *event)
{
    if (const auto command = ChannelCommandKey(event)) {
        event->accept();
        emit channelCommand(*command);
        return;
    }
    // With the drop-down closed, Enter commits; with it open, Enter picks the entry as usual.
    if (IsEnterKey(event) && !view()->isVisible()) {
        event->accept();
        emit enterPressed();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void CellListEditor::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (LeftForAnotherControl(event))
        emit focusLost();
}

} // namespace quillon
