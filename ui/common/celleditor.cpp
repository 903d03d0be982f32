/*
 * Implements the in-cell text box on top of RuleEdit and CellOverlay. CellOverlay's open, finish
 * and abandon do the shared work and call back into showValue, reportCommitted and reportAbandoned
 * here, which fill the box or turn the result into signals. The key and mouse handlers choose
 * which of those steps a key or button triggers. In typing-only mode they also filter out paste
 * and clipboard routes.
 */
#include "ui/common/celleditor.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace quillon {

CellEditor::CellEditor(GridView *grid) : RuleEdit(grid->viewport()), CellOverlay(this, grid)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setSelectAllOnFocus(false);
    // Leaving the box commits without moving the focus, so it stays on the control the user went
    // to.
    connect(this, &RuleEdit::left, this, [this] { finish(false, false); });
}

void CellEditor::showValue(QChar firstKey)
{
    // A null key means a click or Enter opened the editor: the old text is shown, all selected,
    // ready to be typed over.
    if (firstKey.isNull()) {
        setBoxText(rememberedText());
        selectAll();
    } else {
        // Opened by a key: for example, typing "7" leaves "7" in the box with the caret after it.
        setBoxText(QString(firstKey));
        deselect();
        setCursorPosition(1);
    }
}

void CellEditor::reportCommitted(GridCell cell, const QString &text, bool byEnter)
{
    emit committed(cell, text, byEnter);
}

void CellEditor::reportAbandoned(GridCell cell)
{
    emit escaped(cell);
}

void CellEditor::setTypingOnly(bool on)
{
    m_typingOnly = on;
    // Drops, drags, the input method and the standard context menu are all turned off together, so
    // no route other than typing is left.
    setAcceptDrops(!on);
    setDragEnabled(!on);
    setAttribute(Qt::WA_InputMethodEnabled, !on);
    setContextMenuPolicy(on ? Qt::NoContextMenu : Qt::DefaultContextMenu);
}

void CellEditor::escape()
{
    if (!isOpen())
        return;
    // When the editor stays open, Escape only resets the box; the cell in the model is not written
    // and nothing is reported.
    if (m_escapeKeepsOpen) {
        setBoxText(rememberedText());
        selectAll();
        return;
    }
    abandon();
}

bool CellEditor::event(QEvent *event)
{
    // Ignoring the ShortcutOverride lets the chord go on to the window's shortcuts instead of the
    // line edit.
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
    // Chords that reach this point as plain key presses are swallowed too, so they neither type
    // nor paste.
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
        // Accepted after the box handled it, so an unused key does not travel on to the grid and
        // change its current cell.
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
        // The menu is asked for only when the release lands inside the box.
        if (event->button() == Qt::RightButton && m_rightPressed && rect().contains(event->position().toPoint()))
            emit menuRequested(event->globalPosition().toPoint());
        m_rightPressed = false;
        return;
    }
    RuleEdit::mouseReleaseEvent(event);
}

} // namespace quillon

#include "moc_celleditor.cpp"
