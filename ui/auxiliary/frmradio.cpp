#include "ui/auxiliary/frmradio.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "model/radiopresets.h"
#include "text/stringtable.h"
#include "text/textids.h"
#include "ui/common/celleditor.h"
#include "ui/common/grideditcontroller.h"
#include "ui/common/gridmodel.h"
#include "ui/common/gridview.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"

namespace quillon {
namespace {

const char *const kMHz = "(MHz)";

constexpr int kRows = frmRadio::kRows;
constexpr int kColumns = frmRadio::kColumns;
constexpr int kLastFrequencyColumn = kColumns - 1;
// Last row of the third frequency column that holds a preset (21-25).
constexpr int kLastRowOfThirdColumn = (RadioPresets::kCount - 1) % kRows + 1;
// Room around a cell or heading text.
constexpr int kTextMargin = 12;

bool isFrequencyColumn(int column)
{
    return column % 2 == 1;
}

// The preset (1-25) whose number or frequency a cell shows; 0 for the empty cells of the last
// two columns.
int presetAt(GridCell cell)
{
    if (cell.row < 1 || cell.row > kRows || cell.column < 0 || cell.column >= kColumns)
        return 0;
    const int preset = cell.column / 2 * kRows + cell.row;
    return preset <= RadioPresets::kCount ? preset : 0;
}

GridCell frequencyCell(int preset)
{
    return {(preset - 1) % kRows + 1, (preset - 1) / kRows * 2 + 1};
}

// Enter's move from a cell: down a frequency column, from its last row to the top of the next
// one, and out of the grid after preset 25; nowhere from a number column.
std::optional<GridCell> enterMove(GridCell from)
{
    if (!isFrequencyColumn(from.column))
        return from;
    if (from.column == kLastFrequencyColumn) {
        if (from.row >= kLastRowOfThirdColumn)
            return std::nullopt;
        return GridCell{from.row + 1, from.column};
    }
    if (from.row < kRows)
        return GridCell{from.row + 1, from.column};
    return GridCell{1, from.column + 2};
}

} // namespace

frmRadio::frmRadio(Document &document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_document(document)
{
    setObjectName(QStringLiteral("frmRadio"));
    setWindowTitle(UiText(text::Radio));
    setModal(true);

    // The edit copy: preset numbers on grey, frequency texts beside them.
    QStringList headings;
    for (int c = 0; c < kColumns; ++c)
        headings << (isFrequencyColumn(c) ? UiText(text::Frequency) + QLatin1String(kMHz) : UiText(text::Radio) + UiText(text::Ch));
    m_model = new GridModel(kRows, headings, this);
    m_model->setToneRule(
        [](int, int column, const QString &) { return isFrequencyColumn(column) ? CellTone::Normal : CellTone::Grey; });
    for (int preset = 1; preset <= RadioPresets::kCount; ++preset) {
        const GridCell cell = frequencyCell(preset);
        m_model->setText(cell.row, cell.column - 1, QString::number(preset));
    }

    auto *frame = new QGroupBox(UiText(text::Radio) + UiText(text::Channel), this);
    frame->setObjectName(QStringLiteral("fraRadio"));
    auto *label = new QLabel(UiText(text::Channel), frame);
    m_channel = new QComboBox(frame);
    m_channel->setObjectName(QStringLiteral("cboRadioCh"));
    for (const std::string &item : layout::ListItems(layout::BroadcastPresets::kCurrentValue, LanguageIndex()))
        m_channel->addItem(QString::fromStdString(item));
    m_channel->installEventFilter(this);
    load(document);

    m_grid = new GridView(frame);
    m_grid->setObjectName(QStringLiteral("MSRadioGrid"));
    m_grid->setModel(m_model);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Columns as wide as their heading or the widest text they can hold, whichever is wider, so
    // that the window keeps its size while frequencies are typed.
    const QFontMetrics metrics = m_grid->fontMetrics();
    const QFontMetrics headingMetrics = m_grid->horizontalHeader()->fontMetrics();
    int width = 0;
    for (int c = 0; c < kColumns; ++c) {
        const QString widest = isFrequencyColumn(c) ? QStringLiteral("000.000000") : QStringLiteral("00");
        const int column = std::max(headingMetrics.horizontalAdvance(headings.at(c)), metrics.horizontalAdvance(widest))
                           + kTextMargin;
        m_grid->setColumnWidth(c, column);
        width += column;
    }
    const int rowHeight = m_grid->verticalHeader()->defaultSectionSize();
    const int frameWidth = 2 * m_grid->frameWidth();
    m_grid->setFixedSize(width + frameWidth, m_grid->horizontalHeader()->sizeHint().height() + kRows * rowHeight + frameWidth);

    // The editor (`txtRadio`) opens on the frequency of a preset: by a click, or by a digit,
    // which it then holds. It takes digits and the point; Escape puts the old text back into it
    // and leaves it open. Enter on the grid only moves.
    m_editor = new CellEditor(m_grid);
    m_editor->setObjectName(QStringLiteral("txtRadio"));
    m_editor->setEscapeKeepsOpen(true);
    m_controller = new GridEditController(m_grid, m_editor);
    for (int c = 1; c < kColumns; c += 2)
        m_controller->setColumnRule(c, {{keys::DigitOrPoint}, keys::Digit, nullptr});
    m_controller->setOpenRule([](GridCell cell) -> std::optional<GridCell> {
        if (presetAt(cell) == 0)
            return std::nullopt;
        return cell;
    });
    m_controller->setEnterPath(enterMove);
    m_controller->setCommitHandler(
        [this](GridCell cell, const QString &typed, bool byEnter) { commit(cell, typed, byEnter); });
    connect(m_controller, &GridEditController::pathEnded, this, [this] { focusNextChild(); });
    // The window opens on the first preset's frequency.
    m_grid->setCurrentCell(frequencyCell(1));
    m_grid->setFocus(Qt::OtherFocusReason);

    auto *channelRow = new QHBoxLayout;
    channelRow->addWidget(label);
    channelRow->addWidget(m_channel);
    channelRow->addStretch();
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(channelRow);
    frameLayout->addWidget(m_grid);

    m_ok = new QPushButton(UiText(text::Ok), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_cancel = new QPushButton(UiText(text::Cancel), this);
    m_cancel->setObjectName(QStringLiteral("Command2"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_channel, m_grid);
    setTabOrder(m_grid, m_ok);
    setTabOrder(m_ok, m_cancel);

    connect(m_ok, &QPushButton::clicked, this, &frmRadio::writeBack);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmRadio::commit(GridCell cell, const QString &typed, bool byEnter)
{
    const PresetCommit result = CommitPresetText(typed.toStdString());
    // The cell shows the corrected frequency while the message is up.
    m_model->setText(cell.row, cell.column, QString::fromStdString(result.text));
    if (result.outOfRange)
        Prompter::current().ask(this, kProductName, UiText(text::FrequencyOutOfRange), Icon::Warning, Buttons::Ok, Answer::Ok);
    if (byEnter)
        m_controller->advance(cell);
}

bool frmRadio::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the list goes to the first preset's frequency.
    if (watched == m_channel && event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent *>(event))) {
        m_grid->setCurrentCell(frequencyCell(1));
        m_grid->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmRadio::load(const Document &document)
{
    const RadioPresetTexts presets = LoadRadioPresets(document.image());
    for (int preset = 1; preset <= RadioPresets::kCount; ++preset) {
        const GridCell cell = frequencyCell(preset);
        m_model->setText(cell.row, cell.column,
                         QString::fromStdString(presets.frequencies[static_cast<std::size_t>(preset - 1)]));
    }
    m_channel->setCurrentIndex(presets.current);
}

void frmRadio::store(Document::EditGroup &group)
{
    RadioPresetTexts presets;
    presets.current = m_channel->currentIndex();
    for (int preset = 1; preset <= RadioPresets::kCount; ++preset) {
        const GridCell cell = frequencyCell(preset);
        presets.frequencies[static_cast<std::size_t>(preset - 1)] = m_model->text(cell.row, cell.column).toStdString();
    }
    StoreRadioPresets(group.image(), presets);
}

void frmRadio::commitPendingEdit()
{
    m_editor->commitIfOpen();
}

void frmRadio::writeBack()
{
    // OK by its accelerator leaves the focus in an open editor: commit it first.
    commitPendingEdit();
    {
        auto group = m_document.edit({text::RadioPresetsStep});
        store(group);
    }
    accept();
}

} // namespace quillon

#include "moc_frmradio.cpp"
