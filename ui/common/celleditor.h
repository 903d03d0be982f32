#pragma once

#include "ui/common/celloverlay.h"
#include "ui/common/ruleedit.h"

namespace quillon {

/// The in-cell text editor of a GridView: a borderless single-line box laid over one cell (the
/// steps it shares with the drop-down list are CellOverlay's). Opened by a click (or Enter, where
/// the grid says so) it shows the cell's text, all selected; opened by a key it holds that key's
/// character with the caret after it, the old text replaced.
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
class CellEditor : public RuleEdit, public CellOverlay {
    Q_OBJECT

public:
    explicit CellEditor(GridView *grid);

    /// Escape puts the remembered text into the open editor instead of closing it.
    void setEscapeKeepsOpen(bool on) { m_escapeKeepsOpen = on; }
    /// The box takes typed keys only (see above).
    void setTypingOnly(bool on);

signals:
    /// The editor closed with `text` for its cell; `byEnter` is false when it lost the focus.
    void committed(GridCell cell, const QString &text, bool byEnter);
    /// Escape (or scrolling) put the remembered text back.
    void escaped(GridCell cell);
    /// The right mouse button went down and up on a typing-only editor.
    void menuRequested(const QPoint &globalPos);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    void showValue(QChar firstKey) override;
    QString value() const override { return text(); }
    void reportCommitted(GridCell cell, const QString &text, bool byEnter) override;
    void reportAbandoned(GridCell cell) override;

private:
    void escape();

    bool m_escapeKeepsOpen = false;
    bool m_typingOnly = false;
    bool m_rightPressed = false;
};

} // namespace quillon
