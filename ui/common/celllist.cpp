#include "ui/common/celllist.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollBar>

#include "ui/common/keyrules.h"

namespace quillon {

CellList::CellList(GridView *grid, const QString &objectName) : QComboBox(grid->viewport()), m_grid(grid)
{
    setObjectName(objectName);
    setEditable(false);
    hide();
    const auto scrolled = [this] { finish(false, true); };
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
}

void CellList::setEntries(const QStringList &entries)
{
    QStringList current;
    for (int i = 0; i < count(); ++i)
        current << itemText(i);
    if (current == entries)
        return;
    clear();
    addItems(entries);
}

void CellList::open()
{
    const GridCell cell = m_grid->currentCell();
    if (!cell.isValid())
        return;
    m_cell = cell;
    // Brought into view before the list opens over it: scrolling later would commit it.
    m_grid->scrollTo(m_grid->cellIndex(cell.row, cell.column));
    setCurrentIndex(findText(m_grid->cellText(cell.row, cell.column), Qt::MatchExactly));
    setGeometry(m_grid->cellRect(cell.row, cell.column));
    m_open = true;
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void CellList::commitIfOpen(bool focusGrid)
{
    finish(false, focusGrid);
}

void CellList::discard(bool focusGrid)
{
    if (!m_open)
        return;
    m_open = false;
    if (focusGrid && hasFocus())
        m_grid->setFocus(Qt::OtherFocusReason);
    hide();
}

void CellList::finish(bool byEnter, bool focusGrid)
{
    if (!m_open)
        return;
    m_open = false;
    const QString text = currentIndex() >= 0 ? currentText() : QString();
    // Hidden before the owner writes: its own focus-out then finds nothing open.
    if (byEnter || focusGrid)
        m_grid->setFocus(Qt::OtherFocusReason);
    hide();
    emit committed(m_cell, text, byEnter);
}

void CellList::keyPressEvent(QKeyEvent *event)
{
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
    if (LeftForAnotherControl(event))
        finish(false, false);
}

} // namespace quillon

#include "moc_celllist.cpp"
