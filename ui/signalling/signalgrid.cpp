#include "ui/signalling/signalgrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace quillon {

SignalGrid::SignalGrid(const QStringList &headers, QWidget *parent)
    : QTableWidget(kRows, static_cast<int>(headers.size()), parent)
{
    setHorizontalHeaderLabels(headers);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setColumnWidth(0, 48);

    for (int r = 0; r < kRows; ++r) {
        // The label column looks and behaves like a fixed column: the current cell never goes there.
        auto *label = new QTableWidgetItem(QString::number(r));
        label->setFlags(Qt::NoItemFlags);
        label->setTextAlignment(Qt::AlignCenter);
        label->setBackground(palette().button());
        label->setForeground(palette().buttonText());
        setItem(r, 0, label);
        for (int c = 1; c < columnCount(); ++c) {
            auto *cell = new QTableWidgetItem;
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            cell->setTextAlignment(Qt::AlignCenter);
            setItem(r, c, cell);
        }
    }
    setCurrentCell(0, 1);
}

QString SignalGrid::cellText(int row, int column) const
{
    const QTableWidgetItem *cell = item(row - 1, column);
    return cell ? cell->text() : QString();
}

void SignalGrid::setCellText(int row, int column, const QString &text)
{
    if (QTableWidgetItem *cell = item(row - 1, column))
        cell->setText(text);
}

int SignalGrid::gridRow() const
{
    return currentRow() + 1;
}

int SignalGrid::gridColumn() const
{
    return currentColumn();
}

void SignalGrid::setGridCell(int row, int column)
{
    setCurrentCell(row - 1, column);
}

QRect SignalGrid::cellRect(int row, int column) const
{
    return visualRect(model()->index(row - 1, column));
}

int SignalGrid::contentHeight() const
{
    int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
    for (int r = 0; r < rowCount(); ++r)
        height += rowHeight(r);
    return height;
}

QSize SignalGrid::sizeHint() const
{
    return QSize(QTableWidget::sizeHint().width(), contentHeight());
}

QSize SignalGrid::minimumSizeHint() const
{
    return QSize(QTableWidget::minimumSizeHint().width(), contentHeight());
}

void SignalGrid::keyPressEvent(QKeyEvent *event)
{
    if (keyHandler && keyHandler(event)) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QTableWidget::keyPressEvent(event);
        return;
    default:
        // No search by typed text, no editing by the view itself.
        event->ignore();
    }
}

void SignalGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index.column() >= 1 && index.row() == currentRow() && index.column() == currentColumn())
        emit leftButtonReleased();
}

} // namespace quillon
