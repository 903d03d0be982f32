#pragma once

#include <QAbstractTableModel>

#include "model/radiopresets.h"

namespace quillon {

/// The presets window's edit copy as a grid: 10 rows by 6 columns under a heading row. Columns
/// 0, 2 and 4 number the presets on grey, columns 1, 3 and 5 hold their frequencies: presets
/// 1-10 in columns 0-1, 11-20 in 2-3, 21-25 in the first five rows of 4-5.
class RadioPresetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kRows = 10;
    static constexpr int kColumns = 6;

    explicit RadioPresetModel(const RadioPresetTexts &presets, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    /// Preset (1-25) shown at a cell, 0 for none; number columns count as their preset too.
    static int presetAt(int row, int column);
    static bool isFrequencyColumn(int column) { return column % 2 == 1; }
    /// The cell of a preset's frequency.
    static QModelIndex frequencyCell(const QAbstractItemModel *model, int preset);

    const RadioPresetTexts &presets() const { return m_presets; }
    void setCurrent(int current) { m_presets.current = current; }
    /// Sets the frequency text of the preset at `index`.
    void setFrequency(const QModelIndex &index, const QString &text);

private:
    RadioPresetTexts m_presets;
};

} // namespace quillon
