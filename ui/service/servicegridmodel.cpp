/*
 * Holds a service grid's header texts and a row-by-column array of cells, each a text and a shade,
 * and serves them to the view. Header changes reset the model; setText and setShade change one
 * cell and signal only that cell and role, doing nothing for an unchanged value or a cell outside
 * the grid. Every lookup goes through cell(), which gives null out of range, so reads there yield
 * an empty text or Normal.
 */
#include "ui/service/servicegridmodel.h"

#include <QApplication>
#include <QPalette>

namespace quillon {

ServiceGridModel::ServiceGridModel(QObject *parent) : QAbstractTableModel(parent) {}

void ServiceGridModel::setHeaders(const QStringList &columnHeaders, const QStringList &rowHeaders)
{
    beginResetModel();
    m_columns = columnHeaders;
    m_rows = rowHeaders;
    // Every cell is replaced by an empty Normal one sized to the new headers; unlike
    // setColumnHeaders, old texts are lost.
    m_cells = QVector<QVector<Cell>>(m_rows.size(), QVector<Cell>(m_columns.size()));
    endResetModel();
}

void ServiceGridModel::setColumnHeaders(const QStringList &columnHeaders)
{
    beginResetModel();
    m_columns = columnHeaders;
    // Cells within the new width keep text and shade, extra ones are appended empty, and those
    // beyond it are dropped: going from 4 to 2 columns loses columns 2 and 3.
    for (auto &row : m_cells)
        row.resize(m_columns.size());
    endResetModel();
}

ServiceGridModel::Cell *ServiceGridModel::cell(int row, int column)
{
    if (row < 0 || row >= m_cells.size() || column < 0 || column >= m_cells[row].size())
        return nullptr;
    return &m_cells[row][column];
}

const ServiceGridModel::Cell *ServiceGridModel::cell(int row, int column) const
{
    // The const overload reuses the mutable lookup, which only returns a pointer and writes
    // nothing.
    return const_cast<ServiceGridModel *>(this)->cell(row, column);
}

QString ServiceGridModel::text(int row, int column) const
{
    const Cell *c = cell(row, column);
    return c ? c->text : QString();
}

void ServiceGridModel::setText(int row, int column, const QString &text)
{
    Cell *c = cell(row, column);
    if (!c || c->text == text)
        return;
    c->text = text;
    emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

ServiceGridModel::Shade ServiceGridModel::shade(int row, int column) const
{
    const Cell *c = cell(row, column);
    return c ? c->shade : Shade::Normal;
}

void ServiceGridModel::setShade(int row, int column, Shade shade)
{
    Cell *c = cell(row, column);
    if (!c || c->shade == shade)
        return;
    c->shade = shade;
    emit dataChanged(index(row, column), index(row, column), {Qt::BackgroundRole});
}

int ServiceGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ServiceGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QColor ServiceGridModel::red()
{
    return QColor(Qt::red);
}

QColor ServiceGridModel::grey()
{
    // The palette's button colour, so the grey follows the application style.
    return QApplication::palette().color(QPalette::Button);
}

QVariant ServiceGridModel::data(const QModelIndex &index, int role) const
{
    const Cell *c = cell(index.row(), index.column());
    if (!c)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return c->text;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        if (c->shade == Shade::Red)
            return red();
        if (c->shade == Shade::Grey)
            return grey();
        return {};
    default:
        return {};
    }
}

QVariant ServiceGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    const QStringList &headers = orientation == Qt::Horizontal ? m_columns : m_rows;
    return section >= 0 && section < headers.size() ? QVariant(headers[section]) : QVariant();
}

} // namespace quillon
