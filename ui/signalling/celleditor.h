#pragma once

#include "ui/signalling/ruleedit.h"

namespace quillon {

class SignalGrid;

/// The in-cell editor of a signalling grid: a borderless single-line box laid over the current
/// cell. Opened by a click it shows the cell's text, all selected; opened by a key it holds that
/// key's character with the caret after it. Enter commits, leaving the editor commits, Escape puts
/// the cell's text back. Committing only reports the text: the page checks it, puts it into the
/// cell and moves the current cell as its rules say.
class CellEditor : public RuleEdit {
    Q_OBJECT

public:
    explicit CellEditor(SignalGrid *grid);

    /// Opens over the grid's current cell; a non-null `firstKey` replaces the cell's text.
    void open(QChar firstKey = QChar());
    bool isOpen() const { return m_open; }
    /// Cell under the editor (row 1-10, column).
    int row() const { return m_row; }
    int column() const { return m_column; }

    /// Commits an open editor as losing the focus would.
    void commitIfOpen();
    /// Closes an open editor and leaves the cell as it is.
    void discard();

signals:
    /// The editor closed with `text` for its cell; `byEnter` is false when it lost the focus.
    void committed(int row, int column, const QString &text, bool byEnter);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void finish(bool byEnter);

    SignalGrid *m_grid;
    bool m_open = false;
    int m_row = 1;
    int m_column = 1;
    QString m_remembered;
};

} // namespace quillon
