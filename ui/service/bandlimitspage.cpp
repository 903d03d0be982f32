/*
 * Shows the four bands' lower and upper limits in a three-column grid, edits them in place and
 * hands them back to the document's band table. load fills the model from the document. The cell
 * editor passes typed text to committed, which clamps and checks it before it reaches the model,
 * and store reads the model back into an edit group. Enter walks the limits band by band along the
 * controller's path. Two labels outside the layout are moved beside the receive-only rows after
 * every change of texts, contents, visibility or size.
 */
#include "ui/service/bandlimitspage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "model/bandtable.h"
#include "text/textids.h"
#include "ui/common/celleditor.h"
#include "ui/common/grideditcontroller.h"
#include "ui/common/gridmodel.h"
#include "ui/common/gridview.h"
#include "ui/common/uitext.h"

namespace quillon {
namespace {

// Indexed in step with m_txUnable: label i sits beside grid row kReceiveOnlyRows[i].
constexpr int kReceiveOnlyRows[] = {3, 4}; // bands 3 and 4

} // namespace

BandLimitsPage::BandLimitsPage(QWidget *parent) : ServicePage(parent)
{
    m_frame = new ServiceFrame(this);
    m_frame->setObjectName(QStringLiteral("fraFreq"));
    m_grid = new GridView(m_frame);
    m_grid->setObjectName(QStringLiteral("GridFreqSet"));
    m_grid->horizontalHeader()->setMinimumSectionSize(56);
    // The headers start empty; applyLanguageTexts, called at the end of the constructor, fills
    // them with the current language's texts.
    m_model = new GridModel(BandTable::kBandCount, {QString(), QString(), QString()}, m_grid);
    m_grid->setModel(m_model);
    m_editor = new CellEditor(m_grid);
    m_editor->setObjectName(QStringLiteral("TxtFreqSet"));
    m_controller = new GridEditController(m_grid, m_editor);
    // Enter on the grid opens the editor; the decimal separator opens it on the cell's text. The band column is
    // never edited.
    m_controller->setGridEnter(GridEditController::GridEnter::Open);
    for (int column : {MinColumn, MaxColumn}) {
        // Each limit column takes at most three digits, which covers the 50 to 530 range that
        // committed enforces.
        ColumnRule rule{{keys::Digit, 3}, nullptr, nullptr};
        rule.opensSelected = keys::IsDecimalPoint;
        m_controller->setColumnRule(column, rule);
    }
    // Enter goes from a band's lower limit to its upper limit, then to the next band's lower
    // limit, and from band 4 back to band 1.
    m_controller->setEnterPath([](GridCell from) -> std::optional<GridCell> {
        if (from.column == MinColumn)
            return GridCell{from.row, MaxColumn};
        // Example with four bands: from the upper limit in row 4, 4 % 4 + 1 gives row 1; from row
        // 2 it gives row 3.
        return GridCell{from.row % BandTable::kBandCount + 1, MinColumn};
    });
    m_controller->setCommitHandler(
        [this](GridCell cell, const QString &text, bool byEnter) { committed(cell, text, byEnter); });
    for (int i = 0; i < 2; ++i) {
        m_txUnable[i] = new QLabel(m_frame);
        m_txUnable[i]->setObjectName(QStringLiteral("LblFreq%1").arg(i));
    }
    auto *inner = new QHBoxLayout(m_frame);
    inner->addWidget(m_grid, 0, Qt::AlignTop | Qt::AlignLeft);
    // The labels are positioned by hand, not by this layout, so this spacing keeps room to the
    // grid's right for the label text plus a margin.
    inner->addSpacing(m_txUnable[0]->fontMetrics().horizontalAdvance(QStringLiteral("(Tx Unable)")) + 24);
    inner->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addStretch();

    applyLanguageTexts();
}

void BandLimitsPage::applyLanguageTexts()
{
    m_frame->setTitle(UiText(text::FreqSet));
    const QString mhz = QStringLiteral("(MHz)");
    m_model->setHeaders(
        {UiText(text::Band), UiText(text::Min) + mhz, UiText(text::Max) + mhz});
    for (QLabel *label : m_txUnable) {
        label->setText(UiText(text::TxUnable));
        label->adjustSize();
    }
    // Header texts change the column widths, so the grid is fitted first and the labels are moved
    // after it.
    m_grid->fitToContents();
    placeLabels();
}

void BandLimitsPage::load(const Document &document)
{
    const BandTable &bands = document.bands();
    for (int band = 0; band < BandTable::kBandCount; ++band) {
        // Band index 0 goes to row 1, and the band column shows that same one-based number.
        const int row = band + 1;
        m_model->setText(row, BandColumn, QString::number(band + 1));
        m_model->setText(row, MinColumn, QString::number(bands.bands[static_cast<std::size_t>(band)].Low));
        m_model->setText(row, MaxColumn, QString::number(bands.bands[static_cast<std::size_t>(band)].High));
    }
    m_grid->fitToContents();
    placeLabels();
}

void BandLimitsPage::store(Document::EditGroup &group)
{
    // Starts from the group's current table, so only the Low and High of each band are replaced.
    BandTable bands = group.bands();
    for (int band = 0; band < BandTable::kBandCount; ++band) {
        auto &limits = bands.bands[static_cast<std::size_t>(band)];
        // An empty cell reads as 0 through toInt before the cast to 16 bits.
        limits.Low = static_cast<std::int16_t>(m_model->text(band + 1, MinColumn).toInt());
        limits.High = static_cast<std::int16_t>(m_model->text(band + 1, MaxColumn).toInt());
    }
    // The one write of new limits: the document's table and its bytes, in this group.
    group.setBands(bands);
}

void BandLimitsPage::commitPendingEdit()
{
    m_editor->commitIfOpen();
}

void BandLimitsPage::committed(GridCell cell, const QString &typed, bool byEnter)
{
    GridModel *model = m_model;
    const int row = cell.row;
    const int column = cell.column;
    // The cell's text when the editor opened; retyping the same value or clearing the cell changes
    // nothing and emits no edited signal.
    const QString old = m_editor->rememberedText();
    QString text = typed;
    bool accepted = text != old && !text.isEmpty();
    // Example: typing 600 as an upper limit becomes 530, and it is kept only if the row's lower
    // limit is below 530.
    if (accepted && column == MaxColumn) {
        if (text.toInt() > kMaxHigh)
            text = QString::number(kMaxHigh);
        // An upper limit must stay above the lower one: refused without a word.
        accepted = model->text(row, MinColumn).toInt() < text.toInt();
    } else if (accepted && column == MinColumn) {
        // Lower limits stay within 50..529 so an upper limit of low + 1 still fits under 530.
        // Example: 40 becomes 50, 530 or more becomes 529, and an upper limit of 500 under a new
        // lower limit of 520 is raised to 521 at once.
        if (text.toInt() < kMinLow)
            text = QString::number(kMinLow);
        else if (text.toInt() >= kMaxHigh)
            text = QString::number(kMaxLow);
        const int low = text.toInt();
        if (model->text(row, MaxColumn).toInt() <= low)
            model->setText(row, MaxColumn, QString::number(low + 1));
    }
    if (accepted) {
        model->setText(row, column, text);
        emit edited();
    }
    // The cursor moves along the enter path whether or not the typed text was accepted.
    if (byEnter)
        m_controller->advance(cell);
}

void BandLimitsPage::showEvent(QShowEvent *event)
{
    // Cell rectangles depend on the grid's current geometry, so the labels follow each show.
    ServicePage::showEvent(event);
    placeLabels();
}

void BandLimitsPage::resizeEvent(QResizeEvent *event)
{
    ServicePage::resizeEvent(event);
    placeLabels();
}

// "(Tx Unable)" beside the rows of bands 3 and 4.
void BandLimitsPage::placeLabels()
{
    for (int i = 0; i < 2; ++i) {
        const QRect cell = m_grid->cellRect(kReceiveOnlyRows[i], MaxColumn);
        // An invalid rectangle leaves that label where it was until the next call.
        if (!cell.isValid())
            continue;
        // Cell coordinates are in the viewport's space; mapping to the frame gives the label's
        // parent coordinates. The grid's frame width plus 8 pixels clears its border, and half the
        // label's height centres it on the row.
        const QPoint right = m_grid->viewport()->mapTo(m_frame, QPoint(cell.right(), cell.center().y()));
        QLabel *label = m_txUnable[i];
        label->move(right.x() + m_grid->frameWidth() + 8, right.y() - label->height() / 2);
        label->raise();
    }
}

} // namespace quillon

#include "moc_bandlimitspage.cpp"
