/*
 * Shows a model as a grid that does not edit itself; a controller edits it instead. Cells are
 * addressed by 1-based data rows and 0-based columns, and the row is lowered by one to build model
 * indices. Key presses go first to the installed handlers, newest first, and only navigation keys
 * then reach QTableView. Mouse presses and releases become cellReleased, cellClicked and
 * cellDoubleClicked, but only over the current, selectable cell. An optional frozen first column
 * is a second QTableView on the same model and selection model, laid over the left edge of the
 * viewport. It follows the grid's sizes and vertical scrolling and forwards its clicks to the
 * grid. fitToContents makes the size hints cover the whole table.
 */
#include "ui/common/gridview.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace quillon {

GridView::GridView(QWidget *parent) : QTableView(parent)
{
    verticalHeader()->hide();
    // With no edit triggers here and keyPressEvent ignoring typed keys, the view opens no editors
    // of its own. Turning off Tab navigation lets Tab leave the grid.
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
    // Row 1 maps to model row 0. Row 0 or any out-of-range cell gives an invalid index.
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
    // Inserted at the front, so the handler installed last runs first.
    m_keyHandlers.insert(m_keyHandlers.begin(), std::move(handler));
}

void GridView::setRowHeadingsShown(bool shown)
{
    verticalHeader()->setVisible(shown);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setHighlightSections(false);
    updateGeometry();
}

void GridView::setFirstColumnFrozen(bool frozen)
{
    // Returns when the state would not change, or when there is no model to share.
    if (frozen == (m_frozen != nullptr) || (frozen && !model()))
        return;
    if (!frozen) {
        delete m_frozen;
        m_frozen = nullptr;
        setHorizontalScrollMode(ScrollPerItem);
        return;
    }
    // Sideways by pixels: scrolled by whole columns, the first column scrolled to would lie
    // under the frozen one.
    setHorizontalScrollMode(ScrollPerPixel);
    m_frozen = new QTableView(this);
    m_frozen->setObjectName(QStringLiteral("frozenColumn"));
    m_frozen->setModel(model());
    // Sharing the selection model makes the frozen column show the same current cell as the grid.
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setItemDelegate(itemDelegate());
    // The grid keeps the focus: keys go to it, a click on the frozen column gives it the focus,
    // and the frozen column draws the current cell as the grid has it.
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->setFocusProxy(this);
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozen->setEditTriggers(NoEditTriggers);
    m_frozen->setSelectionMode(selectionMode());
    m_frozen->setSelectionBehavior(selectionBehavior());
    m_frozen->setWordWrap(wordWrap());
    m_frozen->setShowGrid(showGrid());
    m_frozen->setVerticalScrollMode(verticalScrollMode());
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->verticalHeader()->hide();
    QHeaderView *heading = m_frozen->horizontalHeader();
    heading->setSectionResizeMode(QHeaderView::Fixed);
    heading->setSectionsClickable(false);
    heading->setHighlightSections(false);
    heading->setDefaultAlignment(horizontalHeader()->defaultAlignment());
    for (int column = 1; column < model()->columnCount(); ++column)
        m_frozen->setColumnHidden(column, true);
    // Copies only rows whose height differs from the default. Later changes arrive through the
    // sectionResized connection below.
    for (int row = 0; row < model()->rowCount(); ++row) {
        if (rowHeight(row) != verticalHeader()->defaultSectionSize())
            m_frozen->setRowHeight(row, rowHeight(row));
    }
    m_frozen->viewport()->installEventFilter(this);
    // Puts the grid's viewport beneath the frozen view, so the frozen column is drawn on top.
    viewport()->stackUnder(m_frozen);

    connect(horizontalHeader(), &QHeaderView::sectionResized, m_frozen, [this](int column, int, int) {
        if (column == 0)
            placeFrozenColumn();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, m_frozen,
            [this](int row, int, int height) { m_frozen->setRowHeight(row, height); });
    // These two connections keep the scroll positions equal in both directions. setValue emits
    // only on a real change, so the pair does not loop.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_frozen->verticalScrollBar(), &QScrollBar::setValue);
    connect(m_frozen->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    placeFrozenColumn();
    m_frozen->show();
}

void GridView::placeFrozenColumn()
{
    if (!m_frozen)
        return;
    // If column 0 is hidden, the width is 0 and the frozen view is hidden too.
    const int width = isColumnHidden(0) ? 0 : columnWidth(0);
    m_frozen->setVisible(width > 0);
    if (width == 0)
        return;
    if (m_frozen->columnWidth(0) != width)
        m_frozen->setColumnWidth(0, width);
    QHeaderView *rows = m_frozen->verticalHeader();
    if (rows->minimumSectionSize() != verticalHeader()->minimumSectionSize())
        rows->setMinimumSectionSize(verticalHeader()->minimumSectionSize());
    if (rows->defaultSectionSize() != verticalHeader()->defaultSectionSize())
        rows->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    const int headingHeight = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    m_frozen->horizontalHeader()->setVisible(headingHeight > 0);
    m_frozen->horizontalHeader()->setFixedHeight(headingHeight);
    const QRect cells = viewport()->geometry();
    // The view starts a heading's height above the viewport so its heading lines up with the
    // grid's. With the viewport at (1,25) sized 300×200, a heading of 24 and a width of 60, it
    // goes to (1,1) sized 60×224.
    m_frozen->setGeometry(cells.left(), cells.top() - headingHeight, std::min(width, cells.width()),
                          cells.height() + headingHeight);
    m_frozen->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void GridView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!m_frozen || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    if (index.column() == 0) {
        // Up and down only: column 0 is always in view.
        const int across = horizontalScrollBar()->value();
        {
            // Blocking the signals means the scroll area never hears of the sideways change. The
            // value is put back while still blocked, so the view does not move sideways.
            const QSignalBlocker still(horizontalScrollBar());
            QTableView::scrollTo(index, hint);
            horizontalScrollBar()->setValue(across);
        }
        return;
    }
    QTableView::scrollTo(index, hint);
    // A cell brought in from the left lies beside the frozen column, not under it.
    const int hidden = m_frozen->isVisible() ? m_frozen->width() - visualRect(index).left() : 0;
    if (hidden > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
}

void GridView::updateGeometries()
{
    // Headings and scroll bars may have moved, so the frozen column is laid out again after them.
    QTableView::updateGeometries();
    placeFrozenColumn();
}

void GridView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // The frozen viewport is repainted so that its current cell shows the grid's focus state.
    if (m_frozen)
        m_frozen->viewport()->update();
}

void GridView::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    if (m_frozen)
        m_frozen->viewport()->update();
}

bool GridView::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_frozen || watched != m_frozen->viewport())
        return QTableView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // A click on the frozen column is a click on column 0 of the grid, wherever the grid has
        // scrolled it to (left of its viewport when scrolled sideways).
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // columnViewportPosition(0) is negative after a sideways scroll. At −30, an x of 10 on the
        // frozen column becomes −20 in the grid viewport, which indexAt still maps to column 0.
        const QPointF at(mouse->position().x() + columnViewportPosition(0), mouse->position().y());
        QMouseEvent forwarded(mouse->type(), at, mouse->scenePosition(), mouse->globalPosition(), mouse->button(),
                              mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
        forwarded.setTimestamp(mouse->timestamp());
        QCoreApplication::sendEvent(viewport(), &forwarded);
        // The frozen view does not handle the click itself; only the grid does.
        return true;
    }
    case QEvent::MouseMove:
        // No dragging from the frozen column: the grid would read it as a drag past its left edge.
        return true;
    default:
        return QTableView::eventFilter(watched, event);
    }
}

