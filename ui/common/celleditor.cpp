#include "ui/common/celleditor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace quillon {

CellEditor::CellEditor(GridView *grid) : RuleEdit(grid->viewport()), m_grid(grid)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setSelectAllOnFocus(false);
    hide();
    connect(this, &RuleEdit::left, this, [this] { finish(false, false); });
    const auto abandon = [this] {
        if (!m_open)
            return;
        if (m_scrollCommits) {
            finish(false, true);
            return;
        }
        const bool keepsOpen = m_escapeKeepsOpen;
        m_escapeKeepsOpen = false;
        escape();
        m_escapeKeepsOpen = keepsOpen;
    };
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, abandon);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, abandon);
}

void CellEditor::open(QChar firstKey)
{
    const GridCell cell = m_grid->currentCell();
    if (!cell.isValid())
        return;
    m_cell = cell;
    // Brought into view before the editor opens over it: scrolling later would abandon the edit.
    m_grid->scrollTo(m_grid->cellIndex(cell.row, cell.column));
    m_remembered = m_grid->cellIndex(cell.row, cell.column).data(Qt::EditRole).toString();
    setGeometry(m_grid->cellRect(cell.row, cell.column));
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

void CellEditor::setTypingOnly(bool on)
{
    m_typingOnly = on;
    setAcceptDrops(!on);
    setDragEnabled(!on);
    setAttribute(Qt::WA_InputMethodEnabled, !on);
    setContextMenuPolicy(on ? Qt::NoContextMenu : Qt::DefaultContextMenu);
}

void CellEditor::commitIfOpen(bool focusGrid)
{
    finish(false, focusGrid);
}

void CellEditor::discard(bool focusGrid)
{
    if (!m_open)
        return;
    m_open = false;
    if (focusGrid && hasFocus())
        m_grid->setFocus(Qt::OtherFocusReason);
    hide();
}

void CellEditor::finish(bool byEnter, bool focusGrid)
{
    if (!m_open)
        return;
    m_open = false;
    const QString value = text();
    if (byEnter || focusGrid)
        m_grid->setFocus(Qt::OtherFocusReason);
    hide();
    emit committed(m_cell, value, byEnter);
}

void CellEditor::escape()
{
    if (!m_open)
        return;
    if (m_escapeKeepsOpen) {
        setBoxText(m_remembered);
        selectAll();
        return;
    }
    m_open = false;
    if (QAbstractItemModel *model = m_grid->model())
        model->setData(m_grid->cellIndex(m_cell.row, m_cell.column), m_remembered, Qt::EditRole);
    m_grid->setFocus(Qt::OtherFocusReason);
    hide();
    emit escaped(m_cell);
}

bool CellEditor::event(QEvent *event)
{
    if (m_typingOnly && event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The line edit would claim Ctrl+A, Ctrl+X, Ctrl+Z for itself.
        if (IsControlChord(key) && TypesCharacter(key)) {
            key->ignore();
            return false;
        }
    }
    return RuleEdit::event(event);
}

void CellEditor::keyPressEvent(QKeyEvent *event)
{
    if (m_typingOnly && ((IsControlChord(event) && TypesCharacter(event)) || event->matches(QKeySequence::Paste))) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finish(true, true);
        event->accept();
        return;
    case Qt::Key_Escape:
        escape();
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

void CellEditor::mousePressEvent(QMouseEvent *event)
{
    if (m_typingOnly && (event->button() == Qt::MiddleButton || event->button() == Qt::RightButton)) {
        // The middle button would paste the desktop's selection.
        m_rightPressed = event->button() == Qt::RightButton;
        event->accept();
        return;
    }
    RuleEdit::mousePressEvent(event);
}

void CellEditor::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_typingOnly && (event->button() == Qt::MiddleButton || event->button() == Qt::RightButton)) {
        event->accept();
        if (event->button() == Qt::RightButton && m_rightPressed && rect().contains(event->position().toPoint()))
            emit menuRequested(event->globalPosition().toPoint());
        m_rightPressed = false;
        return;
    }
    RuleEdit::mouseReleaseEvent(event);
}

} // namespace quillon

#include "moc_celleditor.cpp"
