/*
 * Edits the 5-tone settings: three lists backed by layout fields, the radio's ID in a digit box,
 * and a read-only grid of the sixteen digit frequencies for the chosen standard. The lists go
 * through FillList, LoadList and StoreList with the parallel kListFields and kListValues arrays,
 * while the ID is converted byte by byte here. Changing the standard list redraws the frequency
 * grid through showStandard, which reads FiveToneFrequency.
 */
#include "ui/signalling/fivetonepage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "model/signalcodes.h"
#include "text/textids.h"
#include "ui/common/entermove.h"
#include "ui/common/ruleedit.h"
#include "ui/signalling/signalformat.h"
#include "ui/signalling/spinbuttons.h"

namespace quillon {
namespace {

namespace ft = layout::FiveTone;

// Indexes into m_lists, kListFields and kListValues; all three arrays must keep this order.
constexpr int kStandard = 0;
constexpr int kRespondWait = 1;
constexpr int kFixDigit = 2;

// The three lists: standard, respond waiting time, fix digit.
constexpr layout::Field kListFields[3] = {ft::kStandard, ft::kRespondWait, ft::kFixDigit};
const layout::ValueType kListValues[3] = {ft::kStandardValue, ft::kRespondWaitValue, ft::kFixDigitValue};

} // namespace

FiveTonePage::FiveTonePage(QWidget *parent)
    : SignallingPage(parent), m_iid(new RuleEdit(this))
{
    m_iid->setObjectName(QStringLiteral("Txt5Tone"));
    m_iid->setRule({keys::FiveToneDigit, kIidLength});

    for (int i = 0; i < 3; ++i) {
        m_lists[i] = new QComboBox(this);
        m_lists[i]->setObjectName(QStringLiteral("Cbo5Tone%1").arg(i));
        FillList(m_lists[i], kListValues[i]);
        QComboBox *list = m_lists[i];
        OnEnter(list, [list] { PressTab(list); });
    }

    auto *layout = new QGridLayout(this);
    // Display order differs from list order: the ID box sits second, and the tab order set below
    // follows these rows.
    const struct {
        int caption; // string id, or 0 for the fixed "ID"
        QWidget *control;
    } rows[] = {{text::Standard, m_lists[kStandard]},
                {0, m_iid},
                {text::RespondWaitTime, m_lists[kRespondWait]},
                {text::FixDigit, m_lists[kFixDigit]}};
    int r = 0;
    for (const auto &row : rows) {
        layout->addWidget(new QLabel(row.caption ? UiText(row.caption) : QStringLiteral("ID"), this), r, 0);
        layout->addWidget(row.control, r, 1);
        ++r;
    }
    setTabOrder(m_lists[kStandard], m_iid);
    setTabOrder(m_iid, m_lists[kRespondWait]);
    setTabOrder(m_lists[kRespondWait], m_lists[kFixDigit]);

    auto *frame = new QGroupBox(QStringLiteral("5-Tone Standard"), this);
    frame->setObjectName(QStringLiteral("fraTone"));
    auto *grid = new QGridLayout(frame);
    QPalette readOnly = palette();
    // Disabled boxes get the window color as background, so the frequencies read as plain values.
    readOnly.setColor(QPalette::Disabled, QPalette::Base, palette().color(QPalette::Window));
    for (int d = 0; d < 16; ++d) {
        auto *label = new QLabel(QString::number(d, 16).toUpper(), frame);
        label->setObjectName(QStringLiteral("lblTone%1").arg(d));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_tones[d] = new QLineEdit(frame);
        m_tones[d]->setObjectName(QStringLiteral("txtTone%1").arg(d));
        m_tones[d]->setEnabled(false);
        m_tones[d]->setPalette(readOnly);
        m_tones[d]->setFixedWidth(64);
        m_tones[d]->setAlignment(Qt::AlignRight);
        auto *spin = new SpinButtons(frame);
        spin->setObjectName(QStringLiteral("updTone%1").arg(d));
        spin->setEnabled(false);
        auto *cell = new QHBoxLayout;
        cell->setSpacing(2);
        cell->addWidget(label);
        cell->addWidget(m_tones[d]);
        cell->addWidget(spin);
        // Column-major, four per column: digit 6 goes to row 2, column 1.
        grid->addLayout(cell, d % 4, d / 4);
    }
    layout->addWidget(frame, r, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(r + 1, 1);

    connect(m_lists[kStandard], &QComboBox::currentIndexChanged, this, &FiveTonePage::showStandard);
    connect(m_iid, &RuleEdit::left, this, &FiveTonePage::validateIid);
    OnEnter(m_iid, [this] {
        validateIid();
        focusSave();
    });
    // Fills the frequency grid with the first standard before any load.
    showStandard(0);
}

void FiveTonePage::load(const Document &document)
{
    const MemoryImage &image = document.image();
    for (int i = 0; i < 3; ++i)
        LoadList(m_lists[i], image, kListFields[i], kListValues[i]);
    // Called directly because currentIndexChanged is not emitted when the loaded index equals the
    // current one.
    showStandard(m_lists[kStandard]->currentIndex());

    QString iid;
    for (int i = 0; i < kIidLength; ++i) {
        const int byte = image.byte(ft::kIid.address + i);
        // Bytes above the highest ID digit are left out, so the box may come back shorter than
        // kIidLength.
        if (byte <= ft::kHighestIidDigit)
            iid += QString::number(byte, 16).toUpper();
    }
    m_iid->setBoxText(iid);
}

void FiveTonePage::store(Document::EditGroup &group)
{
    MemoryImage &image = group.image();
    for (int i = 0; i < 3; ++i)
        StoreList(m_lists[i], image, kListFields[i], kListValues[i]);

    // The whole field is filled first, so positions after the typed digits keep the filler byte.
    image.fill(ft::kIid.address, ft::kIid.size, ft::kIidFiller);
    int position = 0;
    for (QChar c : m_iid->text()) {
        bool ok = false;
        // Each character is read as one hexadecimal digit; non-hex characters and digits above
        // kHighestIidDigit use no position.
        const uint digit = QString(c).toUInt(&ok, 16);
        if (!ok || digit > ft::kHighestIidDigit)
            continue; // no stored form
        if (position == kIidLength)
            break;
        image.setByte(ft::kIid.address + position++, static_cast<std::uint8_t>(digit));
    }
}

void FiveTonePage::showStandard(int standard)
{
    for (int d = 0; d < 16; ++d)
        m_tones[d]->setText(TenthsText(FiveToneFrequency(standard, d)));
}

void FiveTonePage::validateIid()
{
    QString text = m_iid->text();
    // An empty box becomes 12345 and a short one is padded with A up to kIidLength; a longer one
    // is left for store to cut off.
    if (text.isEmpty())
        text = QStringLiteral("12345");
    while (text.size() < kIidLength)
        text += QLatin1Char('A');
    m_iid->setBoxText(text);
}

} // namespace quillon

#include "moc_fivetonepage.cpp"