void GridView::fitToContents()
{
    // The first call sets the fixed policies. Later calls only resize to the current contents.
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
    // Two frame widths, plus the row headings when they are shown, plus each column's width.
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
    // The height is always the full content height; only the width depends on fitToContents.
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
        // Each handler starts with the event accepted. A handler that ignores it and returns true,
        // as GridEditController does while editing, leaves it ignored, so it passes to the parent
        // widget.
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
    // Accepts a cell only if it is valid, current and selectable, so label columns and other cells
    // are rejected.
    if (!index.isValid() || index != currentIndex() || !(index.flags() & Qt::ItemIsSelectable))
        return {};
    return {index.row() + 1, index.column()};
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Recorded before QTableView can change the current cell, so the release can tell whether the
    // press began on the same cell.
    m_pressedCell = index.isValid() ? GridCell{index.row() + 1, index.column()} : GridCell{};
    QTableView::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    // The pressed cell is cleared on every release. A left release over the current cell always
    // emits cellReleased. It emits cellClicked only if the press also began on that same cell.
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
    // Only a left double click on the current, selectable cell emits the signal.
    if (event->button() != Qt::LeftButton)
        return;
    const GridCell cell = currentCellAt(event->position().toPoint());
    if (cell.isValid())
        emit cellDoubleClicked(cell);
}

} // namespace quillon

#include "moc_gridview.cpp"
