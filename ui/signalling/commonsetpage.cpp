#include "ui/signalling/commonsetpage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "model/settingslayout.h"
#include "model/signallinglayout.h"
#include "ui/common/entermove.h"
#include "ui/common/ruleedit.h"
#include "ui/signalling/signalformat.h"
#include "ui/signalling/spinbuttons.h"

namespace quillon {
namespace {

using layout::CommonSignalling::kAutoResetTimer;
using layout::CommonSignalling::kDigitDelay;
using layout::FunctionSettings::kDtmfSideTone;
constexpr int kOff = 1101;

} // namespace

CommonSetPage::CommonSetPage(MemoryImage &image, QWidget *parent)
    : SignallingPage(image, parent),
      m_delay(new RuleEdit(this)),
      m_autoReset(new RuleEdit(this)),
      m_delaySpin(new SpinButtons(this)),
      m_autoResetSpin(new SpinButtons(this)),
      m_sideTone(new QCheckBox(UiText(1047), this))
{
    m_delay->setObjectName(QStringLiteral("TxtOPSet0"));
    m_autoReset->setObjectName(QStringLiteral("TxtOPSet1"));
    m_delaySpin->setObjectName(QStringLiteral("UDOpSet0"));
    m_autoResetSpin->setObjectName(QStringLiteral("UDOpSet1"));
    m_sideTone->setObjectName(QStringLiteral("ChkOPSet"));
    m_sideTone->hide();

    auto *layout = new QGridLayout(this);
    const struct {
        int text;
        RuleEdit *box;
        SpinButtons *spin;
    } rows[] = {{1666, m_delay, m_delaySpin}, {1528, m_autoReset, m_autoResetSpin}};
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
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(r + 1, 1);
    setTabOrder(m_delay, m_autoReset);

    connect(m_delay, &RuleEdit::left, this, &CommonSetPage::validateDelay);
    connect(m_delay, &RuleEdit::stepped, this, [this](int d) { stepDelay(d, true); });
    connect(m_delaySpin, &SpinButtons::stepped, this, [this](int d) { stepDelay(d, false); });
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

int CommonSetPage::DigitDelayOfByte(int byte)
{
    const int steps = byte / 5;
    return steps > 18 ? 400 : 100 + 50 * steps;
}

int CommonSetPage::ValidDigitDelay(long long ms)
{
    if (ms > 1000)
        return 1000;
    if (ms >= 100)
        return static_cast<int>(ms - ms % 50);
    return 100;
}

QString CommonSetPage::AutoResetTextOfByte(int byte)
{
    if (byte == 0)
        return UiText(kOff);
    return QString::number(byte <= 15 ? byte : 10);
}

void CommonSetPage::LoadFromImage()
{
    m_delay->setBoxText(QString::number(DigitDelayOfByte(static_cast<int>(kDigitDelay.get(m_image)))));
    m_autoReset->setBoxText(AutoResetTextOfByte(static_cast<int>(kAutoResetTimer.get(m_image))));
    m_sideTone->setChecked(kDtmfSideTone.get(m_image));
}

void CommonSetPage::StoreToImage()
{
    const int delay = ValidDigitDelay(LeadingInteger(m_delay->text()));
    kDigitDelay.set(m_image, static_cast<unsigned>((delay - 100) / 50 * 5));
    kDtmfSideTone.set(m_image, m_sideTone->isChecked());
    kAutoResetTimer.set(m_image, static_cast<unsigned>(autoResetValue()));
}

void CommonSetPage::validateDelay()
{
    m_delay->setBoxText(QString::number(ValidDigitDelay(LeadingInteger(m_delay->text()))));
}

int CommonSetPage::autoResetValue() const
{
    const QString text = m_autoReset->text();
    if (text == UiText(kOff))
        return 0;
    return static_cast<int>(std::min(15LL, LeadingInteger(text)));
}

void CommonSetPage::validateAutoReset()
{
    const int value = autoResetValue();
    m_autoReset->setBoxText(value == 0 ? UiText(kOff) : QString::number(value));
}

void CommonSetPage::stepDelay(int direction, bool wrap)
{
    long long value = 0;
    if (wrap) {
        // Arrow keys: step what the box holds, wrapping at the ends, then validate.
        value = LeadingInteger(m_delay->text()) + 50 * direction;
        if (value < 100)
            value = 1000;
        else if (value > 1000)
            value = 100;
    } else {
        value = std::clamp(ValidDigitDelay(LeadingInteger(m_delay->text())) + 50 * direction, 100, 1000);
    }
    m_delay->setBoxText(QString::number(ValidDigitDelay(value)));
}

void CommonSetPage::stepAutoReset(int direction, bool wrap)
{
    int value = autoResetValue();
    if (wrap) {
        // An unvalidated number above 15 steps from what it is, so it wraps like any overflow.
        const QString text = m_autoReset->text();
        const long long typed = text == UiText(kOff) ? 0 : LeadingInteger(text);
        long long next = typed + direction;
        if (next < 0)
            next = 15;
        else if (next > 15)
            next = 0;
        value = static_cast<int>(next);
    } else {
        value = std::clamp(value + direction, 0, 15);
    }
    m_autoReset->setBoxText(value == 0 ? UiText(kOff) : QString::number(value));
}

} // namespace quillon
