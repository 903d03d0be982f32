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
/// - Scrolling the grid while the editor is open abandons the edit as Escape does, or, with
///   setScrollCommits(true), commits it and gives the focus to the grid.
///
/// With setTypingOnly(true) text reaches the box only by typing: the desktop's clipboard and
/// selection (paste keys, middle button, drops, input method) are refused, Ctrl chords that would
/// type a character are left to the window's shortcuts (Ctrl+A, Ctrl+X, Ctrl+Z are the window's
/// commands there), and the right mouse button asks for the owner's menu (menuRequested()) in place
/// of the standard one.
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

    /// Commits an open editor as losing the focus would; `focusGrid` gives the focus to the grid.
    void commitIfOpen(bool focusGrid = false);
    /// Closes an open editor and leaves the cell as it is; `focusGrid` gives the focus it had
    /// to the grid.
    void discard(bool focusGrid = false);
    /// Escape puts the remembered text into the open editor instead of closing it.
    void setEscapeKeepsOpen(bool on) { m_escapeKeepsOpen = on; }
    /// Scrolling the grid commits the open editor instead of abandoning it.
    void setScrollCommits(bool on) { m_scrollCommits = on; }
    /// The box takes typed keys only (see above).
    void setTypingOnly(bool on);

signals:
    /// The editor closed with `text` for its cell; `byEnter` is false when it lost the focus.
    void committed(GridCell cell, const QString &text, bool byEnter);
    /// Escape put the remembered text back.
    void escaped(GridCell cell);
    /// The right mouse button went down and up on a typing-only editor.
    void menuRequested(const QPoint &globalPos);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void finish(bool byEnter, bool focusGrid);
    void escape();

    GridView *m_grid;
    bool m_open = false;
    bool m_escapeKeepsOpen = false;
    bool m_scrollCommits = false;
    bool m_typingOnly = false;
    bool m_rightPressed = false;
    GridCell m_cell{1, 1};
    QString m_remembered;
};

} // namespace quillon
