/*
 * Keeps the cell texts in one flat row-major vector of rows × columns. Public rows start at 1 and
 * are shifted down by one to make Qt model rows. Writes go through setText, which setData calls
 * for the edit role; it reports dataChanged only when the text really changes. Colours are
 * recomputed by tone each time the view asks for the background or foreground role. Changing the
 * number of columns with setHeaders resets the model and empties every text.
 */
#include "ui/common/gridmodel.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace quillon {

GridModel::GridModel(int rows, const QStringList &headers, QObject *parent)
    : QAbstractTableModel(parent),
      m_rows(rows),
      m_headers(headers),
      m_texts(static_cast<std::size_t>(rows) * static_cast<std::size_t>(headers.size()))
{
}

bool GridModel::contains(int row, int column) const
{
    // Row 0, which is the heading row, and any cell out of range fall outside. text returns a null
    // QString for them, and setText ignores them.
    return row >= 1 && row <= m_rows && column >= 0 && column < columns();
}

std::size_t GridModel::at(int row, int column) const
{
    // Valid only after contains. With 3 columns, row 2 column 1 is (2−1)·3+1 = 4.
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns()) + static_cast<std::size_t>(column);
}

QString GridModel::text(int row, int column) const
{
    return contains(row, column) ? m_texts[at(row, column)] : QString();
}

void GridModel::setText(int row, int column, const QString &text)
{
    // An equal text returns before dataChanged, so committing an unchanged cell does not repaint
    // it.
    if (!contains(row, column) || m_texts[at(row, column)] == text)
        return;
    m_texts[at(row, column)] = text;
    const QModelIndex changed = index(row - 1, column);
    emit dataChanged(changed, changed);
}

void GridModel::setHeaders(const QStringList &headers)
{
    // A different column count changes the layout of m_texts, so every text is cleared inside a
    // model reset. With the same count the texts stay, and only the headings repaint.
    if (headers.size() != m_headers.size()) {
        beginResetModel();
        m_headers = headers;
        m_texts.assign(static_cast<std::size_t>(m_rows) * static_cast<std::size_t>(headers.size()), QString());
        endResetModel();
        return;
    }
    m_headers = headers;
    // An empty list would give the range 0 to −1, so no signal is sent.
    if (!m_headers.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, columns() - 1);
}

void GridModel::setRowHeaders(const QStringList &headers)
{
    m_rowHeaders = headers;
    if (m_rows > 0)
        emit headerDataChanged(Qt::Vertical, 0, m_rows - 1);
}

void GridModel::setLabelColumns(int count)
{
    m_labelColumns = count;
    // The label count changes both the flags and the tone of the first columns, so every cell is
    // reported as changed in all roles.
    if (m_rows > 0 && columns() > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, columns() - 1));
}

void GridModel::setToneRule(ToneRule rule)
{
    m_toneRule = std::move(rule);
    if (m_rows > 0 && columns() > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, columns() - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
}

CellTone GridModel::tone(int row, int column) const
{
    // Label columns are grey whatever the rule says. The rule receives the 1-based row and the
    // cell's text.
    if (column < m_labelColumns)
        return CellTone::Grey;
    return m_toneRule ? m_toneRule(row, column, text(row, column)) : CellTone::Normal;
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns();
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(row, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        switch (tone(row, index.column())) {
        // Normal returns an empty variant, so the view draws its own default background.
        case CellTone::Grey: return QGuiApplication::palette().button();
        case CellTone::Red: return QColor(Qt::red);
        case CellTone::Normal: break;
        }
        return {};
    case Qt::ForegroundRole:
        if (tone(row, index.column()) == CellTone::Grey)
            return QGuiApplication::palette().buttonText();
        return {};
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Returns true for any valid edit-role index, even when setText drops the text as out of range
    // or unchanged.
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    setText(index.row() + 1, index.column(), value.toString());
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    // Label columns get no flags, so they are neither enabled nor selectable.
    // GridView::currentCellAt therefore rejects clicks on them.
    if (!index.isValid() || index.column() < m_labelColumns)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns())
        return m_headers.at(section);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section >= 0 && section < m_rowHeaders.size() ? QVariant(m_rowHeaders.at(section)) : QVariant();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace quillon

#include "moc_gridmodel.cpp"
