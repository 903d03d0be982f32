/*
 * Edits the two-tone signalling settings: three tone boxes, three lists and a call-list grid whose
 * rows each hold two tones and a gap time. load reads the image into these controls, filling in
 * defaults and clamping out-of-range tones, and store writes them back. While editing, the open
 * rule, gridKey and commitCell enforce the grid's rules: a row's tones are entered before its gap,
 * tones stay within their limits, and emptying a tone clears what follows it. All grid rules run
 * through commitCell, whether the cell editor commits or Enter is pressed on a closed cell.
 */
#include "ui/signalling/twotonepage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

#include "model/signallinglayout.h"
#include "text/textids.h"
#include "ui/common/celleditor.h"
#include "ui/common/entermove.h"
#include "ui/common/grideditcontroller.h"
#include "ui/common/gridmodel.h"
#include "ui/common/ruleedit.h"
#include "ui/signalling/signalformat.h"
#include "ui/signalling/signalgrid.h"

namespace quillon {
namespace {

namespace tt = layout::TwoTone;

// Tone limits in tenths of a hertz: 288.5 Hz and 3000 Hz.
constexpr long long kLowestTone = tt::kToneValue.minimum;
constexpr long long kHighestTone = tt::kToneValue.maximum;
// Serves both as the cap on a typed gap and as the value stored for an empty gap.
constexpr int kHighestGap = tt::kGapValue.high;
// Only the first two defaults reach the grid, as row 1's tones; all three fill empty tone boxes on
// load.
const QString kDefaultTones[3] = {QStringLiteral("321.7"), QStringLiteral("928.1"), QStringLiteral("600.9")};
const QString kLowestToneText = QStringLiteral("288.5");
const QString kHighestToneText = QStringLiteral("3000");
const QString kDefaultGap = QStringLiteral("100");

// Grid columns and what their editor holds.
constexpr int kFirstTone = 1;
constexpr int kSecondTone = 2;
constexpr int kGap = 3;
// Six characters fit the longest tone with a decimal, such as "3000.0".
constexpr int kToneChars = 6;
constexpr int kGapChars = 3;

// A tone's text in a box or cell as stored: tenths of a hertz, empty for none.
void writeTone(MemoryImage &image, layout::Field field, const QString &text)
{
    // Text is scaled to tenths, so "321.7" becomes 3217; an empty text sets the no-tone flag
    // instead.
    layout::WriteValue(image, field, tt::kToneValue, {LeadingNumber(text).scaled(1), text.isEmpty(), false});
}

// "A Tone[Hz]" beside the tone boxes; the call list's headers have no space: "ATone[Hz]".
QString toneLabel(const QString &letter)
{
    return letter + QLatin1Char(' ') + UiText(text::Tone) + QStringLiteral("[Hz]");
}

QString toneHeader(const QString &letter)
{
    return letter + UiText(text::Tone) + QStringLiteral("[Hz]");
}

} // namespace

TwoTonePage::TwoTonePage(QWidget *parent)
    : SignallingPage(parent),
      m_grid(new SignalGrid({UiText(text::Num), toneHeader(QStringLiteral("A")), toneHeader(QStringLiteral("B")),
                             UiText(text::GapTime)},
                            this)),
      m_editor(new CellEditor(m_grid))
{
    // These object names are what the tests use to find each control.
    m_grid->setObjectName(QStringLiteral("Grid2Tone"));
    m_editor->setObjectName(QStringLiteral("Txt2T"));

    auto *layout = new QGridLayout(this);
    const QString letters[3] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(toneLabel(letters[i]), this);
        label->setObjectName(QStringLiteral("Lbl2T%1").arg(i));
        m_tones[i] = new RuleEdit(this);
        m_tones[i]->setObjectName(QStringLiteral("Txt2Tone%1").arg(i));
        m_tones[i]->setRule({keys::DigitOrPoint, 6});
        m_tones[i]->setFixedWidth(80);
        layout->addWidget(label, i, 0);
        layout->addWidget(m_tones[i], i, 1);

        // Only the upper limit is enforced while typing, because a partial entry such as "3" is
        // not yet a final value; the lower limit waits for validateTone.
        connect(m_tones[i], &QLineEdit::textEdited, this, [this, i](const QString &text) {
            if (LeadingNumber(text).compare(kHighestTone, 1) > 0)
                m_tones[i]->setBoxText(kHighestToneText);
        });
        connect(m_tones[i], &RuleEdit::left, this, [this, i] { validateTone(i); });
        // On Enter the box is validated before Tab moves the focus along the tab order set below.
        OnEnter(m_tones[i], [this, i] {
            validateTone(i);
            PressTab(m_tones[i]);
        });
    }

