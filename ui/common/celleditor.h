#pragma once

#include "ui/common/gridview.h"
#include "ui/common/ruleedit.h"

namespace quillon {

/// The in-cell editor of a GridView: a borderless single-line box laid over one cell. Opened by a
/// click (or Enter, where the grid says so) it shows the cell's text, all selected; opened by a
/// key it holds that key's character with the caret after it, the old text replaced. The cell's
/// text is remembered when it opens.
///
/// - Enter commits and gives the focus back to the grid.
/// - Leaving the editor for another control commits; the focus stays where it went.
/// - Escape puts the remembered text back into the cell (setData with the edit role), hides the
///   editor and gives the focus to the grid; with setEscapeKeepsOpen(true) it puts the remembered
///   text back into the editor instead, which stays open.
/// - Scrolling the grid while the editor is open abandons the edit as Escape does.
///
/// Committing only reports the text (committed()); GridEditController, or the owner, checks it,
/// puts it into the cell and moves the current cell. What can be typed is the editor's KeyRule.
class CellEditor : public RuleEdit {
    Q_OBJECT

public:
    explicit CellEditor(GridView *grid);

    /// Opens over the grid's current cell; a non-null `firstKey` replaces the cell's text.
    void open(QChar firstKey = QChar());
    bool isOpen() const { return m_open; }
    /// The cell under the editor (the last one it opened on).
    GridCell cell() const { return m_cell; }
    /// The cell's text when the editor opened.
    QString rememberedText() const { return m_remembered; }

    /// Commits an open editor as losing the focus would.
    void commitIfOpen();
    /// Closes an open editor and leaves the cell as it is.
    void discard();
    /// Escape puts the remembered text into the open editor instead of closing it.
    void setEscapeKeepsOpen(bool on) { m_escapeKeepsOpen = on; }

signals:
    /// The editor closed with `text` for its cell; `byEnter` is false when it lost the focus.
    void committed(GridCell cell, const QString &text, bool byEnter);
    /// Escape put the remembered text back.
    void escaped(GridCell cell);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void finish(bool byEnter);
    void escape();

    GridView *m_grid;
    bool m_open = false;
    bool m_escapeKeepsOpen = false;
    GridCell m_cell{1, 1};
    QString m_remembered;
};

} // namespace quillon
