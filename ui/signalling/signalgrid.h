#pragma once

#include <QStringList>

#include "ui/common/gridview.h"

namespace quillon {

class GridModel;

/// The grid of a signalling call list: a fixed heading row, a label column showing the entry
/// numbers "0" to "9", and ten rows of editable cells, all centred. Rows are numbered 1-10 and
/// columns from 1 on, as the heading row and the label column count as row 0 and column 0.
///
/// The grid holds the page's edit copy of the list (cells()); a GridEditController wires its
/// CellEditor and the page's rules.
class SignalGrid : public GridView {
    Q_OBJECT

public:
    static constexpr int kRows = 10;

    /// `headers` are the texts of columns 0, 1, ...
    SignalGrid(const QStringList &headers, QWidget *parent = nullptr);

    GridModel *cells() const { return m_cells; }

private:
    GridModel *m_cells;
};

} // namespace quillon
