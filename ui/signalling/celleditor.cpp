/*
 * Edits one cell of a SignalGrid in place: open takes the grid's current cell, remembers its text
 * and lays the box over that cell's rectangle. Enter and leaving the box both go through finish,
 * which only reports the text with committed; Escape puts the remembered text back into the cell
 * directly. m_open guards every closing path, so only the first of several closing events acts.
 */
#include "ui/signalling/celleditor.h"

#include <QKeyEvent>

#include "ui/signalling/signalgrid.h"

namespace quillon {

CellEditor::CellEditor(SignalGrid *grid) : RuleEdit(grid->viewport()), m_grid(grid)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setSelectAllOnFocus(false);
    hide();
    connect(this, &RuleEdit::left, this, [this] { finish(false); });
}

void CellEditor::open(QChar firstKey)
{
    m_row = m_grid->gridRow();
    m_column = m_grid->gridColumn();
    // No editor opens for a row or column below 1; m_open stays false and the box stays hidden.
    if (m_row < 1 || m_column < 1)
        return;
    m_remembered = m_grid->cellText(m_row, m_column);
    setGeometry(m_grid->cellRect(m_row, m_column));
    m_open = true;
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    if (firstKey.isNull()) {
        setBoxText(m_remembered);
        selectAll();
    } else {
        setBoxText(QString(firstKey));
        deselect();
        setCursorPosition(1);
    }
}

void CellEditor::commitIfOpen()
{
    finish(false);
}

void CellEditor::discard()
{
    if (!m_open)
        return;
    m_open = false;
    hide();
}

void CellEditor::finish(bool byEnter)
{
    if (!m_open)
        return;
    m_open = false;
    const QString value = text();
    // Focus goes back to the grid only on Enter; when the box was left, the focus has already
    // moved elsewhere.
    if (byEnter)
        m_grid->setFocus(Qt::OtherFocusReason);
    hide();
    emit committed(m_row, m_column, value, byEnter);
}

void CellEditor::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finish(true);
        event->accept();
        return;
    case Qt::Key_Escape:
        if (m_open) {
            m_open = false;
            m_grid->setCellText(m_row, m_column, m_remembered);
            m_grid->setFocus(Qt::OtherFocusReason);
            hide();
        }
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Kept from the grid underneath, which would move its current cell away from the editor.
        event->accept();
        return;
    default:
        RuleEdit::keyPressEvent(event);
        event->accept();
    }
}

} // namespace quillon
