/*
 * Implements the drop-down cell editor on top of QComboBox and CellOverlay. Opening chooses the
 * entry that matches the cell's text. Enter with the list closed, or leaving for another control,
 * runs CellOverlay::finish, which calls reportCommitted here to emit committed().
 */
#include "ui/common/celllist.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>

#include "ui/common/keyrules.h"

namespace quillon {

CellList::CellList(GridView *grid, const QString &objectName) : QComboBox(grid->viewport()), CellOverlay(this, grid)
{
    setObjectName(objectName);
    setEditable(false);
    setScrollCommits(true);
}

void CellList::setEntries(const QStringList &entries)
{
    // The items are compared first, so refilling with the same entries does not clear the list and
    // lose its current choice.
    QStringList current;
    for (int i = 0; i < count(); ++i)
        current << itemText(i);
    if (current == entries)
        return;
    clear();
    addItems(entries);
}

void CellList::showValue(QChar)
{
    // Finding no matching entry gives index -1, so no entry is chosen and value() commits a null
    // string.
    setCurrentIndex(findText(grid()->cellText(cell().row, cell().column), Qt::MatchExactly));
}

void CellList::reportCommitted(GridCell cell, const QString &text, bool byEnter)
{
    emit committed(cell, text, byEnter);
}

void CellList::keyPressEvent(QKeyEvent *event)
{
    // With the drop-down open, Enter is left to the combo box so it picks the highlighted entry.
    if (IsEnterKey(event) && !view()->isVisible()) {
        event->accept();
        finish(true, true);
        return;
    }
    QComboBox::keyPressEvent(event);
}

void CellList::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    // Only a move to another control commits; the focus going into the list's own drop-down does
    // not.
    if (LeftForAnotherControl(event))
        finish(false, false);
}

} // namespace quillon

#include "moc_celllist.cpp"
