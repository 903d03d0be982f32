#include "ui/main/backuplistmodel.h"

#include "ui/common/uitext.h"

#include <utility>

namespace quillon {
namespace {

constexpr int kTimeHeading = 10306;
constexpr int kKindHeading = 10307;
constexpr int kSourceHeading = 10308;
constexpr int kChannelsHeading = 10309;
constexpr int kReadKind = 10310;
constexpr int kWriteKind = 10311;
constexpr int kReplacedKind = 10312;

// Times as the backups' names have them, readable in either language.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QString kindText(BackupStore::Kind kind)
{
    switch (kind) {
    case BackupStore::Kind::Read:
        return UiText(kReadKind);
    case BackupStore::Kind::Write:
        return UiText(kWriteKind);
    case BackupStore::Kind::Replaced:
        return UiText(kReplacedKind);
    }
    return QString();
}

} // namespace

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
    if (!index.isValid() || index.row() >= rowCount())
        return {};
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
        if (backup.channels < 0 && !m_uncountable[index.row()]) {
            backup.channels = BackupStore::ProgrammedChannels(backup.path);
            m_uncountable[index.row()] = backup.channels < 0;
        }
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
        return UiText(kTimeHeading);
    case Column::Kind:
        return UiText(kKindHeading);
    case Column::Source:
        return UiText(kSourceHeading);
    case Column::Channels:
        return UiText(kChannelsHeading);
    case Column::Count:
        break;
    }
    return {};
}

} // namespace quillon
