#pragma once

#include <QAbstractTableModel>

#include "model/memoryimage.h"

namespace quillon {

/// The memory map's edit copy as a grid: 256 rows of 16 bytes, each cell two uppercase hex
/// digits; the row headings are the row numbers in hex without leading zeros ("0" to "FF"), the
/// column headings the hex digits "0" to "F".
class MemoryMapModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit MemoryMapModel(const MemoryImage::Bytes &bytes, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    static int addressOf(const QModelIndex &index) { return index.row() * MemoryImage::kRowSize + index.column(); }
    const MemoryImage::Bytes &bytes() const { return m_bytes; }
    std::uint8_t byteAt(const QModelIndex &index) const;
    void setByte(const QModelIndex &index, std::uint8_t value);

private:
    MemoryImage::Bytes m_bytes;
};

} // namespace quillon
