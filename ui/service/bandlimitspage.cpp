#include "ui/service/bandlimitspage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "model/bandtable.h"
#include "ui/common/uitext.h"
#include "ui/service/servicegrid.h"
#include "ui/service/servicetexts.h"

namespace quillon {
namespace {

constexpr int kReceiveOnlyRows[] = {2, 3}; // bands 3 and 4

} // namespace

BandLimitsPage::BandLimitsPage(MemoryImage &image, BandTable &bands, QWidget *parent)
    : ServicePage(parent), m_image(image), m_bands(bands)
{
    m_frame = new ServiceFrame(this);
    m_frame->setObjectName(QStringLiteral("fraFreq"));
    m_grid = new ServiceGrid(m_frame);
    m_grid->setObjectName(QStringLiteral("GridFreqSet"));
    m_grid->editor()->setObjectName(QStringLiteral("TxtFreqSet"));
    m_grid->verticalHeader()->hide();
    for (int i = 0; i < 2; ++i) {
        m_txUnable[i] = new QLabel(m_frame);
        m_txUnable[i]->setObjectName(QStringLiteral("LblFreq%1").arg(i));
    }
    auto *inner = new QHBoxLayout(m_frame);
    inner->addWidget(m_grid, 0, Qt::AlignTop | Qt::AlignLeft);
    inner->addSpacing(m_txUnable[0]->fontMetrics().horizontalAdvance(QStringLiteral("(Tx Unable)")) + 24);
    inner->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addStretch();

    connect(m_grid, &ServiceGrid::openRequested, this, [this](QChar key, bool) { openRequested(key); });
    connect(m_grid->editor(), &GridCellEditor::committed, this, &BandLimitsPage::committed);
    applyLanguageTexts();
}

void BandLimitsPage::applyLanguageTexts()
{
    m_frame->setTitle(UiText(ServiceText::kFreqSet));
    const QString mhz = QStringLiteral("(MHz)");
    m_grid->gridModel()->setColumnHeaders(
        {UiText(ServiceText::kBand), UiText(ServiceText::kMin) + mhz, UiText(ServiceText::kMax) + mhz});
    for (QLabel *label : m_txUnable) {
        label->setText(UiText(ServiceText::kTxUnable));
        label->adjustSize();
    }
    m_grid->fitToContents();
    placeLabels();
}

void BandLimitsPage::load()
{
    ServiceGridModel *model = m_grid->gridModel();
    if (model->rowCount() != BandTable::kBandCount) {
        QStringList columns;
        for (int c = 0; c < model->columnCount(); ++c)
            columns << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        model->setHeaders(columns, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    }
    for (int band = 0; band < BandTable::kBandCount; ++band) {
        model->setText(band, BandColumn, QString::number(band + 1));
        model->setText(band, MinColumn, QString::number(m_bands.bands[static_cast<std::size_t>(band)].Low));
        model->setText(band, MaxColumn, QString::number(m_bands.bands[static_cast<std::size_t>(band)].High));
    }
    m_grid->fitToContents();
    placeLabels();
}

void BandLimitsPage::save()
{
    const ServiceGridModel *model = m_grid->gridModel();
    for (int band = 0; band < BandTable::kBandCount; ++band) {
        auto &limits = m_bands.bands[static_cast<std::size_t>(band)];
        limits.Low = static_cast<std::int16_t>(model->text(band, MinColumn).toInt());
        limits.High = static_cast<std::int16_t>(model->text(band, MaxColumn).toInt());
    }
    StoreBandTable(m_bands, m_image);
}

void BandLimitsPage::commitEditors()
{
    m_grid->editor()->commitIfOpen();
}

void BandLimitsPage::openRequested(QChar key)
{
    if (m_grid->currentColumn() == BandColumn)
        return;
    m_grid->openEditor(key);
}

void BandLimitsPage::committed(int row, int column, const QString &typed, bool byEnter)
{
    ServiceGridModel *model = m_grid->gridModel();
    const QString old = m_grid->editor()->oldText();
    QString text = typed;
    bool accepted = text != old && !text.isEmpty();
    if (accepted && column == MaxColumn) {
        if (text.toInt() > kMaxHigh)
            text = QString::number(kMaxHigh);
        // An upper limit must stay above the lower one: refused without a word.
        accepted = model->text(row, MinColumn).toInt() < text.toInt();
    } else if (accepted && column == MinColumn) {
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
    if (!byEnter)
        return;
    m_grid->setFocus(Qt::OtherFocusReason);
    if (column == MinColumn)
        m_grid->setCurrentCell(row, MaxColumn);
    else
        m_grid->setCurrentCell((row + 1) % BandTable::kBandCount, MinColumn);
}

void BandLimitsPage::showEvent(QShowEvent *event)
{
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
        const QRect cell = m_grid->visualRect(m_grid->model()->index(kReceiveOnlyRows[i], MaxColumn));
        if (!cell.isValid())
            continue;
        const QPoint right = m_grid->viewport()->mapTo(m_frame, QPoint(cell.right(), cell.center().y()));
        QLabel *label = m_txUnable[i];
        label->move(right.x() + m_grid->frameWidth() + 8, right.y() - label->height() / 2);
        label->raise();
    }
}

} // namespace quillon
