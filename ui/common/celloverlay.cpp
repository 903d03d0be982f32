/*
 * Carries out the open, commit, abandon and discard steps that both in-cell editors share, keeping
 * the open flag, cell and remembered text. Each step clears m_open before anything that can move
 * the focus, so a focus-out reached again during the step finds nothing open. The subclass's
 * virtual methods supply the shown value, the committed value and the reports.
 */
#include "ui/common/celloverlay.h"

#include <QScrollBar>

namespace quillon {

CellOverlay::CellOverlay(QWidget *widget, GridView *grid) : m_widget(widget), m_grid(grid)
{
    // Created hidden; only open() shows it.
    widget->hide();
    const auto scrolled = [this] { this->scrolled(); };
    // The widget is the connection's context, so the scroll slots are dropped when the editor is
    // destroyed.
    QObject::connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, widget, scrolled);
    QObject::connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, widget, scrolled);
}

void CellOverlay::open(QChar firstKey)
{
    const GridCell cell = m_grid->currentCell();
    // With no valid current cell, nothing opens and the previous cell stays remembered.
    if (!cell.isValid())
        return;
    m_cell = cell;
    // Brought into view before the editor opens over it: scrolling later would end the edit.
    m_grid->scrollTo(m_grid->cellIndex(cell.row, cell.column));
    // Read with the edit role, the same role abandon() writes back.
    m_remembered = m_grid->cellIndex(cell.row, cell.column).data(Qt::EditRole).toString();
    m_widget->setGeometry(m_grid->cellRect(cell.row, cell.column));
    m_open = true;
    m_widget->show();
    m_widget->raise();
    m_widget->setFocus(Qt::OtherFocusReason);
    // Called last, once the widget is placed and focused, so the subclass fills an editor that is
    // already visible.
    showValue(firstKey);
}

void CellOverlay::discard(bool focusGrid)
{
    if (!m_open)
        return;
    m_open = false;
    if (focusGrid && m_widget->hasFocus())
        m_grid->setFocus(Qt::OtherFocusReason);
    m_widget->hide();
}

void CellOverlay::place()
{
    if (m_open)
        m_widget->setGeometry(m_grid->cellRect(m_cell.row, m_cell.column));
}

void CellOverlay::finish(bool byEnter, bool focusGrid)
{
    if (!m_open)
        return;
    // Cleared before the focus moves, so the editor's own focus-out reaches finish() again and
    // returns at once.
    m_open = false;
    const QString text = value();
    // Hidden before the owner writes: the editor's own focus-out then finds nothing open.
    if (byEnter || focusGrid)
        m_grid->setFocus(Qt::OtherFocusReason);
    m_widget->hide();
    // Reported after hiding, so the owner writes the cell and moves on with no editor open.
    reportCommitted(m_cell, text, byEnter);
}

void CellOverlay::abandon()
{
    if (!m_open)
        return;
    m_open = false;
    // Without a model there is nothing to write back, but the editor still closes and reports.
    if (QAbstractItemModel *model = m_grid->model())
        model->setData(m_grid->cellIndex(m_cell.row, m_cell.column), m_remembered, Qt::EditRole);
    m_grid->setFocus(Qt::OtherFocusReason);
    m_widget->hide();
    reportAbandoned(m_cell);
}

void CellOverlay::scrolled()
{
    if (!m_open)
        return;
    // Commit also gives the focus to the grid; abandon does so itself.
    if (m_scrollCommits)
        finish(false, true);
    else
        abandon();
}

} // namespace quillon
