/*
 * Builds the tuning page as a stack of per-band frames, each holding a power and sensitivity grid
 * and, for the first kDeviationBands bands, a deviation grid whose columns come from the band
 * limits. Each grid is a view, model, cell editor and edit controller created together by
 * makeGrid, and commits from any of its editors go through commitCell, which clamps and normalises
 * the text. The constructor sets the headings and then calls build, so headings and columns exist
 * before load fills the cells from the document's memory image. store writes the cells back into
 * that image.
 */
#include "ui/service/tuningpage.h"

#include <QHeaderView>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "model/bandtable.h"
#include "model/servicetables.h"
#include "text/textids.h"
#include "ui/common/celleditor.h"
#include "ui/common/grideditcontroller.h"
#include "ui/common/gridmodel.h"
#include "ui/common/gridview.h"
#include "ui/common/uitext.h"

namespace quillon {
namespace {

// Largest value a cell may hold, the top of a byte. commitCell turns a typed 300 into 255, and
// store clamps again before casting to std::uint8_t.
constexpr int kMaxValue = 255;

// A cell takes up to three digits; the decimal point opens the editor too, holding the cell's
// text all selected, as whole numbers are all a cell takes.
ColumnRule cellRule()
{
    ColumnRule rule{{keys::Digit, 3}, nullptr, nullptr};
    rule.opensSelected = keys::IsDecimalPoint;
    return rule;
}

// Row headings of the deviation grid: the QT tone groups in Hz, then the tail codes and the DQT
// deviation (their second words from the string table).
const char *const kToneGroups[] = {"67.0-77.0",   "79.7-91.5",   "94.8-107.2",  "110.9-127.3", "131.8-151.4",
                                   "156.7-167.9", "171.3-183.5", "186.2-199.5", "203.5-225.7", "229.1-254.1"};

} // namespace

TuningPage::TuningPage(const BandTable &bands, QWidget *parent) : ServicePage(parent)
{
    m_stack = new QStackedLayout(this);
    for (int band = 0; band < kBands; ++band) {
        auto *frame = new ServiceFrame(this);
        frame->setObjectName(QStringLiteral("Frame1_%1").arg(band));
        auto *column = new QVBoxLayout(frame);
        Grid tuning = makeGrid(frame, QStringLiteral("TunGrid%1").arg(band), QStringLiteral("TxtTun"),
                               TuningTable::kRowCount);
        // The tone rule receives model rows, which are table rows plus one, hence the + 1 against
        // kSensitivityRow.
        tuning.model->setToneRule([band](int row, int, const QString &text) {
            // The power rows of the receive-only bands are shown greyed and are never edited.
            if (TuningTable::receiveOnly(band) && row != TuningTable::kSensitivityRow + 1)
                return CellTone::Grey;
            return text == QLatin1String("0") ? CellTone::Red : CellTone::Normal;
        });
        for (int point = 0; point < TuningTable::kPointCount; ++point)
            tuning.controller->setColumnRule(point, cellRule());
        // Mirrors the grey tone: returning std::nullopt keeps the editor shut on the greyed rows,
        // so in a receive-only band the editor opens only on the sensitivity row.
        tuning.controller->setOpenRule([band](GridCell current) -> std::optional<GridCell> {
            if (TuningTable::receiveOnly(band) && current.row != TuningTable::kSensitivityRow + 1)
                return std::nullopt;
            return current;
        });
        // The enter path spans columns 0 to kPointCount - 1 over kRowCount rows. pathEnded at its
        // end hands off to tuningPathEnded for this band.
        tuning.controller->setEnterPath(paths::Across(0, TuningTable::kPointCount - 1, TuningTable::kRowCount));
        connect(tuning.controller, &GridEditController::pathEnded, this, [this, band] { tuningPathEnded(band); });
        column->addWidget(tuning.view, 0, Qt::AlignLeft);
        m_tuning[band] = tuning;
        // m_deviation has only kDeviationBands entries, so the lookups in tuningPathEnded and
        // frameClicked guard on band < kDeviationBands too.
        if (band < kDeviationBands) {
            // Its column headings are not set here; build sets them from the band limits.
            Grid deviation = makeGrid(frame, QStringLiteral("QTDevGrid%1").arg(band), QStringLiteral("TxtTun2"),
                                        DeviationTable::kRowCount);
            deviation.model->setToneRule([](int, int, const QString &text) {
                return text == QLatin1String("0") ? CellTone::Red : CellTone::Normal;
            });
            // At the end of the deviation grid's enter path, focus goes straight to Apply through
            // the applyFocusRequested signal.
            connect(deviation.controller, &GridEditController::pathEnded, this, &TuningPage::applyFocusRequested);
            column->addWidget(deviation.view, 0, Qt::AlignLeft);
            m_deviation[band] = deviation;
        }
        column->addStretch();
        connect(frame, &ServiceFrame::clicked, this, [this, band] { frameClicked(band); });
        m_frames[band] = frame;
        m_stack->addWidget(frame);
    }
    // Headings are set first, then build captions the frames and sets the deviation columns; the
    // cells are filled only by a later load.
    applyLanguageTexts();
    build(bands);
}

TuningPage::Grid TuningPage::makeGrid(QWidget *parent, const QString &name, const QString &editorName, int rows)
{
    Grid grid;
    grid.view = new GridView(parent);
    grid.view->setObjectName(name);
    grid.view->setRowHeadingsShown(true);
    grid.view->horizontalHeader()->setMinimumSectionSize(56);
    grid.model = new GridModel(rows, {}, grid.view);
    grid.view->setModel(grid.model);
    grid.editor = new CellEditor(grid.view);
    grid.editor->setObjectName(editorName);
    grid.controller = new GridEditController(grid.view, grid.editor);
    // Enter on the grid opens the editor.
    grid.controller->setGridEnter(GridEditController::GridEnter::Open);
    // The lambda holds a copy of grid whose members are pointers, so it reaches the same widgets
    // as the copy kept in m_tuning or m_deviation.
    grid.controller->setCommitHandler([this, grid](GridCell cell, const QString &text, bool byEnter) {
        commitCell(grid, cell, text, byEnter);
    });
    return grid;
}

QString TuningPage::bandCaption(const BandTable &bands, int band)
{
    const auto &limits = bands.bands[static_cast<std::size_t>(band)];
    return QStringLiteral("%1-%2").arg(limits.Low).arg(limits.High);
}

void TuningPage::applyLanguageTexts()
{
    const QStringList points = {UiText(text::PointLow), UiText(text::PointMid),
                                UiText(text::PointHigh)};
    const QString power = UiText(text::Power);
    const QStringList rows = {UiText(text::Low) + power, UiText(text::High) + power,
                              UiText(text::Sensitivity)};
    // Called while the window is built, before the first load: the cells are filled afterwards.
    for (Grid &grid : m_tuning) {
        grid.model->setHeaders(points);
        grid.model->setRowHeaders(rows);
    }
    // Each tail row reads as a prefix, a space and the translated tail-code word, e.g. "QT "
    // followed by that word.
    const QString tail = QLatin1Char(' ') + UiText(text::TailCode);
    QStringList deviationRows;
    for (const char *group : kToneGroups)
        deviationRows << QString::fromLatin1(group);
    deviationRows << QStringLiteral("QT") + tail << QStringLiteral("DQT") + tail
                  << QStringLiteral("DQT ") + UiText(text::Deviation);
    for (Grid &grid : m_deviation) {
        grid.model->setRowHeaders(deviationRows);
        grid.view->fitToContents();
    }
}

void TuningPage::build(const BandTable &bands)
{
    for (int band = 0; band < kBands; ++band)
        m_frames[band]->setTitle(bandCaption(bands, band));
    for (int band = 0; band < kDeviationBands; ++band) {
        const Grid &grid = m_deviation[band];
        // An open edit is committed before the headers change, so it lands in the column it was
        // typed into rather than one renumbered by the new limits.
        grid.editor->commitIfOpen();
        const auto &limits = bands.bands[static_cast<std::size_t>(band)];
        QStringList columns;
        // DeviationTable::columns gives (start, end) pairs for this band's Low and High. Their
        // count sets how many columns the grid shows and how many load and store walk.
        for (const auto &[start, end] : DeviationTable::columns(band, limits.Low, limits.High))
            columns << QStringLiteral("%1-%2").arg(start).arg(end);
        grid.model->setHeaders(columns);
        for (int column = 0; column < static_cast<int>(columns.size()); ++column)
            grid.controller->setColumnRule(column, cellRule());
        // The enter path is rebuilt for the new column count. With zero columns it spans 0 to -1,
        // and tuningPathEnded then skips this grid.
        grid.controller->setEnterPath(paths::Across(0, static_cast<int>(columns.size()) - 1, DeviationTable::kRowCount));
        grid.view->fitToContents();
    }
}

void TuningPage::load(const Document &document)
{
    const MemoryImage &image = document.image();
    for (int band = 0; band < kBands; ++band) {
        for (int row = 0; row < TuningTable::kRowCount; ++row) {
            // Model row row + 1 and column point take the byte at the table address, shown in
            // decimal, e.g. byte 0x2A as "42".
            for (int point = 0; point < TuningTable::kPointCount; ++point)
                m_tuning[band].model->setText(row + 1, point,
                                              QString::number(image.byte(TuningTable::address(band, row, point))));
        }
        m_tuning[band].view->fitToContents();
    }
    for (int band = 0; band < kDeviationBands; ++band) {
        const Grid &grid = m_deviation[band];
        for (int column = 0; column < grid.model->columns(); ++column) {
            for (int row = 0; row < DeviationTable::kRowCount; ++row)
                grid.model->setText(row + 1, column,
                                    QString::number(image.byte(DeviationTable::address(band, column, row))));
        }
        grid.view->fitToContents();
    }
}

void TuningPage::store(Document::EditGroup &group)
{
    MemoryImage &image = group.image();
    // Rows of the grids count from 1, the table rows from 0.
    const auto number = [](const Grid &grid, int row, int column) {
        // toInt gives 0 for empty or unreadable text, so such a cell stores 0; values above 255
        // are cut to 255 before the cast.
        return static_cast<std::uint8_t>(qMin(grid.model->text(row + 1, column).toInt(), kMaxValue));
    };
    for (int band = 0; band < kBands; ++band) {
        for (int row = 0; row < TuningTable::kRowCount; ++row) {
            // The power values of the receive-only bands keep their bytes.
            if (TuningTable::receiveOnly(band) && row != TuningTable::kSensitivityRow)
                continue;
            for (int point = 0; point < TuningTable::kPointCount; ++point)
                image.setByte(TuningTable::address(band, row, point), number(m_tuning[band], row, point));
        }
    }
    // The cleared range is set to 0xFF first, so any byte in it that no current column writes ends
    // up 0xFF rather than keeping an old value. This happens, for example, when the limits now
    // give fewer columns.
    image.fill(DeviationTable::kClearAddress, DeviationTable::kClearSize, 0xFF);
    for (int band = 0; band < kDeviationBands; ++band) {
        const Grid &grid = m_deviation[band];
        for (int column = 0; column < grid.model->columns(); ++column) {
            for (int row = 0; row < DeviationTable::kRowCount; ++row)
                image.setByte(DeviationTable::address(band, column, row), number(grid, row, column));
        }
    }
}

void TuningPage::commitPendingEdit()
{
    for (const Grid &grid : m_tuning)
        grid.editor->commitIfOpen();
    for (const Grid &grid : m_deviation)
        grid.editor->commitIfOpen();
}

void TuningPage::showBand(int band)
{
    // Committing first stores an edit left open on the frame about to be hidden.
    commitPendingEdit();
    m_shown = band;
    m_stack->setCurrentIndex(band);
}

void TuningPage::commitCell(const Grid &grid, GridCell cell, const QString &typed, bool byEnter)
{
    QString text = typed;
    // The clamp is upper only: "300" becomes "255". Text that toInt cannot read stays as typed
    // here and becomes "0" below.
    if (text.toInt() > kMaxValue)
        text = QString::number(kMaxValue);
    // edited is emitted only when the clamped text differs from the editor's remembered text, so
    // confirming unchanged text raises no edit.
    if (text != grid.editor->rememberedText())
        emit edited();
    // Going through toInt drops leading zeros, so "007" is stored as "7"; a resulting "0" is
    // coloured red by the tone rule.
    grid.model->setText(cell.row, cell.column, QString::number(text.toInt()));
    if (byEnter)
        grid.controller->advance(cell);
}

// Enter past the last cell of the power and sensitivity grid goes on to the deviation grid of
// the band, where it has one, else to Apply.
void TuningPage::tuningPathEnded(int band)
{
    if (band < kDeviationBands && m_deviation[band].model->columns() > 0) {
        m_deviation[band].view->setFocus(Qt::OtherFocusReason);
        // Row 1 is the first data row of the model, so the cursor lands on the first tone group in
        // column 0.
        m_deviation[band].view->setCurrentCell(1, 0);
    } else {
        emit applyFocusRequested();
    }
}

// A click on the band's frame commits an open editor; the focus goes back to its grid.
void TuningPage::frameClicked(int band)
{
    GridView *open = nullptr;
    // The list holds null for a band without a deviation grid, and the loop skips that entry.
    for (const Grid *grid : {&m_tuning[band], band < kDeviationBands ? &m_deviation[band] : nullptr}) {
        if (grid && grid->editor->isOpen())
            open = grid->view;
    }
    // Which view had an open editor is read before committing, since the commit may change what
    // isOpen reports.
    commitPendingEdit();
    if (open)
        open->setFocus(Qt::OtherFocusReason);
}

} // namespace quillon

#include "moc_tuningpage.cpp"
