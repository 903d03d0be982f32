/*
 * Builds the PTT ID controls and copies them to and from the image. The type list decides which
 * pair of code fields the BOT and EOT boxes stand for: chooseType swaps their key rules and
 * lengths and empties them. load and store then read or write only the fields of the current type.
 * DTMF codes go through ReadDtmfCode and WriteDtmfCode, while MSK BOT is one byte per decimal
 * digit and MSK EOT is padded single-byte text.
 */
#include "ui/signalling/pttidpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "model/paddedtext.h"
#include "model/settingslayout.h"
#include "model/signalcodes.h"
#include "model/signallinglayout.h"
#include "text/textids.h"
#include "ui/common/entermove.h"
#include "ui/common/ruleedit.h"
#include "ui/signalling/signalformat.h"

namespace quillon {
namespace {

using layout::FunctionSettings::kAni;
using layout::FunctionSettings::kPttIdType;
using namespace layout::PttId;

} // namespace

PttIdPage::PttIdPage(QWidget *parent)
    : QWidget(parent),
      m_type(new QComboBox(this)),
      m_ani(new QCheckBox(UiText(text::Ani), this)),
      m_bot(new RuleEdit(this)),
      m_eot(new RuleEdit(this))
{
    m_type->setObjectName(QStringLiteral("CboPttID"));
    m_ani->setObjectName(QStringLiteral("ChkPTTID"));
    m_bot->setObjectName(QStringLiteral("TxtPtt1"));
    m_eot->setObjectName(QStringLiteral("TxtPtt2"));
    FillList(m_type, layout::FunctionSettings::kPttIdTypeValue);
    m_bot->setFixedWidth(120);
    m_eot->setFixedWidth(120);

    auto *typeLabel = new QLabel(QStringLiteral("PTT ID ") + UiText(text::Type), this);
    typeLabel->setObjectName(QStringLiteral("LblPTTID1"));
    auto *botLabel = new QLabel(UiText(text::Bot), this);
    botLabel->setObjectName(QStringLiteral("LblPTTID2"));
    auto *eotLabel = new QLabel(UiText(text::Eot), this);
    eotLabel->setObjectName(QStringLiteral("LblPTTID3"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(typeLabel, 0, 0);
    layout->addWidget(m_type, 0, 1);
    layout->addWidget(m_ani, 1, 1);
    layout->addWidget(botLabel, 2, 0);
    layout->addWidget(m_bot, 2, 1);
    layout->addWidget(eotLabel, 3, 0);
    layout->addWidget(m_eot, 3, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(4, 1);
    setTabOrder(m_type, m_ani);
    setTabOrder(m_ani, m_bot);
    setTabOrder(m_bot, m_eot);

    // Enter steps through type, ANI, BOT and EOT; from EOT it goes to the button given to
    // setSaveButton, held in a QPointer, which becomes null if that button is deleted.
    OnEnter(m_type, [this] { PressTab(m_type); });
    OnEnter(m_ani, [this] { PressTab(m_ani); });
    OnEnter(m_bot, [this] { PressTab(m_bot); });
    OnEnter(m_eot, [this] { FocusControl(m_saveButton); });
    // activated fires on each user choice, even of the same type, so picking a type always empties
    // both code boxes; load calls chooseType itself.
    connect(m_type, &QComboBox::activated, this, &PttIdPage::chooseType);
    // Gives the boxes the MSK rules before the first load, matching index Msk = 0, the item a
    // freshly filled combo box shows.
    chooseType(Msk);
}

void PttIdPage::chooseType(int type)
{
    if (type == Dtmf) {
        m_bot->setRule({keys::DtmfSymbol, kDtmfLength});
        m_eot->setRule({keys::DtmfSymbol, kDtmfLength});
    } else {
        m_bot->setRule({keys::Digit, kMskBotLength});
        m_eot->setRule({keys::SingleByteUpper, kMskEotLength});
    }
    m_bot->setBoxText(QString());
    m_eot->setBoxText(QString());
}

void PttIdPage::load(const Document &document)
{
    const MemoryImage &image = document.image();
    m_ani->setChecked(kAni.get(image));
    // The stored bit maps straight to the list index: set gives Dtmf (1), clear gives Msk (0).
    const int type = kPttIdType.get(image) ? Dtmf : Msk;
    m_type->setCurrentIndex(type);
    // chooseType runs before the boxes are filled, because it empties them.
    chooseType(type);
    if (type == Dtmf) {
        m_bot->setBoxText(QString::fromStdString(ReadDtmfCode(image, kDtmfBot.address, kDtmfLength)).left(kDtmfLength));
        m_eot->setBoxText(QString::fromStdString(ReadDtmfCode(image, kDtmfEot.address, kDtmfLength)).left(kDtmfLength));
        return;
    }
    QString bot;
    // Each byte other than 0xFF is written in decimal and 0xFF positions are skipped, not treated
    // as an end: bytes 1, 2, 0xFF, 0xFF read as "12". A byte above 9 gives several digits, and
    // left(kMskBotLength) cuts the result.
    for (int i = 0; i < kMskBotLength; ++i) {
        const std::uint8_t byte = image.byte(kMskBot.address + i);
        if (byte != 0xFF)
            bot += QString::number(byte);
    }
    const QString eot = FromSingleByteCodes(ReadPaddedText(image, kMskEot));
    m_bot->setBoxText(bot.left(kMskBotLength));
    m_eot->setBoxText(eot.left(kMskEotLength));
}

void PttIdPage::store(Document::EditGroup &group)
{
    MemoryImage &image = group.image();
    kAni.set(image, m_ani->isChecked());
    const bool dtmf = m_type->currentIndex() == Dtmf;
    kPttIdType.set(image, dtmf);
    // Only the chosen type's fields are written; the other type's bytes keep their values.
    if (dtmf) {
        WriteDtmfCode(image, kDtmfBot.address, kDtmfLength, m_bot->text().toStdString());
        WriteDtmfCode(image, kDtmfEot.address, kDtmfLength, m_eot->text().toStdString());
        return;
    }
    // Characters without a stored form (not a digit, or no single-byte code) are left out.
    int position = 0;
    for (QChar c : m_bot->text()) {
        // Digits fill positions from the start as their values 0-9; digits beyond kMskBotLength
        // are ignored. "37" stores 3, 7, 0xFF, 0xFF.
        if (position < kMskBotLength && c.unicode() >= '0' && c.unicode() <= '9')
            image.setByte(kMskBot.address + position++, static_cast<std::uint8_t>(c.unicode() - '0'));
    }
    // Unused positions get 0xFF, the value load skips.
    for (; position < kMskBotLength; ++position)
        image.setByte(kMskBot.address + position, 0xFF);
    // No case folding happens here; EOT is stored as the box holds it.
    WritePaddedText(image, kMskEot, SingleByteCodes(m_eot->text()));
}

} // namespace quillon

#include "moc_pttidpage.cpp"
