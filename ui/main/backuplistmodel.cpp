/*
 * Presents a list of backup records as a read-only flat table of time, kind, source and channel
 * count. data is const, yet it may read a backup's file to count its programmed channels. The
 * count is stored back in the record, and rows whose file cannot be counted are marked, so each
 * file is read at most once. Row and column counts are zero for any valid parent.
 */
#include "ui/main/backuplistmodel.h"

#include "text/textids.h"
#include "ui/common/uitext.h"

#include <utility>

namespace quillon {
namespace {

// Times as the backups' names have them, readable in either language.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// A kind value outside the three cases falls out of the switch and shows as empty text.
QString kindText(BackupStore::Kind kind)
{
    switch (kind) {
    case BackupStore::Kind::Read:
        return UiText(text::BackupKindRead);
    case BackupStore::Kind::Write:
        return UiText(text::BackupKindWrite);
    case BackupStore::Kind::Replaced:
        return UiText(text::Replaced);
    }
    return QString();
}

} // namespace

// m_uncountable starts with one false per backup and must stay as long as m_backups, because data
// indexes both lists by row.
BackupListModel::BackupListModel(QList<BackupStore::Backup> backups, QObject *parent)
    : QAbstractTableModel(parent), m_backups(std::move(backups)), m_uncountable(m_backups.size(), false)
{
}

int BackupListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_backups.size());
}

int BackupListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(Column::Count);
}

QVariant BackupListModel::data(const QModelIndex &index, int role) const
{
    // A row past the end gives an empty value instead of an out-of-range index.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // The reference is non-const, which the mutable member allows, so a count read below is kept
    // in the record.
    BackupStore::Backup &backup = m_backups[index.row()];
    const auto column = static_cast<Column>(index.column());
    if (role == Qt::TextAlignmentRole)
        return column == Column::Channels ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role == Qt::ToolTipRole && column == Column::Source)
        return backup.source;
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case Column::Time:
        return backup.time.toString(kTimeFormat);
    case Column::Kind:
        return kindText(backup.kind);
    case Column::Source:
        return backup.source;
    case Column::Channels:
        // A negative count means unknown. The file is read only while the row is not marked, so a
        // row that fails once is marked and never read again.
        if (backup.channels < 0 && !m_uncountable[index.row()]) {
            backup.channels = BackupStore::ProgrammedChannels(backup.path);
            m_uncountable[index.row()] = backup.channels < 0;
        }
        // A row whose count is still unknown shows an empty cell, not a negative number.
        return backup.channels < 0 ? QVariant() : QVariant(backup.channels);
    case Column::Count:
        break;
    }
    return {};
}

QVariant BackupListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (static_cast<Column>(section)) {
    case Column::Time:
        return UiText(text::BackupTimeColumn);
    case Column::Kind:
        return UiText(text::Kind);
    case Column::Source:
        return UiText(text::Source);
    case Column::Channels:
        return UiText(text::BackupChannelsColumn);
    case Column::Count:
        break;
    }
    return {};
}

} // namespace quillon

#include "moc_backuplistmodel.cpp"
