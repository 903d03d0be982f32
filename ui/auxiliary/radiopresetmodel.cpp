/*
 * Shows a copy of the radio preset texts as a 10 × 6 table, with rows counted from 0. The even
 * columns show preset numbers on the button colour and the odd columns show frequency texts. Only
 * the first five rows of the last pair of columns hold presets; the rest show empty text.
 * Frequencies change through setFrequency, and the current preset through setCurrent. presets()
 * hands the edited copy out.
 */
#include "ui/auxiliary/radiopresetmodel.h"

#include <QBrush>
#include <QPalette>

#include "text/stringtable.h"

namespace quillon {
namespace {

enum TextId { kRadio = 1453, kFrequency = 1206, kCh = 1239 };

const char *const kMHz = "(MHz)";

} // namespace

RadioPresetModel::RadioPresetModel(const RadioPresetTexts &presets, QObject *parent)
    : QAbstractTableModel(parent), m_presets(presets)
{
}

int RadioPresetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kRows;
}

int RadioPresetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

int RadioPresetModel::presetAt(int row, int column)
{
    // Row 4, column 5 gives 2·10 + 4 + 1 = 25. Row 5, column 4 gives 26, which returns 0, as does
    // any cell outside the grid. The number is formed first and returned only when every check
    // passes.
    const int preset = column / 2 * kRows + row + 1;
    return row >= 0 && row < kRows && column >= 0 && column < kColumns && preset <= RadioPresets::kCount ? preset : 0;
}

QModelIndex RadioPresetModel::frequencyCell(const QAbstractItemModel *model, int preset)
{
    // Preset 11 lands in row 0, column 3; preset 25 lands in row 4, column 5.
    return model->index((preset - 1) % kRows, (preset - 1) / kRows * 2 + 1);
}

QVariant RadioPresetModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int preset = presetAt(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        if (preset == 0)
            return QString();
        if (!isFrequencyColumn(index.column()))
            return QString::number(preset);
        return QString::fromStdString(m_presets.frequencies[static_cast<std::size_t>(preset - 1)]);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    // Number columns get a default palette's button colour, including the empty cells of column 4.
    case Qt::BackgroundRole:
        if (!isFrequencyColumn(index.column()))
            return QBrush(QPalette().color(QPalette::Button));
        return {};
    default:
        return {};
    }
}

QVariant RadioPresetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headings give nothing, so the rows carry no numbers.
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role != Qt::DisplayRole)
        return {};
    if (isFrequencyColumn(section))
        return QString::fromStdString(Text(kFrequency)) + QLatin1String(kMHz);
    return QString::fromStdString(Text(kRadio) + Text(kCh));
}

Qt::ItemFlags RadioPresetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void RadioPresetModel::setFrequency(const QModelIndex &index, const QString &text)
{
    const int preset = presetAt(index.row(), index.column());
    // Number columns and empty cells are ignored, and the text is stored as given, with no range
    // check.
    if (preset == 0 || !isFrequencyColumn(index.column()))
        return;
    m_presets.frequencies[static_cast<std::size_t>(preset - 1)] = text.toStdString();
    emit dataChanged(index, index, {Qt::DisplayRole});
}

} // namespace quillon
