#include "ui/service/tuningpage.h"

#include <QHeaderView>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "model/bandtable.h"
#include "model/servicetables.h"
#include "ui/common/uitext.h"
#include "ui/service/servicegrid.h"
#include "ui/service/servicetexts.h"

namespace quillon {
namespace {

constexpr int kMaxValue = 255;
// Row headings of the deviation grid: the QT tone groups in Hz, then the tail codes and the DQT
// deviation (their second words from the string table).
const char *const kToneGroups[] = {"67.0-77.0",   "79.7-91.5",   "94.8-107.2",  "110.9-127.3", "131.8-151.4",
                                   "156.7-167.9", "171.3-183.5", "186.2-199.5", "203.5-225.7", "229.1-254.1"};

} // namespace

TuningPage::TuningPage(MemoryImage &image, const BandTable &bands, QWidget *parent)
    : ServicePage(parent), m_image(image), m_bands(bands)
{
    m_stack = new QStackedLayout(this);
    for (int band = 0; band < kBands; ++band) {
        auto *frame = new ServiceFrame(this);
        frame->setObjectName(QStringLiteral("Frame1_%1").arg(band));
        auto *column = new QVBoxLayout(frame);
        auto *tuning = new ServiceGrid(frame);
        tuning->setObjectName(QStringLiteral("TunGrid%1").arg(band));
        tuning->editor()->setObjectName(QStringLiteral("TxtTun"));
        column->addWidget(tuning, 0, Qt::AlignLeft);
        connect(tuning, &ServiceGrid::openRequested, this, [this, band](QChar key, bool) { openTuning(band, key); });
        connect(tuning->editor(), &GridCellEditor::committed, this,
                [this, band, tuning](int row, int col, const QString &text, bool byEnter) {
                    commitCell(tuning, row, col, text);
                    if (byEnter)
                        tuningEntered(band, row, col);
                });
        m_tuning[band] = tuning;
        if (band < kDeviationBands) {
            auto *deviation = new ServiceGrid(frame);
            deviation->setObjectName(QStringLiteral("QTDevGrid%1").arg(band));
            deviation->editor()->setObjectName(QStringLiteral("TxtTun2"));
            column->addWidget(deviation, 0, Qt::AlignLeft);
            connect(deviation, &ServiceGrid::openRequested, this,
                    [this, band](QChar key, bool point) { openDeviation(band, key, point); });
            connect(deviation->editor(), &GridCellEditor::committed, this,
                    [this, band, deviation](int row, int col, const QString &text, bool byEnter) {
                        commitCell(deviation, row, col, text);
                        if (byEnter)
                            deviationEntered(band, row, col);
                    });
            m_deviation[band] = deviation;
        }
        column->addStretch();
        connect(frame, &ServiceFrame::clicked, this, [this, band] { frameClicked(band); });
        m_frames[band] = frame;
        m_stack->addWidget(frame);
    }
    applyLanguageTexts();
}

QString TuningPage::bandCaption(const BandTable &bands, int band)
{
    const auto &limits = bands.bands[static_cast<std::size_t>(band)];
    return QStringLiteral("%1-%2").arg(limits.Low).arg(limits.High);
}

void TuningPage::applyLanguageTexts()
{
    const QStringList points = {UiText(ServiceText::kPointLow), UiText(ServiceText::kPointMid),
                                UiText(ServiceText::kPointHigh)};
    const QString power = UiText(ServiceText::kPower);
    const QStringList rows = {UiText(ServiceText::kLow) + power, UiText(ServiceText::kHigh) + power,
                              UiText(ServiceText::kSensitivity)};
    // Called while the window is built, before the first load: the cells are filled afterwards.
    for (ServiceGrid *grid : m_tuning)
        grid->gridModel()->setHeaders(points, rows);
    build();
}

void TuningPage::build()
{
    const QString tail = QLatin1Char(' ') + UiText(ServiceText::kTailCode);
    QStringList rows;
    for (const char *group : kToneGroups)
        rows << QString::fromLatin1(group);
    rows << QStringLiteral("QT") + tail << QStringLiteral("DQT") + tail
         << QStringLiteral("DQT ") + UiText(ServiceText::kDeviation);
    for (int band = 0; band < kBands; ++band)
        m_frames[band]->setTitle(bandCaption(m_bands, band));
    for (int band = 0; band < kDeviationBands; ++band) {
        ServiceGrid *grid = m_deviation[band];
        grid->editor()->commitIfOpen();
        const auto &limits = m_bands.bands[static_cast<std::size_t>(band)];
        QStringList columns;
        for (const auto &[start, end] : DeviationTable::columns(band, limits.Low, limits.High))
            columns << QStringLiteral("%1-%2").arg(start).arg(end);
        grid->gridModel()->setHeaders(columns, rows);
        grid->fitToContents();
    }
}

void TuningPage::setCell(ServiceGrid *grid, int row, int column, std::uint8_t value, bool receiveOnlyRow)
{
    ServiceGridModel *model = grid->gridModel();
    model->setText(row, column, QString::number(value));
    using Shade = ServiceGridModel::Shade;
    model->setShade(row, column, receiveOnlyRow ? Shade::Grey : value == 0 ? Shade::Red : Shade::Normal);
}

void TuningPage::load()
{
    for (int band = 0; band < kBands; ++band) {
        for (int row = 0; row < TuningTable::kRowCount; ++row) {
            const bool greyed = TuningTable::receiveOnly(band) && row != TuningTable::kSensitivityRow;
            for (int point = 0; point < TuningTable::kPointCount; ++point)
                setCell(m_tuning[band], row, point, m_image.byte(TuningTable::address(band, row, point)), greyed);
        }
        m_tuning[band]->fitToContents();
    }
    for (int band = 0; band < kDeviationBands; ++band) {
        ServiceGrid *grid = m_deviation[band];
        for (int column = 0; column < grid->gridModel()->columnCount(); ++column) {
            for (int row = 0; row < DeviationTable::kRowCount; ++row)
                setCell(grid, row, column, m_image.byte(DeviationTable::address(band, column, row)), false);
        }
        grid->fitToContents();
    }
}

void TuningPage::save()
{
    const auto number = [](const ServiceGrid *grid, int row, int column) {
        return static_cast<std::uint8_t>(qMin(grid->gridModel()->text(row, column).toInt(), kMaxValue));
    };
    for (int band = 0; band < kBands; ++band) {
        for (int row = 0; row < TuningTable::kRowCount; ++row) {
            // The power values of the receive-only bands keep their bytes.
            if (TuningTable::receiveOnly(band) && row != TuningTable::kSensitivityRow)
                continue;
            for (int point = 0; point < TuningTable::kPointCount; ++point)
                m_image.setByte(TuningTable::address(band, row, point), number(m_tuning[band], row, point));
        }
    }
    m_image.fill(DeviationTable::kClearAddress, DeviationTable::kClearSize, 0xFF);
    for (int band = 0; band < kDeviationBands; ++band) {
        const ServiceGrid *grid = m_deviation[band];
        for (int column = 0; column < grid->gridModel()->columnCount(); ++column) {
            for (int row = 0; row < DeviationTable::kRowCount; ++row)
                m_image.setByte(DeviationTable::address(band, column, row), number(grid, row, column));
        }
    }
}

void TuningPage::commitEditors()
{
    for (ServiceGrid *grid : m_tuning)
        grid->editor()->commitIfOpen();
    for (ServiceGrid *grid : m_deviation)
        grid->editor()->commitIfOpen();
}

void TuningPage::showBand(int band)
{
    commitEditors();
    m_shown = band;
    m_stack->setCurrentIndex(band);
}

void TuningPage::openTuning(int band, QChar key)
{
    ServiceGrid *grid = m_tuning[band];
    if (TuningTable::receiveOnly(band) && grid->currentRow() != TuningTable::kSensitivityRow)
        return;
    grid->openEditor(key);
}

// The decimal point opens the editor too; it holds the cell's text, all selected, as whole
// numbers are all a cell takes.
void TuningPage::openDeviation(int band, QChar key, bool)
{
    ServiceGrid *grid = m_deviation[band];
    if (grid->gridModel()->columnCount() == 0)
        return;
    grid->openEditor(key);
}

void TuningPage::commitCell(ServiceGrid *grid, int row, int column, const QString &typed)
{
    ServiceGridModel *model = grid->gridModel();
    QString text = typed;
    if (text.toInt() > kMaxValue)
        text = QString::number(kMaxValue);
    if (text != grid->editor()->oldText())
        emit edited();
    const int value = text.toInt();
    model->setShade(row, column, value == 0 ? ServiceGridModel::Shade::Red : ServiceGridModel::Shade::Normal);
    model->setText(row, column, QString::number(value));
}

void TuningPage::tuningEntered(int band, int row, int column)
{
    ServiceGrid *grid = m_tuning[band];
    grid->setFocus(Qt::OtherFocusReason);
    if (column + 1 < TuningTable::kPointCount) {
        grid->setCurrentCell(row, column + 1);
    } else if (row + 1 < TuningTable::kRowCount) {
        grid->setCurrentCell(row + 1, 0);
    } else if (band < kDeviationBands && m_deviation[band]->gridModel()->columnCount() > 0) {
        m_deviation[band]->setFocus(Qt::OtherFocusReason);
        m_deviation[band]->setCurrentCell(0, 0);
    } else {
        emit applyFocusRequested();
    }
}

void TuningPage::deviationEntered(int band, int row, int column)
{
    ServiceGrid *grid = m_deviation[band];
    grid->setFocus(Qt::OtherFocusReason);
    if (column + 1 < grid->gridModel()->columnCount())
        grid->setCurrentCell(row, column + 1);
    else if (row + 1 < DeviationTable::kRowCount)
        grid->setCurrentCell(row + 1, 0);
    else
        emit applyFocusRequested();
}

// A click on the band's frame commits an open editor; the focus goes back to its grid.
void TuningPage::frameClicked(int band)
{
    ServiceGrid *open = nullptr;
    for (ServiceGrid *grid : {m_tuning[band], band < kDeviationBands ? m_deviation[band] : nullptr}) {
        if (grid && grid->editor()->isOpen())
            open = grid;
    }
    commitEditors();
    if (open)
        open->setFocus(Qt::OtherFocusReason);
}

} // namespace quillon
