#pragma once

#include <QString>

#include "ui/common/gridview.h"

namespace quillon {

/// What both in-cell editors of a GridView are: a widget laid over one cell, the text box
/// (CellEditor) or the drop-down list (CellList). This base holds the steps they share, so that
/// both open, commit and give up an edit the same way:
///
/// - open: over the grid's current cell, brought into view first (scrolling later would end the
///   edit); the cell and its text are remembered, the widget is shown there with the focus.
/// - commit (Enter, losing the focus, commitIfOpen, scrolling where it commits): the widget hides,
///   the focus goes back to the grid where asked, and the value is reported for the cell; the
///   owner (GridEditController) checks it, writes it and moves the current cell.
/// - abandon (Escape in the text box, scrolling where it does not commit): the remembered text goes
///   back into the cell and the grid gets the focus.
/// - discard: the widget hides and the cell stays as it is (the grid's rows were rebuilt).
///
/// A kind adds how it shows its value when it opens and reads it when it commits, and the keys
/// that commit or abandon it.
class CellOverlay {
public:
    virtual ~CellOverlay() = default;

    /// Opens over the grid's current cell. The text box holds `firstKey` in place of the cell's
    /// text when it is given; the list has no use for it.
    void open(QChar firstKey = QChar());
    bool isOpen() const { return m_open; }
    /// The cell under the editor (the last one it opened on).
    GridCell cell() const { return m_cell; }
    /// The cell's text when the editor opened.
    QString rememberedText() const { return m_remembered; }

    /// Commits an open editor as losing the focus would; `focusGrid` gives the focus to the grid.
    void commitIfOpen(bool focusGrid = false) { finish(false, focusGrid); }
    /// Closes an open editor and leaves the cell as it is; `focusGrid` gives the focus it had to
    /// the grid.
    void discard(bool focusGrid = false);
    /// Lays an open editor over its cell again (after the columns or rows moved).
    void place();
    /// Scrolling the grid commits the open editor instead of abandoning it.
    void setScrollCommits(bool on) { m_scrollCommits = on; }

protected:
    /// `widget` is the editor itself, a child of the grid's viewport.
    CellOverlay(QWidget *widget, GridView *grid);

    /// Closes an open editor and reports its value for the cell; `byEnter` or `focusGrid` gives
    /// the focus to the grid.
    void finish(bool byEnter, bool focusGrid);
    /// Closes an open editor, puts the remembered text back into the cell and focuses the grid.
    void abandon();
    GridView *grid() const { return m_grid; }

    /// The editor's part of opening: the remembered text shown, or `firstKey` typed over it.
    virtual void showValue(QChar firstKey) = 0;
    /// The text the editor commits.
    virtual QString value() const = 0;
    virtual void reportCommitted(GridCell cell, const QString &text, bool byEnter) = 0;
    virtual void reportAbandoned(GridCell) {}

private:
    void scrolled();

    QWidget *m_widget;
    GridView *m_grid;
    bool m_open = false;
    bool m_scrollCommits = false;
    GridCell m_cell{1, 1};
    QString m_remembered;
};

} // namespace quillon
