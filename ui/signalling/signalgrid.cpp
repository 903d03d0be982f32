/*
 * Builds a call-list grid whose GridModel holds kRows rows beside one label column. It numbers the
 * rows from 0, fits the columns to the width with no scroll bars, and makes the first editable
 * cell current.
 */
#include "ui/signalling/signalgrid.h"

#include <QHeaderView>

#include "ui/common/gridmodel.h"

namespace quillon {
namespace {

constexpr int kLabelColumnWidth = 48;

} // namespace

SignalGrid::SignalGrid(const QStringList &headers, QWidget *parent)
    : GridView(parent), m_cells(new GridModel(kRows, headers, this))
{
    m_cells->setLabelColumns(1);
    // Row r is labelled r - 1, so row 1 reads 0 and row 10 reads 9.
    for (int r = 1; r <= kRows; ++r)
        m_cells->setText(r, 0, QString::number(r - 1));
    setModel(m_cells);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Column 0 is taken out of the stretch so that only the data columns share the width.
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    setColumnWidth(0, kLabelColumnWidth);
    setCurrentCell(1, 1);
}

} // namespace quillon

#include "moc_signalgrid.cpp"
