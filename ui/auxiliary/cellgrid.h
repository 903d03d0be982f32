#pragma once

#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QTableView>

#include <functional>

namespace quillon {

class CellGrid;

/// The text box a CellGrid lays over its current cell. It reports its keys to the grid's
/// `editorKeys` first and the loss of the focus to the grid.
class CellGridEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit CellGridEditor(CellGrid *grid);

signals:
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    CellGrid *m_grid;
};

/// A grid of text cells over a table model with one in-cell text editor: the editor opens over
/// the current cell holding the cell's text (all selected) or a typed character, remembers the
/// cell's old text, and closes on the owner's word. What the keys mean, what a commit writes and
/// where Enter moves are the owner's rules, given as key handlers.
class CellGrid : public QTableView {
    Q_OBJECT

public:
    explicit CellGrid(QWidget *parent = nullptr);

    CellGridEditor *editor() const { return m_editor; }
    bool isEditing() const { return m_editIndex.isValid(); }
    /// The cell the open editor belongs to, and its text when the editor opened.
    QModelIndex editIndex() const { return m_editIndex; }
    QString oldText() const { return m_oldText; }

    /// Opens the editor over the current cell: with the cell's text all selected, or with
    /// `typed` and the caret after it.
    void openEditor(const QString &typed = QString());
    /// Closes the editor without touching the cell; `focusGrid` gives the focus back to the grid.
    void closeEditor(bool focusGrid);

    /// The current cell as (row, column) of the model.
    void setCurrentCell(int row, int column);

    /// Keys on the grid while no editor is open; return true when taken.
    std::function<bool(QKeyEvent *)> gridKeys;
    /// Keys in the editor; return true when taken (otherwise the editor types them).
    std::function<bool(QKeyEvent *)> editorKeys;

signals:
    /// The left mouse button was released over a cell (after the press made it current).
    void leftButtonReleased();
    /// The editor lost the focus to another control while open.
    void editorFocusLost();
    /// The grid scrolled while the editor was open.
    void scrolledWhileEditing();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    void placeEditor();

    CellGridEditor *m_editor = nullptr;
    QPersistentModelIndex m_editIndex;
    QPersistentModelIndex m_pressIndex;
    QString m_oldText;
};

} // namespace quillon
