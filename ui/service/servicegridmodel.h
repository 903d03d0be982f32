#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QVector>

namespace quillon {

/// The texts of a service grid: the page's edit copy of its cells until Apply. Headers come from
/// the page; every cell is centred; a cell's background is normal, red (a zero tuning value) or
/// grey (a receive-only row).
class ServiceGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Shade { Normal, Red, Grey };

    explicit ServiceGridModel(QObject *parent = nullptr);

    void setHeaders(const QStringList &columnHeaders, const QStringList &rowHeaders);
    /// Changes the number of data columns (headers follow), keeping the rows.
    void setColumnHeaders(const QStringList &columnHeaders);
    void setCornerText(const QString &text) { m_corner = text; }
    QString cornerText() const { return m_corner; }

    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);
    Shade shade(int row, int column) const;
    void setShade(int row, int column, Shade shade);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QColor red();
    static QColor grey();

private:
    struct Cell {
        QString text;
        Shade shade = Shade::Normal;
    };
    Cell *cell(int row, int column);
    const Cell *cell(int row, int column) const;

    QStringList m_columns;
    QStringList m_rows;
    QString m_corner;
    QVector<QVector<Cell>> m_cells; ///< [row][column]
};

} // namespace quillon
