#pragma once

#include <QTableView>

#include <functional>
#include <vector>

namespace quillon {

/// A cell of a grid in the grid's own numbering: the heading row is row 0, so the first data row
/// is row 1 (model row 0); columns count from 0 as the model's do, a label column included.
struct GridCell {
    int row = 0;
    int column = 0;

    bool isValid() const { return row >= 1 && column >= 0; }
    bool operator==(const GridCell &other) const { return row == other.row && column == other.column; }
    bool operator!=(const GridCell &other) const { return !(*this == other); }
};

/// The view of an editing grid over any table model: a fixed heading row (the horizontal header),
/// no row header, single-cell selection, and a current cell in the grid's numbering.
///
/// The view edits nothing itself. Keys go first to the key handlers installed on it (the last one
/// installed is asked first, as with event filters; each returns true when it took the key); the
/// arrow, Home/End and Page keys then move the current cell; every other key is ignored (no search
/// by typed text). A handler that took a key and ignored it leaves it to the window: the grid neither
/// moves nor keeps it. A release of the left mouse button over the current cell, when that cell is
/// selectable, is reported by cellReleased(), and by cellClicked() when the button went down on the
/// same cell; a double click on the current cell by cellDoubleClicked(). A CellEditor opens on one of
/// them through GridEditController.
class GridView : public QTableView {
    Q_OBJECT

public:
    using KeyHandler = std::function<bool(QKeyEvent *)>;

    explicit GridView(QWidget *parent = nullptr);

    /// The current cell; row 0 when there is none.
    GridCell currentCell() const;
    void setCurrentCell(int row, int column);
    void setCurrentCell(GridCell cell) { setCurrentCell(cell.row, cell.column); }

    /// The text a cell shows (the model's display text).
    QString cellText(int row, int column) const;
    /// Where a cell lies in the viewport: the place of an editor opened over it.
    QRect cellRect(int row, int column) const;
    QModelIndex cellIndex(int row, int column) const;

    /// Installs a key handler that is asked before the ones installed earlier.
    void installKeyHandler(KeyHandler handler);

    /// Shows the model's row headings beside the rows (hidden by default).
    void setRowHeadingsShown(bool shown);
    /// Keeps column 0 in view when the grid scrolls sideways, as the heading row stays when it
    /// scrolls down: a view of column 0 and its heading lies over the left edge of the grid, on
    /// the same model and selection, and hands its clicks to the grid as clicks on column 0.
    /// Column 0 stays a column of the grid (current cell, keys, cellRect); the grid scrolls by
    /// pixels sideways and keeps the cell it scrolls to beside the frozen column. Set after the
    /// model.
    void setFirstColumnFrozen(bool frozen);
    bool isFirstColumnFrozen() const { return m_frozen != nullptr; }

    /// Brings a cell into view; with the first column frozen, column 0 scrolls up and down only
    /// and any other cell comes to lie right of it.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    /// Sizes every column and row to its contents and holds the grid at that size, without
    /// scroll bars: for small grids that always show all their cells.
    void fitToContents();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The left mouse button was released over the current cell.
    void cellReleased(GridCell cell);
    /// The left mouse button went down and up on the same cell, which is current.
    void cellClicked(GridCell cell);
    /// The current cell was double-clicked with the left mouse button.
    void cellDoubleClicked(GridCell cell);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void updateGeometries() override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Places the frozen column over the left edge of the headings and cells, at column 0's width
    /// and the rows' heights and scroll position.
    void placeFrozenColumn();

    int contentHeight() const;
    int contentWidth() const;

    /// The selectable current cell under `position`, or an invalid cell.
    GridCell currentCellAt(const QPoint &position) const;

    std::vector<KeyHandler> m_keyHandlers;
    bool m_fitted = false;
    GridCell m_pressedCell;
    QTableView *m_frozen = nullptr;
};

} // namespace quillon
