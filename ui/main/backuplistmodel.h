#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "files/backupstore.h"

namespace quillon {

/// The rows of the Backups window: one backup a row, newest first, with its time, kind, source
/// and programmed channels in the current language. A count the record does not hold is read
/// from the backup the first time its row is shown, so that a long list opens without reading
/// every file.
class BackupListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Column { Time, Kind, Source, Channels, Count };

    explicit BackupListModel(QList<BackupStore::Backup> backups, QObject *parent = nullptr);

    const BackupStore::Backup &backup(int row) const { return m_backups.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    /// The backups; a count found by reading the file is kept in its entry.
    mutable QList<BackupStore::Backup> m_backups;
    /// Rows whose file was read for its count and could not be (shown empty, not read again).
    mutable QList<bool> m_uncountable;
};

} // namespace quillon
