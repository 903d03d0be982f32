/*
 * Edits the digit delay and the auto reset timer, each in a digit box with spin buttons, and
 * carries a hidden side tone check box through load and store unchanged. load fills the boxes from
 * the memory image, and store converts the box texts back through the layout's value types.
 * Leaving a box or pressing Enter in it rewrites the text as its valid value; arrow keys and spin
 * buttons step it. The auto reset box shows the zero text instead of 0.
 */
#include "ui/signalling/commonsetpage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "model/settingslayout.h"
#include "model/signallinglayout.h"
#include "text/textids.h"
#include "ui/common/entermove.h"
#include "ui/common/ruleedit.h"
#include "ui/signalling/signalformat.h"
#include "ui/signalling/spinbuttons.h"

namespace quillon {
namespace {

using layout::CommonSignalling::kAutoResetTimer;
using layout::CommonSignalling::kAutoResetValue;
using layout::CommonSignalling::kDigitDelay;
using layout::CommonSignalling::kDigitDelayValue;
using layout::FunctionSettings::kDtmfSideTone;

// The auto reset box shows "Off" for 0, else the seconds.
QString offText()
{
    return UiText(kAutoResetValue.zeroTextId);
}

QString autoResetText(int seconds)
{
    // Example: 0 shows the off text and 30 shows "30"; autoResetValue reads both back as numbers.
    return seconds == 0 ? offText() : QString::number(seconds);
}

} // namespace

CommonSetPage::CommonSetPage(QWidget *parent)
    : SignallingPage(parent),
      m_delay(new RuleEdit(this)),
      m_autoReset(new RuleEdit(this)),
      m_delaySpin(new SpinButtons(this)),
      m_autoResetSpin(new SpinButtons(this)),
      m_sideTone(new QCheckBox(UiText(text::SideTone), this))
{
    m_delay->setObjectName(QStringLiteral("TxtOPSet0"));
    m_autoReset->setObjectName(QStringLiteral("TxtOPSet1"));
    m_delaySpin->setObjectName(QStringLiteral("UDOpSet0"));
    m_autoResetSpin->setObjectName(QStringLiteral("UDOpSet1"));
    m_sideTone->setObjectName(QStringLiteral("ChkOPSet"));
    // Hidden, yet loaded and stored, so the image's bit is written back as it was read.
    m_sideTone->hide();

    auto *layout = new QGridLayout(this);
    const struct {
        int text;
        RuleEdit *box;
        SpinButtons *spin;
    } rows[] = {{text::DigitDelay, m_delay, m_delaySpin}, {text::AutoResetTimer, m_autoReset, m_autoResetSpin}};
    int r = 0;
    for (const auto &row : rows) {
        row.box->setRule({keys::Digit, 4});
        row.box->setArrowSteps(true);
        row.box->setFixedWidth(80);
        layout->addWidget(new QLabel(UiText(row.text), this), r, 0);
        layout->addWidget(row.box, r, 1);
        layout->addWidget(row.spin, r, 2);
        ++r;
    }
    layout->addWidget(m_sideTone, r, 0, 1, 3);
    // The empty fourth column and the row below the check box take the spare space, keeping the
    // controls packed at the top left.
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(r + 1, 1);
    setTabOrder(m_delay, m_autoReset);

    connect(m_delay, &RuleEdit::left, this, &CommonSetPage::validateDelay);
    connect(m_delay, &RuleEdit::stepped, this, [this](int d) { stepDelay(d, true); });
    connect(m_delaySpin, &SpinButtons::stepped, this, [this](int d) { stepDelay(d, false); });
    // Enter validates and moves on to the auto reset box as Tab would; Enter there validates and
    // ends at Save.
    OnEnter(m_delay, [this] {
        validateDelay();
        PressTab(m_delay);
    });

    connect(m_autoReset, &RuleEdit::left, this, &CommonSetPage::validateAutoReset);
    connect(m_autoReset, &RuleEdit::stepped, this, [this](int d) { stepAutoReset(d, true); });
    connect(m_autoResetSpin, &SpinButtons::stepped, this, [this](int d) { stepAutoReset(d, false); });
    OnEnter(m_autoReset, [this] {
        validateAutoReset();
        focusSave();
    });
}

void CommonSetPage::load(const Document &document)
{
    const MemoryImage &image = document.image();
    m_delay->setBoxText(QString::number(layout::ReadValue(image, kDigitDelay, kDigitDelayValue).number));
    m_autoReset->setBoxText(autoResetText(static_cast<int>(layout::ReadValue(image, kAutoResetTimer, kAutoResetValue).number)));
    m_sideTone->setChecked(kDtmfSideTone.get(image));
}

void CommonSetPage::store(Document::EditGroup &group)
{
    MemoryImage &image = group.image();
    // Validated again here, so a value typed but never left is still written as its valid value.
    const long long delay = layout::ValidNumber(kDigitDelayValue, LeadingInteger(m_delay->text()));
    layout::WriteValue(image, kDigitDelay, kDigitDelayValue, layout::ValueOf(delay));
    kDtmfSideTone.set(image, m_sideTone->isChecked());
    layout::WriteValue(image, kAutoResetTimer, kAutoResetValue, layout::ValueOf(autoResetValue()));
}

void CommonSetPage::validateDelay()
{
    m_delay->setBoxText(QString::number(layout::ValidNumber(kDigitDelayValue, LeadingInteger(m_delay->text()))));
}

int CommonSetPage::autoResetValue() const
{
    const QString text = m_autoReset->text();
    // The off text counts as 0; any other text gives its leading integer, capped at the highest
    // value of the range.
    if (text == offText())
        return 0;
    return static_cast<int>(std::min<long long>(layout::RangeOf(kAutoResetValue).highest, LeadingInteger(text)));
}

void CommonSetPage::validateAutoReset()
{
    m_autoReset->setBoxText(autoResetText(autoResetValue()));
}

void CommonSetPage::stepDelay(int direction, bool wrap)
{
    // Arrow keys step what the box holds, wrapping at the ends; the spin control the valid value.
    const long long typed = LeadingInteger(m_delay->text());
    // wrap is true for the arrow keys: they step the raw typed number and wrap, while the spin
    // buttons first make it valid and do not wrap.
    const long long from = wrap ? typed : layout::ValidNumber(kDigitDelayValue, typed);
    m_delay->setBoxText(QString::number(layout::SteppedNumber(kDigitDelayValue, from, direction, wrap)));
}

void CommonSetPage::stepAutoReset(int direction, bool wrap)
{
    // An unvalidated number above the range steps from what it is, so it wraps like any overflow.
    const QString text = m_autoReset->text();
    // Spin buttons step the capped value; arrow keys step the raw number, with the off text taken
    // as 0.
    const long long from = !wrap ? autoResetValue() : text == offText() ? 0 : LeadingInteger(text);
    m_autoReset->setBoxText(
        autoResetText(static_cast<int>(layout::SteppedNumber(kAutoResetValue, from, direction, wrap))));
}

} // namespace quillon

#include "moc_commonsetpage.cpp"
