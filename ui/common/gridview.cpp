#include "ui/common/gridview.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace quillon {

GridView::GridView(QWidget *parent) : QTableView(parent)
{
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
}

QModelIndex GridView::cellIndex(int row, int column) const
{
    return model() ? model()->index(row - 1, column) : QModelIndex();
}

GridCell GridView::currentCell() const
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return {};
    return {index.row() + 1, index.column()};
}

void GridView::setCurrentCell(int row, int column)
{
    const QModelIndex index = cellIndex(row, column);
    if (index.isValid())
        setCurrentIndex(index);
}

QString GridView::cellText(int row, int column) const
{
    return cellIndex(row, column).data(Qt::DisplayRole).toString();
}

QRect GridView::cellRect(int row, int column) const
{
    return visualRect(cellIndex(row, column));
}

void GridView::installKeyHandler(KeyHandler handler)
{
    m_keyHandlers.insert(m_keyHandlers.begin(), std::move(handler));
}

void GridView::setRowHeadingsShown(bool shown)
{
    verticalHeader()->setVisible(shown);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setHighlightSections(false);
    updateGeometry();
}

void GridView::fitToContents()
{
    if (!m_fitted) {
        m_fitted = true;
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setCornerButtonEnabled(false);
        horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    resizeColumnsToContents();
    resizeRowsToContents();
    updateGeometry();
}

int GridView::contentWidth() const
{
    int width = 2 * frameWidth() + (!verticalHeader()->isHidden() ? verticalHeader()->sizeHint().width() : 0);
    const int columns = model() ? model()->columnCount() : 0;
    for (int c = 0; c < columns; ++c)
        width += columnWidth(c);
    return width;
}

int GridView::contentHeight() const
{
    int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
    const int rows = model() ? model()->rowCount() : 0;
    for (int r = 0; r < rows; ++r)
        height += rowHeight(r);
    return height;
}

QSize GridView::sizeHint() const
{
    return QSize(m_fitted ? contentWidth() : QTableView::sizeHint().width(), contentHeight());
}

QSize GridView::minimumSizeHint() const
{
    return QSize(m_fitted ? contentWidth() : QTableView::minimumSizeHint().width(), contentHeight());
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    // Handlers may install others while running; walk a copy.
    const std::vector<KeyHandler> handlers = m_keyHandlers;
    for (const KeyHandler &handler : handlers) {
        event->accept();
        if (handler(event))
            return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QTableView::keyPressEvent(event);
        return;
    default:
        // No search by typed text, no editing by the view itself.
        event->ignore();
    }
}

GridCell GridView::currentCellAt(const QPoint &position) const
{
    const QModelIndex index = indexAt(position);
    if (!index.isValid() || index != currentIndex() || !(index.flags() & Qt::ItemIsSelectable))
        return {};
    return {index.row() + 1, index.column()};
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    m_pressedCell = index.isValid() ? GridCell{index.row() + 1, index.column()} : GridCell{};
    QTableView::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    const GridCell pressed = m_pressedCell;
    m_pressedCell = {};
    if (event->button() != Qt::LeftButton)
        return;
    const GridCell cell = currentCellAt(event->position().toPoint());
    if (!cell.isValid())
        return;
    emit cellReleased(cell);
    if (cell == pressed)
        emit cellClicked(cell);
}

void GridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const GridCell cell = currentCellAt(event->position().toPoint());
    if (cell.isValid())
        emit cellDoubleClicked(cell);
}

} // namespace quillon

#include "moc_gridview.cpp"
