/*
 * Lets a page edit a service grid one cell at a time. The view never edits by itself: it emits
 * openRequested for Enter, a digit, '.' or a left click on a cell, and the page answers with
 * openEditor, which lays a line edit over the current cell. The editor ends through committed or
 * cancelled with its row and column, and the page turns the text into a value. Enter, a focus move
 * within the window and the grid regaining the focus all commit.
 */
#include "ui/service/servicegrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

namespace quillon {

// A child of the viewport, so the rectangle from visualRect, which is in viewport coordinates,
// places it over the cell.
GridCellEditor::GridCellEditor(ServiceGrid *grid) : QLineEdit(grid->viewport()), m_grid(grid)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setMaxLength(kMaxChars);
    // Pasted or dropped text is held to the same digits as typed text.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
    setContextMenuPolicy(Qt::NoContextMenu);
    hide();
}

void GridCellEditor::open(int row, int column, QChar firstKey)
{
    m_open = true;
    m_row = row;
    m_column = column;
    // Read before the text is replaced, so oldText() still holds the cell's text when a first
    // digit starts the edit.
    m_oldText = m_grid->gridModel()->text(row, column);
    setGeometry(m_grid->visualRect(m_grid->model()->index(row, column)));
    if (firstKey.isNull()) {
        setText(m_oldText);
        selectAll();
    } else {
        setText(QString(firstKey));
        setCursorPosition(1);
    }
    show();
    setFocus(Qt::OtherFocusReason);
}

void GridCellEditor::commitIfOpen()
{
    if (m_open)
        close(true, false);
}

void GridCellEditor::close(bool commit, bool byEnter)
{
    if (!m_open)
        return;
    // Cleared before hide(): hiding the focused editor can send it a focus-out, and the flag makes
    // that nested close return at once, so one opening emits one signal.
    m_open = false;
    const QString typed = text();
    hide();
    if (commit)
        emit committed(m_row, m_column, typed, byEnter);
    else
        emit cancelled(m_row, m_column);
}

void GridCellEditor::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        close(true, true);
        return;
    case Qt::Key_Escape:
        event->accept();
        close(false, false);
        m_grid->setFocus(Qt::OtherFocusReason);
        return;
    case Qt::Key_Backspace:
        // Passed on before the filter below, which would drop it because its text is a control
        // character, not a digit.
        QLineEdit::keyPressEvent(event);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        event->ignore();
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // isDigit also accepts digits of other scripts, hence the ASCII check. A digit is taken while
    // there is room or a selection to replace: with three characters and none selected a fourth is
    // dropped, while the all-selected text left by open() is overwritten.
    if (typed.size() == 1 && typed[0].isDigit() && typed[0].unicode() < 0x80
        && (text().size() < kMaxChars || hasSelectedText())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept(); // every other key is ignored
}

void GridCellEditor::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A pop-up or another window taking the focus is no move within the window.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        close(true, false);
}

ServiceGrid::ServiceGrid(QWidget *parent)
    : QTableView(parent), m_model(new ServiceGridModel(this)), m_editor(nullptr)
{
    setModel(m_model);
    m_editor = new GridCellEditor(this);
    // The view's own editing stays off; cells change only through m_editor.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setMinimumSectionSize(56);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { updateGeometry(); });
}

int ServiceGrid::currentRow() const
{
    // No current cell reads as (0, 0), the cell openEditor falls back to.
    return currentIndex().isValid() ? currentIndex().row() : 0;
}

int ServiceGrid::currentColumn() const
{
    return currentIndex().isValid() ? currentIndex().column() : 0;
}

void ServiceGrid::setCurrentCell(int row, int column)
{
    setCurrentIndex(m_model->index(row, column));
}

void ServiceGrid::openEditor(QChar firstKey)
{
    if (!currentIndex().isValid())
        setCurrentCell(0, 0);
    scrollTo(currentIndex());
    m_editor->open(currentRow(), currentColumn(), firstKey);
}

void ServiceGrid::fitToContents()
{
    resizeColumnsToContents();
    resizeRowsToContents();
    updateGeometry();
}

QSize ServiceGrid::sizeHint() const
{
    // Adds the row header, both frames and every column and row, so that with a fixed size and no
    // scroll bars the whole table shows; a 40-pixel header, frame 1 and three 56-pixel columns
    // give 40 + 2 + 168 = 210.
    int width = verticalHeader()->width() + 2 * frameWidth();
    for (int c = 0; c < m_model->columnCount(); ++c)
        width += columnWidth(c);
    int height = horizontalHeader()->height() + 2 * frameWidth();
    for (int r = 0; r < m_model->rowCount(); ++r)
        height += rowHeight(r);
    return QSize(width, height);
}

QSize ServiceGrid::minimumSizeHint() const
{
    return sizeHint();
}

void ServiceGrid::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit openRequested(QChar(), false);
        return;
    }
    const QString typed = event->text();
    // '.' opens without a first key and with point set; a digit is handed on to start the text.
    if (typed.size() == 1 && typed[0].unicode() < 0x80 && (typed[0].isDigit() || typed[0] == QLatin1Char('.'))) {
        event->accept();
        const bool point = typed[0] == QLatin1Char('.');
        emit openRequested(point ? QChar() : typed[0], point);
        return;
    }
    QTableView::keyPressEvent(event);
}

void ServiceGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit openRequested(QChar(), false);
}

// The grid taking the focus back while its editor is open commits the edit.
void ServiceGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    m_editor->commitIfOpen();
}

} // namespace quillon
