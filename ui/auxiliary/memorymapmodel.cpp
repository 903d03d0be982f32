/*
 * Shows a copy of the memory image bytes as a Qt table: row and column counts come from
 * MemoryImage, and each cell is its byte as two centred uppercase hex digits under hex headings.
 * Bytes change only through setByte, which writes the copy and tells the views; bytes() hands the
 * edited copy out.
 */
#include "ui/auxiliary/memorymapmodel.h"

namespace quillon {
namespace {

// Uppercase hex of at least `width` digits: arg pads with '0' and writes lowercase digits, so 0x5
// at width 2 gives "05" and 0xa5 at width 1 gives "A5".
QString hex(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}

} // namespace

MemoryMapModel::MemoryMapModel(const MemoryImage::Bytes &bytes, QObject *parent)
    : QAbstractTableModel(parent), m_bytes(bytes)
{
}

int MemoryMapModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : MemoryImage::kRowCount;
}

int MemoryMapModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : MemoryImage::kRowSize;
}

QVariant MemoryMapModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole)
        return hex(byteAt(index), 2);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

QVariant MemoryMapModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    // Headings use width 1, so rows read "0" to "FF" with no leading zeros.
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal)
        return section < MemoryImage::kRowSize ? hex(section, 1) : QVariant();
    return section < MemoryImage::kRowCount ? hex(section, 1) : QVariant();
}

Qt::ItemFlags MemoryMapModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // There is no ItemIsEditable, so the view opens no editor of its own.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

std::uint8_t MemoryMapModel::byteAt(const QModelIndex &index) const
{
    // The address is row · row size + column, so row 0x83, column 1 reads byte 0x831.
    return m_bytes[static_cast<std::size_t>(addressOf(index))];
}

void MemoryMapModel::setByte(const QModelIndex &index, std::uint8_t value)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return;
    m_bytes[static_cast<std::size_t>(addressOf(index))] = value;
    // Only the changed cell's display text is reported.
    emit dataChanged(index, index, {Qt::DisplayRole});
}

} // namespace quillon
