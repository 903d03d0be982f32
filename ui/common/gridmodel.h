#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <vector>

namespace quillon {

/// Colours a cell can take. Grey is the face colour of buttons (read-only cells, label columns);
/// Red marks a value the owner wants seen (a tuning value of 0).
enum class CellTone { Normal, Grey, Red };

/// The edit copy behind an editing grid: a table of texts with a heading per column, centred
/// cells, and cell colours computed from the texts. Rows and columns are numbered as GridView
/// numbers them: data rows from 1 (the heading row is row 0), columns from 0.
///
/// The first columns set by setLabelColumns are labels (the entry numbers of a call list, the row
/// headings of a memory map): shown on the button face, never current, never edited. Every other
/// cell takes the colour that the tone rule gives for its text (Normal when there is no rule).
/// setData() with the edit role sets a cell's text, which is how a CellEditor commits and how
/// Escape puts the remembered text back.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using ToneRule = std::function<CellTone(int row, int column, const QString &text)>;

    GridModel(int rows, const QStringList &headers, QObject *parent = nullptr);

    int rows() const { return m_rows; }
    int columns() const { return static_cast<int>(m_headers.size()); }

    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);

    void setHeaders(const QStringList &headers);
    /// Headings for the data rows (row 1 first), shown where the view shows row headings.
    void setRowHeaders(const QStringList &headers);
    void setLabelColumns(int count);
    /// Sets the colour rule and repaints every cell with it.
    void setToneRule(ToneRule rule);
    CellTone tone(int row, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool contains(int row, int column) const;
    std::size_t at(int row, int column) const;

    int m_rows;
    QStringList m_headers;
    QStringList m_rowHeaders;
    std::vector<QString> m_texts;
    int m_labelColumns = 0;
    ToneRule m_toneRule;
};

} // namespace quillon