    const int captions[3] = {text::DecoderCallFormat, text::GroupCall, text::AlertToneTranspond};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(UiText(captions[i]), this);
        label->setObjectName(QStringLiteral("Lbl2T%1").arg(i + 3));
        m_lists[i] = new QComboBox(this);
        m_lists[i]->setObjectName(QStringLiteral("Cbo2Tone%1").arg(i));
        FillList(m_lists[i], tt::kListValues[i]);
        layout->addWidget(label, i, 3);
        layout->addWidget(m_lists[i], i, 4);
        // The hidden list is still loaded and stored, so its byte keeps its value.
        if (i == 2) {
            // Alert tone / transpond is kept but never shown.
            label->hide();
            m_lists[i]->hide();
        }
    }
    OnEnter(m_lists[0], [this] { PressTab(m_lists[0]); });
    // Enter on the group call list skips the grid and goes to saving.
    OnEnter(m_lists[1], [this] { focusSave(); });

    layout->addWidget(m_grid, 3, 0, 1, 5);
    layout->setColumnMinimumWidth(2, 24);
    layout->setColumnStretch(5, 1);
    layout->setRowStretch(4, 1);
    setTabOrder(m_tones[0], m_tones[1]);
    setTabOrder(m_tones[1], m_tones[2]);
    setTabOrder(m_tones[2], m_lists[0]);
    setTabOrder(m_lists[0], m_lists[1]);
    setTabOrder(m_lists[1], m_grid);

    // Digits open the editor on every column; the tones take a point as well, 6 characters, the
    // gap 3 digits. A gap or a second tone is never entered before the tones it follows.
    auto *controller = new GridEditController(m_grid, m_editor);
    controller->setColumnRule(kFirstTone, {{keys::DigitOrPoint, kToneChars}, keys::Digit, nullptr});
    controller->setColumnRule(kSecondTone, {{keys::DigitOrPoint, kToneChars}, keys::Digit, nullptr});
    controller->setColumnRule(kGap, {{keys::Digit, kGapChars}, keys::Digit, nullptr});
    // The editor is redirected to the earliest empty tone. For example, typing in the gap column
    // of a row that has only its first tone opens the editor on the second tone.
    controller->setOpenRule([this](GridCell cell) -> std::optional<GridCell> {
        if (m_grid->cells()->text(cell.row, kFirstTone).isEmpty())
            cell.column = kFirstTone;
        else if (m_grid->cells()->text(cell.row, kSecondTone).isEmpty() && cell.column == kGap)
            cell.column = kSecondTone;
        return cell;
    });
    controller->setCommitHandler(
        [this](GridCell cell, const QString &text, bool byEnter) { commitCell(cell.row, cell.column, text, byEnter); });
    // A true return from gridKey consumes the key before the grid sees it.
    m_grid->installKeyHandler([this](QKeyEvent *event) { return gridKey(event); });
}

QString TwoTonePage::ReadTone(const MemoryImage &image, int address)
{
    // Tones are two-byte fields; an empty value gives an empty text rather than a number.
    const layout::Value tone = layout::ReadValue(image, layout::Bytes(address, 2), tt::kToneValue);
    return tone.empty ? QString() : QString::fromStdString(layout::NumberText(tt::kToneValue, tone.number));
}

void TwoTonePage::load(const Document &document)
{
    const MemoryImage &image = document.image();
    // Drops any open edit, so its text cannot later be committed over the freshly loaded values.
    m_editor->discard();
    for (int i = 0; i < 3; ++i) {
        const QString stored = ReadTone(image, tt::kTones[i].address);
        // A box whose tone is unset shows that box's default rather than staying empty.
        m_tones[i]->setBoxText(stored.isEmpty() ? kDefaultTones[i] : stored);
        LoadList(m_lists[i], image, tt::kLists[i], tt::kListValues[i]);
    }
    for (int n = 0; n < SignalGrid::kRows; ++n) {
        const int row = n + 1;
        QString tones[2] = {ReadTone(image, tt::kFirstTone[n].address), ReadTone(image, tt::kSecondTone[n].address)};
        // The gap is always shown as a number here and is cleared below only for rows missing a
        // tone.
        QString gap = QString::number(layout::ReadValue(image, tt::kGap[n], tt::kGapValue).number);
        for (int t = 0; t < 2; ++t) {
            // Row 1 always shows two tones. In later rows, either tone being empty blanks the gap,
            // and stored tones outside 288.5 to 3000 Hz are shown clamped to the nearer limit.
            if (row == 1) {
                if (tones[t].isEmpty())
                    tones[t] = kDefaultTones[t];
            } else if (tones[t].isEmpty()) {
                gap.clear();
            } else if (LeadingNumber(tones[t]).compare(kLowestTone, 1) < 0) {
                tones[t] = kLowestToneText;
            } else if (LeadingNumber(tones[t]).compare(kHighestTone, 1) > 0) {
                tones[t] = kHighestToneText;
            }
        }
        m_grid->cells()->setText(row, kFirstTone, tones[0]);
        m_grid->cells()->setText(row, kSecondTone, tones[1]);
        m_grid->cells()->setText(row, kGap, gap);
    }
}

