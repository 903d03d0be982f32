#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "ui/common/celleditor.h"
#include "ui/common/celllist.h"
#include "ui/common/gridview.h"
#include "ui/common/keyrules.h"

namespace quillon {

/// How one column of a grid is edited.
struct ColumnRule {
    /// What the editor takes: characters (refused, or mapped to capitals) and the most it holds.
    KeyRule keys;
    /// Keys that open the editor when typed on the grid, mapped as they go into the editor;
    /// nullptr means the editor's own rule.
    KeyRule::Map firstKey = nullptr;
    /// The text the cell takes on a commit (a clamp, a completion); nullptr keeps the text as typed.
    std::function<QString(const QString &)> check;
    /// Characters that, typed on the grid, open the editor holding the cell's text, all selected
    /// (as a click does) rather than the character; nullptr: none. Asked before firstKey.
    bool (*opensSelected)(QChar) = nullptr;
    /// The drop-down list that edits the column in place of the text editor (`keys`, `firstKey`,
    /// `check` and `opensSelected` then do not apply): it opens on a click or Enter, never by
    /// typing. nullptr: the text editor.
    CellList *list = nullptr;
    /// The list's entries, asked each time it opens over the column (they may follow the language
    /// or differ from column to column); nullptr keeps the entries the list has.
    std::function<QStringList()> entries = nullptr;
};

/// Where Enter goes from a cell: the next cell, or nothing when the path ends there.
using EnterPath = std::function<std::optional<GridCell>(GridCell from)>;

namespace paths {
/// Down the column; the path ends after `lastRow`.
EnterPath Down(int lastRow);
/// Along the row from `firstColumn` to `lastColumn`, then on at `firstColumn` of the next row;
/// the path ends after `lastColumn` of `lastRow`.
EnterPath Across(int firstColumn, int lastColumn, int lastRow);
} // namespace paths

namespace checks {
/// Whole numbers from `low` to `high`: a larger or smaller number becomes the bound, leading
/// zeros go; an empty text (or one without digits) becomes `emptyText`.
std::function<QString(const QString &)> ClampedInteger(int low, int high, const QString &emptyText);
/// Hexadecimal of `digits` digits: a shorter text gets leading zeros; an empty text becomes
/// `emptyText`.
std::function<QString(const QString &)> PaddedHex(int digits, const QString &emptyText);
} // namespace checks

/// The editing rules of one grid: wires a GridView and its CellEditor.
///
/// - Opening: a key that the current column's firstKey accepts opens the editor holding that
///   character; a click on the current cell (and Enter, with GridEnter::Open) opens it holding the
///   cell's text. Only columns with a ColumnRule open; an open rule (setOpenRule) may move the
///   current cell first or refuse the cell.
/// - Enter on the grid with the editor closed: GridEnter::Move moves the current cell along the
///   Enter path, GridEnter::Open opens the editor.
/// - Commit: the column's check makes the text the cell takes, the model takes it, and Enter
///   moves the current cell along the path; a commit by losing the focus leaves the current cell
///   where it is. When the path ends, pathEnded() is emitted (the owner focuses the next control).
///   An owner with rules of its own (cells that depend on each other) sets a commit handler,
///   which then does all of this itself.
/// - Clicks: a release of the left button over the current cell opens the editor
///   (ClickOpening::Release); setClickOpening makes it a click that went down on that cell as well
///   (Click), or a double click (DoubleClick).
/// - While an editor is open, a key it leaves (one a list does not use) goes on to the window, never
///   to the grid's own moves.
/// - setKeyClaim: keys that belong to the grid while it or an editor has the focus (commands on
///   the rows that the window's menu also carries as shortcuts); the window's shortcut is held back
///   and the claim's action runs.
///
/// The owner's own keys go in first: GridView::installKeyHandler after constructing this.
class GridEditController : public QObject {
    Q_OBJECT

public:
    enum class GridEnter { Move, Open };
    enum class ClickOpening { Release, Click, DoubleClick };
    using OpenRule = std::function<std::optional<GridCell>(GridCell current)>;
    using CommitHandler = std::function<void(GridCell cell, const QString &text, bool byEnter)>;

    GridEditController(GridView *grid, CellEditor *editor);

    void setColumnRule(int column, ColumnRule rule);
    const ColumnRule *columnRule(int column) const;
    void setEnterPath(EnterPath path) { m_path = std::move(path); }
    void setGridEnter(GridEnter enter) { m_gridEnter = enter; }
    void setOpenRule(OpenRule rule) { m_openRule = std::move(rule); }
    void setCommitHandler(CommitHandler handler) { m_commitHandler = std::move(handler); }
    void setClickOpening(ClickOpening opening) { m_clickOpening = opening; }
    /// `claims` picks the keys (chords) that belong to the grid and its editors; `run` does what
    /// such a key does when pressed.
    void setKeyClaim(std::function<bool(const QKeyEvent *)> claims, std::function<void(const QKeyEvent *)> run);

    /// Opens the editor on the current cell as a click does (`firstKey` null) or a typed key does.
    void openEditor(QChar firstKey = QChar());
    /// Moves the current cell along the Enter path from `from`; false when the path ended there.
    bool advance(GridCell from);

    /// Whether the text editor or a list is open.
    bool isEditing() const;
    /// Commits an open editor or list as losing the focus would; `focusGrid` gives the focus to
    /// the grid.
    void commitIfOpen(bool focusGrid = false);
    /// Closes an open editor or list without committing; the focus it had goes to the grid.
    void discard();
    /// Lays an open editor or list over its cell again (after the columns or rows moved).
    void placeEditor();

signals:
    /// Enter went past the end of the path.
    void pathEnded();
    /// The text editor or `list` (nullptr for the text editor) opened over `cell`.
    void opened(GridCell cell, CellList *list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(QKeyEvent *event);
    void commit(GridCell cell, const QString &text, bool byEnter);
    void clicked(ClickOpening opening);
    /// The text editor or list that is open, or nullptr.
    CellOverlay *openEditorOrList() const;

    GridView *m_grid;
    CellEditor *m_editor;
    std::map<int, ColumnRule> m_columns;
    EnterPath m_path;
    GridEnter m_gridEnter = GridEnter::Move;
    OpenRule m_openRule;
    CommitHandler m_commitHandler;
    ClickOpening m_clickOpening = ClickOpening::Release;
    std::vector<CellList *> m_lists;
    std::function<bool(const QKeyEvent *)> m_claims;
    std::function<void(const QKeyEvent *)> m_runClaimed;
};

} // namespace quillon
