/*
 * Shows the fast call list of ten codes in a one-column SignalGrid edited through a CellEditor,
 * plus three DTMF time boxes of which only the first digit time is visible. load and store move
 * grid row n+1 to and from the code at kCodes[n], and each time box to and from kTimes[i]; the
 * hidden boxes still take part, so their values are written back. commitPendingEdit lets the
 * owning window finish an open cell edit before store reads the grid.
 */
#include "ui/signalling/dtmfpage.h"

#include <QBoxLayout>
#include <QLabel>

#include "model/signalcodes.h"
#include "model/signallinglayout.h"
#include "text/textids.h"
#include "ui/common/celleditor.h"
#include "ui/common/entermove.h"
#include "ui/common/gridmodel.h"
#include "ui/common/ruleedit.h"
#include "ui/signalling/signalformat.h"
#include "ui/signalling/signalgrid.h"
#include "ui/signalling/spinbuttons.h"

namespace quillon {
namespace {

using layout::Dtmf::kCodes;
using layout::Dtmf::kFirstDigitTime;
using layout::Dtmf::kTimes;
using layout::Dtmf::kTimeValue;

} // namespace

DtmfPage::DtmfPage(QWidget *parent)
    : SignallingPage(parent),
      m_grid(new SignalGrid({UiText(text::Num), UiText(text::FastCallList)}, this)),
      m_editor(new CellEditor(m_grid))
{
    m_grid->setObjectName(QStringLiteral("GridDTMF"));
    m_editor->setObjectName(QStringLiteral("TxtDTMF"));

    auto *times = new QVBoxLayout;
    const int labels[3] = {text::DigitTime, text::InterDigitTime, text::FirstDigitTime};
    for (int i = 0; i < 3; ++i) {
        // Index i stands for digit, inter-digit and first digit time here, and also indexes kTimes
        // in load and store.
        m_times[i] = new RuleEdit(this);
        m_times[i]->setObjectName(QStringLiteral("TxtDT%1").arg(i));
        m_times[i]->setRule({keys::Digit, 3});
        m_times[i]->setArrowSteps(true);
        m_times[i]->setFixedWidth(60);
        m_spins[i] = new SpinButtons(this);
        m_spins[i]->setObjectName(QStringLiteral("UDDtmf%1").arg(i));
        m_labels[i] = new QLabel(UiText(labels[i]), this);
        m_labels[i]->setObjectName(QStringLiteral("LblDTMF%1").arg(i));
        auto *row = new QHBoxLayout;
        row->addWidget(m_times[i]);
        row->addWidget(m_spins[i]);
        row->addStretch(1);
        times->addWidget(m_labels[i]);
        times->addLayout(row);
        if (i != kFirstDigitTime) {
            // Digit time and inter-digit time are kept but never shown.
            m_times[i]->hide();
            m_spins[i]->hide();
            m_labels[i]->hide();
        }

        connect(m_times[i], &RuleEdit::left, this, [this, i] { validateTime(i); });
        connect(m_times[i], &RuleEdit::stepped, this, [this, i](int d) { stepTime(i, d, true); });
        connect(m_spins[i], &SpinButtons::stepped, this, [this, i](int d) { stepTime(i, d, false); });
        // Enter validates; from the visible first digit time it goes to Save, from a hidden box on
        // as Tab would.
        OnEnter(m_times[i], [this, i] {
            validateTime(i);
            if (i == kFirstDigitTime)
                focusSave();
            else
                PressTab(m_times[i]);
        });
    }
    times->addStretch(1);
    auto *list = new QVBoxLayout;
    list->addWidget(m_grid);
    list->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(list, 1);
    layout->addSpacing(12);
    layout->addLayout(times);
    // Tab goes from the list straight to the one visible time box.
    setTabOrder(m_grid, m_times[kFirstDigitTime]);

    wireCodeList(m_grid, m_editor, {keys::DtmfSymbol, kCodeLength}, keys::DtmfSymbol);
}

void DtmfPage::load(const Document &document)
{
    const MemoryImage &image = document.image();
    // An edit still open from before is dropped, so it cannot commit over the freshly loaded text.
    m_editor->discard();
    for (int i = 0; i < 3; ++i)
        m_times[i]->setBoxText(QString::number(layout::ReadValue(image, kTimes[i], kTimeValue).number));
    // Grid rows are 1-based: code n goes to row n+1, column 1.
    for (int n = 0; n < SignalGrid::kRows; ++n)
        m_grid->cells()->setText(
            n + 1, 1, QString::fromStdString(ReadDtmfCode(image, kCodes[n].address, kCodeLength)).left(kCodeLength));
}

void DtmfPage::store(Document::EditGroup &group)
{
    MemoryImage &image = group.image();
    for (int i = 0; i < 3; ++i)
        layout::WriteValue(image, kTimes[i], kTimeValue,
                           layout::ValueOf(layout::ValidNumber(kTimeValue, LeadingInteger(m_times[i]->text()))));
    for (int n = 0; n < SignalGrid::kRows; ++n)
        WriteDtmfCode(image, kCodes[n].address, kCodeLength, m_grid->cells()->text(n + 1, 1).toStdString());
}

void DtmfPage::commitPendingEdit()
{
    // Commits as a focus loss would, so the committed signal reports byEnter as false.
    m_editor->commitIfOpen();
}

void DtmfPage::validateTime(int box)
{
    m_times[box]->setBoxText(QString::number(layout::ValidNumber(kTimeValue, LeadingInteger(m_times[box]->text()))));
}

void DtmfPage::stepTime(int box, int direction, bool byArrow)
{
    // Arrow keys step what the box holds, the spin control the valid value; both wrap.
    const long long typed = LeadingInteger(m_times[box]->text());
    const long long from = byArrow ? typed : layout::ValidNumber(kTimeValue, typed);
    m_times[box]->setBoxText(QString::number(layout::SteppedNumber(kTimeValue, from, direction, true)));
}

} // namespace quillon

#include "moc_dtmfpage.cpp"