void TwoTonePage::store(Document::EditGroup &group)
{
    MemoryImage &image = group.image();
    for (int i = 0; i < 3; ++i) {
        // An empty box is stored as 0 Hz.
        writeTone(image, tt::kTones[i], m_tones[i]->text().isEmpty() ? QStringLiteral("0") : m_tones[i]->text());
        StoreList(m_lists[i], image, tt::kLists[i], tt::kListValues[i]);
    }
    for (int n = 0; n < SignalGrid::kRows; ++n) {
        const layout::Field tones[2] = {tt::kFirstTone[n], tt::kSecondTone[n]};
        for (int t = 0; t < 2; ++t)
            writeTone(image, tones[t], m_grid->cells()->text(n + 1, kFirstTone + t));
        const QString gap = m_grid->cells()->text(n + 1, kGap);
        // An empty gap is stored as kHighestGap; otherwise the leading digits are stored as a
        // whole number.
        const long long value = gap.isEmpty() ? kHighestGap : LeadingNumber(gap).scaled(0);
        layout::WriteValue(image, tt::kGap[n], tt::kGapValue, layout::ValueOf(value));
    }
}

void TwoTonePage::commitPendingEdit()
{
    // A commit here goes through the commit handler into commitCell with the usual rules.
    m_editor->commitIfOpen();
}

void TwoTonePage::validateTone(int box)
{
    const QString text = m_tones[box]->text();
    if (text.isEmpty())
        return;
    // The upper limit was already enforced while typing; text below 288.5 becomes the lowest tone,
    // and anything else is reformatted to one decimal.
    m_tones[box]->setBoxText(LeadingNumber(text).compare(kLowestTone, 1) >= 0 ? OneDecimal(text) : kLowestToneText);
}

bool TwoTonePage::gridKey(QKeyEvent *event)
{
    const GridCell current = m_grid->currentCell();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Runs the commit rules on the cell's text as if the editor had committed it.
        commitCell(current.row, current.column, m_grid->cells()->text(current.row, current.column), true);
        return true;
    case Qt::Key_Backspace:
        // Empties the cell at once, without the checks of a commit.
        m_grid->cells()->setText(current.row, current.column, QString());
        return true;
    default:
        break;
    }
    // Digits go on to open the editor; other characters do nothing.
    const QString typed = event->text();
    // Returning true swallows printable non-digits. Digits return false so the edit controller can
    // open the editor with them; keys::Digit is taken to give a null character for a rejected key.
    return typed.size() == 1 && typed.at(0).isPrint() && keys::Digit(typed.at(0)).isNull();
}

void TwoTonePage::commitCell(int row, int column, QString text, bool byEnter)
{
    GridModel *cells = m_grid->cells();
    // True when column c of the row being committed is not empty.
    auto filled = [cells, row](int c) { return !cells->text(row, c).isEmpty(); };
    if (column == kFirstTone || column == kSecondTone) {
        if (!text.isEmpty()) {
            // The limits are whole tenths, so clamping after rounding is the same as before.
            text = TenthsText(std::clamp(LeadingNumber(text).scaled(1), kLowestTone, kHighestTone));
        } else if (row == 1) {
            // Column 1 maps to default index 0 and column 2 to index 1, so row 1 never loses a
            // tone.
            text = kDefaultTones[column - 1];
        } else {
            // Emptying the first tone also empties the second tone and the gap; emptying the
            // second tone empties only the gap.
            if (column == kFirstTone)
                cells->setText(row, kSecondTone, QString());
            cells->setText(row, kGap, QString());
        }
        cells->setText(row, column, text);
        // When both tones are present and the gap is empty, the gap gets the default of 100.
        if (!filled(kGap) && filled(kFirstTone) && filled(kSecondTone))
            cells->setText(row, kGap, kDefaultGap);
    } else if (column == kGap) {
        if (!text.isEmpty()) {
            // Only the leading digits count, and values above kHighestGap are capped to it.
            const long long value = LeadingInteger(text);
            text = value > kHighestGap ? QString::number(kHighestGap) : QString::number(value);
        } else if (filled(kFirstTone) && filled(kSecondTone)) {
            text = kDefaultGap;
        }
        cells->setText(row, kGap, text);
    } else {
        // The number column is never edited, so a commit there changes nothing and the focus stays
        // put.
        return;
    }

    // After a tone the focus moves right; after a gap it moves to the next row's first tone. A gap
    // committed with Enter on the last row sends the focus back to the first tone box.
    if (column != kGap)
        m_grid->setCurrentCell(row, column + 1);
    else if (row < SignalGrid::kRows)
        m_grid->setCurrentCell(row + 1, kFirstTone);
    else if (byEnter)
        FocusControl(m_tones[0]);
}

} // namespace quillon

#include "moc_twotonepage.cpp"
