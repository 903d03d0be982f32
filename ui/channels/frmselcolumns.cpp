/*
 * Builds a modal dialog with one check box per table column, but shows only the boxes from
 * kFirstOptional to kLastOptional, six per grid column, next to Select All, Inverse, OK and
 * Cancel. Ticks stay in the boxes until OK runs accepted(), which copies the shown boxes into
 * m_result. Cancel leaves m_result as it was opened. chooseColumns() reads the grid's visibility,
 * runs the dialog, and writes the result back to the grid for every column from RxFreq on.
 */
#include "ui/channels/frmselcolumns.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "text/stringtable.h"
#include "text/textids.h"
#include "ui/channels/channelgrid.h"
#include "ui/common/uitext.h"

namespace quillon {
namespace {

// Boxes per column of the dialog: TX Freq to W/N on the left, CH.Name to Scrambler on the right.
constexpr int kBoxesPerColumn = 6;

} // namespace

frmSelColumns::frmSelColumns(const Flags &visible, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      m_result(visible)
{
    setObjectName(QStringLiteral("frmSelColumns"));
    setWindowTitle(UiText(text::VisibleColumns));
    setModal(true);

    auto *boxes = new QGridLayout;
    for (int c = 0; c < kColumnCount; ++c) {
        auto *box = new QCheckBox(QString::fromStdString(ColumnHeader(static_cast<Column>(c), LanguageIndex())), this);
        box->setObjectName(QStringLiteral("ColumnSel%1").arg(c));
        box->setChecked(visible[static_cast<std::size_t>(c)]);
        m_boxes[static_cast<std::size_t>(c)] = box;
        // Boxes outside the optional range are still created and hidden, so that ColumnSel()
        // returns a box for every column index.
        if (c < kFirstOptional || c > kLastOptional) {
            box->hide();
            continue;
        }
        const int slot = c - kFirstOptional;
        // Fills columns top to bottom: the box at kFirstOptional + 7 has slot 7 and goes to row 1
        // of grid column 1.
        boxes->addWidget(box, slot % kBoxesPerColumn, slot / kBoxesPerColumn);
    }

    auto makeButton = [this](const char *name, int id) {
        auto *button = new QPushButton(UiText(id), this);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    m_selectAll = makeButton("cmdSelectAll", text::SelectAll);
    m_inverse = makeButton("cmdInverse", text::Inverse);
    m_ok = makeButton("cmdOK", text::Ok);
    m_cancel = makeButton("cmdCancel", text::Cancel);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {m_selectAll, m_inverse, m_ok, m_cancel})
        buttons->addWidget(button);
    buttons->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(boxes);
    layout->addSpacing(fontMetrics().averageCharWidth() * 2);
    layout->addLayout(buttons);
    // The dialog is fixed at its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Enter walks the boxes top to bottom, left column first, then the buttons.
    QWidget *previous = nullptr;
    for (int c = kFirstOptional; c <= kLastOptional; ++c) {
        if (previous)
            setTabOrder(previous, ColumnSel(c));
        previous = ColumnSel(c);
    }
    for (QPushButton *button : {m_selectAll, m_inverse, m_ok, m_cancel}) {
        setTabOrder(previous, button);
        previous = button;
    }

    connect(m_selectAll, &QPushButton::clicked, this, [this] {
        for (int c = kFirstOptional; c <= kLastOptional; ++c)
            ColumnSel(c)->setChecked(true);
    });
    connect(m_inverse, &QPushButton::clicked, this, [this] {
        for (int c = kFirstOptional; c <= kLastOptional; ++c)
            ColumnSel(c)->setChecked(!ColumnSel(c)->isChecked());
    });
    // OK goes through accepted() so that the ticks are copied before the dialog closes; Cancel
    // only rejects.
    connect(m_ok, &QPushButton::clicked, this, &frmSelColumns::accepted);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSelColumns::accepted()
{
    // Only the shown boxes are copied, so the hidden columns keep the flags the dialog was opened
    // with.
    for (int c = kFirstOptional; c <= kLastOptional; ++c)
        m_result[static_cast<std::size_t>(c)] = ColumnSel(c)->isChecked();
    accept();
}

void frmSelColumns::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on a check box moves the focus on instead of reaching QDialog, which would press the
    // default button; every other key keeps the dialog's handling.
    if (enter && qobject_cast<QCheckBox *>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSelColumns::chooseColumns(ChannelGrid &grid, QWidget *parent)
{
    Flags visible{};
    for (int c = 0; c < kColumnCount; ++c)
        visible[static_cast<std::size_t>(c)] = grid.columnVisible(c);
    frmSelColumns dialog(visible, parent);
    dialog.exec();
    // After Cancel this returns the flags as they were read, so the grid gets back the visibility
    // it already had.
    visible = dialog.visibleColumns();
    // Starts at RxFreq, so column 0 is never passed to setColumnVisible().
    for (int c = static_cast<int>(Column::RxFreq); c < kColumnCount; ++c)
        grid.setColumnVisible(c, visible[static_cast<std::size_t>(c)]);
}

} // namespace quillon

#include "moc_frmselcolumns.cpp"
