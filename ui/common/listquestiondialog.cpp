#include "ui/common/listquestiondialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quillon {
namespace {

// Row heights for wrapped texts: the list asks each cell's size without a width, so the cell
// is measured at the width of its column.
class WrappingDelegate : public QStyledItemDelegate {
public:
    explicit WrappingDelegate(QTreeView *list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem atWidth = option;
        atWidth.rect = QRect(0, 0, m_list->columnWidth(index.column()), option.fontMetrics.height());
        return QStyledItemDelegate::sizeHint(atWidth, index);
    }

private:
    QTreeView *m_list;
};

} // namespace

ListQuestionDialog::ListQuestionDialog(const ListQuestion &question, QWidget *parent) : QDialog(parent)
{
    setObjectName(question.name);
    setWindowTitle(question.title);
    setModal(true);
    m_chosen = static_cast<int>(question.buttons.size()) - 1;

    auto *icon = new QLabel;
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);
    auto *text = new QLabel(question.text);
    text->setObjectName(QStringLiteral("lblText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(text, 1);

    auto *list = new QTreeWidget;
    list->setObjectName(QStringLiteral("lstRows"));
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHeaderLabels(question.headings);
    // The texts wrap to the width of their column: every warning reads whole, however long, at
    // any size of the window; each row is as high as its longest text.
    list->setWordWrap(true);
    list->setUniformRowHeights(false);
    list->setTextElideMode(Qt::ElideNone);
    list->setItemDelegate(new WrappingDelegate(list));
    const int last = static_cast<int>(question.headings.size()) - 1;
    for (const QStringList &row : question.rows) {
        auto *item = new QTreeWidgetItem(row);
        // The whole text as the tooltip as well, for a window made very narrow.
        if (last >= 0 && last < row.size())
            item->setToolTip(last, row.at(last));
        list->addTopLevelItem(item);
    }
    // Short columns (line, column) as wide as their texts; the last one takes the rest.
    for (int column = 0; column + 1 < list->columnCount(); ++column)
        list->resizeColumnToContents(column);
    list->header()->setStretchLastSection(true);
    // Rows keep the heights of the widths they were laid out at: a column made wider or narrower
    // (by the user, or by the window) lays them out again, once the resizing has settled.
    auto *relayout = new QTimer(list);
    relayout->setSingleShot(true);
    relayout->setInterval(0);
    connect(relayout, &QTimer::timeout, list, [list] { list->doItemsLayout(); });
    connect(list->header(), &QHeaderView::sectionResized, relayout, qOverload<>(&QTimer::start));
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (int i = 0; i < question.buttons.size(); ++i) {
        auto *button = new QPushButton(question.buttons.at(i));
        button->setObjectName(question.buttonNames.value(i));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        m_buttons.push_back(button);
        connect(button, &QPushButton::clicked, this, [this, i] {
            m_chosen = i;
            if (i + 1 == static_cast<int>(m_buttons.size()))
                reject();
            else
                accept();
        });
    }
    if (question.defaultButton >= 0 && question.defaultButton < static_cast<int>(m_buttons.size())) {
        m_buttons[static_cast<std::size_t>(question.defaultButton)]->setDefault(true);
        m_buttons[static_cast<std::size_t>(question.defaultButton)]->setFocus();
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    resize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 20);
}

} // namespace quillon

#include "moc_listquestiondialog.cpp"
