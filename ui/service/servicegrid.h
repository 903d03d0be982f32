#pragma once

#include <QLineEdit>
#include <QTableView>

#include "ui/service/servicegridmodel.h"

namespace quillon {

class ServiceGrid;

/// The in-cell editor of a service grid (`TxtFreqSet`, `TxtTun`, `TxtTun2`): a single-line box
/// laid over the edited cell that takes digits and Backspace, at most three characters. Enter
/// commits, losing the focus commits, Escape closes it and leaves the cell as it was. The page
/// decides what a committed text becomes.
class GridCellEditor : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int kMaxChars = 3;

    explicit GridCellEditor(ServiceGrid *grid);

    /// Opens over cell (row, column) with the cell's text, all selected; a non-null `firstKey`
    /// replaces the text with that digit and puts the caret after it.
    void open(int row, int column, QChar firstKey = QChar());
    bool isOpen() const { return m_open; }
    int row() const { return m_row; }
    int column() const { return m_column; }
    /// The cell's text when the editor opened.
    QString oldText() const { return m_oldText; }

    /// Commits an open editor as losing the focus would.
    void commitIfOpen();

signals:
    /// The editor closed with `text` for its cell; `byEnter` is false when it lost the focus or
    /// was committed from outside.
    void committed(int row, int column, const QString &text, bool byEnter);
    /// Escape: the cell keeps its old text.
    void cancelled(int row, int column);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void close(bool commit, bool byEnter);

    ServiceGrid *m_grid;
    bool m_open = false;
    int m_row = 0;
    int m_column = 0;
    QString m_oldText;
};

/// A grid of the service window: a header row, a label column, data cells centred. It opens its
/// editor on request only: Enter, a digit (main keyboard or keypad) and a release of the left
/// mouse button over a cell emit openRequested, and the page answers with openEditor where its
/// rules allow.
class ServiceGrid : public QTableView {
    Q_OBJECT

public:
    explicit ServiceGrid(QWidget *parent = nullptr);

    ServiceGridModel *gridModel() const { return m_model; }
    GridCellEditor *editor() const { return m_editor; }

    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int row, int column);
    /// Opens the editor over the current cell.
    void openEditor(QChar firstKey = QChar());

    /// Fits the grid's size to its cells so that nothing scrolls.
    void fitToContents();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// Enter (null `key`), a digit, or '.' (with `point`), or a left-button release over a cell.
    void openRequested(QChar key, bool point);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    ServiceGridModel *m_model;
    GridCellEditor *m_editor;
};

} // namespace quillon
