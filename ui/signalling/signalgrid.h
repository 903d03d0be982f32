#pragma once

#include <QStringList>
#include <QTableWidget>

#include <functional>

namespace quillon {

/// The grid of a signalling call list: a fixed header row, a fixed label column showing the entry
/// numbers "0" to "9", and ten rows of editable cells, all centred. Rows are numbered 1-10 and
/// columns from 1 on, as the header row and the label column count as row 0 and column 0.
///
/// The grid edits nothing by itself: the page answers its keys (keyHandler) and opens its
/// CellEditor when the left mouse button is released over a cell.
class SignalGrid : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int kRows = 10;

    /// `headers` are the texts of columns 0, 1, ...
    SignalGrid(const QStringList &headers, QWidget *parent = nullptr);

    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString &text);

    /// The current cell (row 1-10, column 1 on).
    int gridRow() const;
    int gridColumn() const;
    void setGridCell(int row, int column);
    /// Where cell (row, column) lies in the viewport.
    QRect cellRect(int row, int column) const;

    /// Called first for every key on the grid; returns true when the page took the key.
    std::function<bool(QKeyEvent *)> keyHandler;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The left mouse button was released over an editable cell.
    void leftButtonReleased();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int contentHeight() const;
};

} // namespace quillon
