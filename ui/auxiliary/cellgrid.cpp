/*
 * A QTableView with Qt's own editing switched off and one CellGridEditor laid by hand over the
 * current cell. openEditor stores the cell as a persistent index along with its text, and
 * closeEditor clears that index, so isEditing is just whether it is valid. The editor is placed
 * again whenever the view recomputes its geometry. Keys reach the owner's gridKeys or editorKeys
 * handlers first, and focus loss, scrolling during an edit and a left click released on the
 * current cell arrive as signals for the owner to handle.
 */
#include "ui/auxiliary/cellgrid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace quillon {

// As a child of the viewport the editor shares its coordinates, which visualRect returns.
CellGridEditor::CellGridEditor(CellGrid *grid) : QLineEdit(grid->viewport()), m_grid(grid)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Hidden until openEditor shows it.
    hide();
}

void CellGridEditor::keyPressEvent(QKeyEvent *event)
{
    // An unset handler or one returning false lets the line edit type the key as usual.
    if (m_grid->editorKeys && m_grid->editorKeys(event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CellGridEditor::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A menu or another window taking the keyboard for a while is not leaving the cell.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit focusLost();
}

CellGrid::CellGrid(QWidget *parent) : QTableView(parent)
{
    // With no edit triggers the view's own delegates never open; only openEditor edits.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid instead of moving between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_editor = new CellGridEditor(this);
    // Forwarded only while an edit is open; closeEditor clears the index first, so hiding the
    // editor emits nothing.
    connect(m_editor, &CellGridEditor::focusLost, this, [this] {
        if (isEditing())
            emit editorFocusLost();
    });
}

void CellGrid::setCurrentCell(int row, int column)
{
    const QModelIndex index = model()->index(row, column);
    // A row or column outside the model gives an invalid index and is ignored.
    if (!index.isValid())
        return;
    // ClearAndSelect leaves the new current cell as the only one selected.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void CellGrid::openEditor(const QString &typed)
{
    const QModelIndex index = currentIndex();
    // A second open during an edit is ignored, so the stored old text stays that of the first
    // opening.
    if (!index.isValid() || isEditing())
        return;
    // Scrolled into view first: scrolling later would abandon the edit.
    scrollTo(index);
    m_oldText = index.data().toString();
    m_editIndex = index;
    // A null string opens with the cell's text selected; an empty but non-null one opens an empty
    // editor.
    if (typed.isNull()) {
        m_editor->setText(m_oldText);
        m_editor->selectAll();
    } else {
        m_editor->setText(typed);
        m_editor->setCursorPosition(static_cast<int>(typed.size()));
    }
    // placeEditor reads m_editIndex, so the index must be set before this call.
    placeEditor();
    m_editor->show();
    m_editor->raise();
    m_editor->setFocus(Qt::OtherFocusReason);
}

void CellGrid::closeEditor(bool focusGrid)
{
    if (!isEditing())
        return;
    // Forgotten before the editor hides: its focus-out then finds nothing open.
    m_editIndex = QPersistentModelIndex();
    if (focusGrid)
        setFocus(Qt::OtherFocusReason);
    // The focus moves to the grid before the editor hides, so hiding does not hand the focus
    // elsewhere.
    m_editor->hide();
}

void CellGrid::placeEditor()
{
    // The persistent index follows its cell if rows move, so the editor stays over the right cell.
    if (isEditing())
        m_editor->setGeometry(visualRect(m_editIndex));
}

void CellGrid::keyPressEvent(QKeyEvent *event)
{
    // gridKeys is not consulted during an edit; those keys go to the view's default handling.
    if (!isEditing() && gridKeys && gridKeys(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void CellGrid::mousePressEvent(QMouseEvent *event)
{
    // The pressed cell is kept so a release over a different cell, as after a drag, emits nothing.
    m_pressIndex = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void CellGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool over = event->button() == Qt::LeftButton && index.isValid() && index == m_pressIndex;
    m_pressIndex = QPersistentModelIndex();
    // The base press handler has already made the pressed cell current, so a click on one cell
    // emits.
    if (over && index == currentIndex())
        emit leftButtonReleased();
}

void CellGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Emitted after the base class has scrolled, so the view already shows the new position.
    if (isEditing())
        emit scrolledWhileEditing();
}

void CellGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // Header resizes and scrolling recompute the geometry; the open editor is moved to match.
    placeEditor();
}

} // namespace quillon
