#include "ui/signalling/functionsettingpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "model/paddedtext.h"
#include "model/settingslayout.h"
#include "ui/common/entermove.h"
#include "ui/common/ruleedit.h"
#include "ui/signalling/pttidpage.h"
#include "ui/signalling/signalformat.h"

namespace quillon {
namespace {

namespace fs = layout::FunctionSettings;

constexpr int kOff = 1101;
constexpr int kOn = 1100;

} // namespace

FunctionSettingPage::FunctionSettingPage(MemoryImage &image, PttIdPage *pttId, QWidget *parent)
    : SignallingPage(image, parent), m_pttId(pttId)
{
    const QString off = UiText(kOff);
    const QString on = UiText(kOn);
    QStringList squelch, timeOut, voxLevel, voxDelay;
    for (int n = 0; n <= 9; ++n)
        squelch << QString::number(n);
    timeOut << off;
    for (int n = 1; n <= 9; ++n)
        timeOut << QString::number(n * 30) + UiText(1699);
    for (int n = 1; n <= 8; ++n)
        voxLevel << QString::number(n);
    for (int n = 1; n <= 4; ++n)
        voxDelay << QString::number(n) + UiText(1451);

    m_squelch = addList("cboSqLevel", squelch);
    m_timeOut = addList("cboTot", timeOut);
    m_scanMode = addList("cboScanModes", {UiText(1447), UiText(1226), UiText(1456)});
    m_chord = addList("CboChord", {off, on});
    m_batterySave = addList("cboBattSave", {off, on});
    m_beep = addList("cboBeepTone", {off, on});
    m_roger = addList("cboRogerTone", {off, on});
    m_lamp = addList("cboLamp", {off, on, UiText(1105)});
    m_channelDisplay = addList("cboChDis", {UiText(1206), UiText(1247)});
    m_voxLevel = addList("cboVoxLevel", voxLevel);
    m_voxDelay = addList("cboVoxDelay", voxDelay);
    m_messageMode = addList("cboMsgMode", {off, UiText(1454), UiText(1455)});
    m_message = new RuleEdit(this);
    m_message->setObjectName(QStringLiteral("txtPoweronmsg"));
    m_message->setRule({keys::PowerOnChar, kMessageLength});
    QPalette messagePalette = m_message->palette();
    messagePalette.setColor(QPalette::Disabled, QPalette::Base, messagePalette.color(QPalette::Button));
    m_message->setPalette(messagePalette);
    m_cancelCodeSquelch = addCheck("chkOp", 1472);
    m_inhibitReceiver = addCheck("chkRecStop", 1437);
    m_relay = addCheck("ChkRelay", 1701);
    m_totPenalty = addCheck("ChkTOTPenalty", 1726);
    m_manual = addCheck("ChkManual", 1647);
    m_voxInhibit = addCheck("chkVoxInt", 1433);
    m_voxInhibit->hide(); // not connected to the image

    // Left: the lists of the radio's behaviour.
    auto *lists = new QFormLayout;
    const struct {
        int caption;
        QComboBox *list;
    } rows[] = {{1408, m_squelch}, {1404, m_timeOut},    {1430, m_scanMode}, {1473, m_chord},
                {1415, m_batterySave}, {1414, m_beep},   {1434, m_roger},    {1435, m_lamp},
                {1440, m_channelDisplay}};
    for (const auto &row : rows) {
        lists->addRow(UiText(row.caption), row.list);
        m_captions.emplace_back(row.caption, row.list);
    }

    // Right: the VOX and power-on frames, then the check boxes.
    auto *vox = new QGroupBox(UiText(1253), this);
    auto *voxLayout = new QFormLayout(vox);
    voxLayout->addRow(UiText(1431), m_voxLevel);
    voxLayout->addRow(UiText(1432), m_voxDelay);
    voxLayout->addRow(m_voxInhibit);
    auto *powerOn = new QGroupBox(UiText(1443), this);
    auto *powerOnLayout = new QFormLayout(powerOn);
    powerOnLayout->addRow(UiText(1436), m_messageMode);
    powerOnLayout->addRow(UiText(1439), m_message);
    auto *right = new QVBoxLayout;
    right->addWidget(vox);
    right->addWidget(powerOn);
    for (QCheckBox *check : {m_cancelCodeSquelch, m_inhibitReceiver, m_relay, m_totPenalty, m_manual})
        right->addWidget(check);
    right->addStretch(1);
    m_captions.insert(m_captions.end(), {{1431, m_voxLevel}, {1432, m_voxDelay}, {1436, m_messageMode},
                                         {1439, m_message}, {1472, m_cancelCodeSquelch}, {1437, m_inhibitReceiver},
                                         {1701, m_relay}, {1726, m_totPenalty}, {1647, m_manual}});

    auto *layout = new QGridLayout(this);
    layout->addLayout(lists, 0, 0);
    layout->addLayout(right, 0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    // Tab order and Enter follow the radio's menu order.
    const QList<QWidget *> chain = {m_squelch, m_timeOut, m_scanMode, m_chord, m_batterySave, m_beep,
                                    m_roger, m_lamp, m_channelDisplay, m_voxLevel, m_voxDelay, m_messageMode};
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QWidget *next = chain[i + 1];
        OnEnter(chain[i], [next] { FocusControl(next); });
    }
    const QList<QWidget *> order = chain + QList<QWidget *>{m_message, m_cancelCodeSquelch, m_inhibitReceiver,
                                                             m_relay, m_totPenalty, m_manual};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget *tabLike : QList<QWidget *>{m_messageMode, m_relay, m_totPenalty})
        OnEnter(tabLike, [tabLike] { PressTab(tabLike); });
    OnEnter(m_message, [this] { FocusControl(m_cancelCodeSquelch); });
    OnEnter(m_cancelCodeSquelch, [this] { FocusControl(m_inhibitReceiver); });
    OnEnter(m_inhibitReceiver, [this] { FocusControl(m_relay); });
    OnEnter(m_manual, [this] { focusSave(); });

    connect(m_messageMode, &QComboBox::activated, this, &FunctionSettingPage::showMessageMode);
}

QComboBox *FunctionSettingPage::addList(const char *name, const QStringList &items)
{
    auto *list = new QComboBox(this);
    list->setObjectName(QLatin1String(name));
    FillList(list, items);
    return list;
}

QCheckBox *FunctionSettingPage::addCheck(const char *name, int text)
{
    auto *check = new QCheckBox(UiText(text), this);
    check->setObjectName(QLatin1String(name));
    return check;
}

void FunctionSettingPage::LoadFromImage()
{
    const MemoryImage &image = m_image;
    m_squelch->setCurrentIndex(ListIndex(fs::kSquelch.get(image), 10, 5));
    m_timeOut->setCurrentIndex(ListIndex(fs::kTimeOut.get(image), 10, 0));
    m_scanMode->setCurrentIndex(ListIndex(fs::kScanMode.get(image), 3, 0));
    m_relay->setChecked(fs::kRelayTransfer.get(image));

    m_batterySave->setCurrentIndex(static_cast<int>(fs::kBatterySave.get(image)));
    m_beep->setCurrentIndex(static_cast<int>(fs::kBeepTone.get(image)));
    m_chord->setCurrentIndex(static_cast<int>(fs::kChord.get(image)));
    m_channelDisplay->setCurrentIndex(static_cast<int>(fs::kChannelDisplay.get(image)));
    m_manual->setChecked(fs::kManual.get(image));
    m_totPenalty->setChecked(fs::kTotPenalty.get(image));
    m_lamp->setCurrentIndex(ListIndex(fs::kLamp.get(image), 3, 0));

    m_inhibitReceiver->setChecked(fs::kInhibitReceiver.get(image));
    m_roger->setCurrentIndex(static_cast<int>(fs::kRogerTone.get(image)));
    m_cancelCodeSquelch->setChecked(fs::kCancelCodeSquelch.get(image));
    m_messageMode->setCurrentIndex(ListIndex(fs::kMessageMode.get(image), 3, 0));

    m_voxLevel->setCurrentIndex(ListIndex(fs::kVoxGain.get(image), 8, 5));
    // A delay of 0 shows 2 s, like any value past the list, and is written back as 2 s.
    const unsigned delay = fs::kVoxDelay.get(image);
    m_voxDelay->setCurrentIndex(delay >= 1 && delay <= 3 ? static_cast<int>(delay) : 1);

    m_pttId->Load(image);
    loadMessage();
    m_message->setEnabled(m_messageMode->currentIndex() == fs::kMessageModeText);
}

void FunctionSettingPage::StoreToImage()
{
    MemoryImage &image = m_image;
    const auto index = [](const QComboBox *list) { return static_cast<unsigned>(list->currentIndex()); };
    fs::kScanMode.set(image, index(m_scanMode));
    fs::kRelayTransfer.set(image, m_relay->isChecked());

    // 0x831 is written whole: every bit of it is one of these fields.
    fs::kBatterySave.set(image, index(m_batterySave));
    fs::kBeepTone.set(image, index(m_beep));
    fs::kChord.set(image, index(m_chord));
    fs::kChannelDisplay.set(image, index(m_channelDisplay));
    fs::kManual.set(image, m_manual->isChecked());
    fs::kTotPenalty.set(image, m_totPenalty->isChecked());
    fs::kLamp.set(image, index(m_lamp));

    fs::kInhibitReceiver.set(image, m_inhibitReceiver->isChecked());
    fs::kRogerTone.set(image, m_roger->currentIndex() == 1);
    fs::kCancelCodeSquelch.set(image, m_cancelCodeSquelch->isChecked());
    fs::kMessageMode.set(image, index(m_messageMode));

    fs::kSquelch.set(image, index(m_squelch));
    fs::kTimeOut.set(image, index(m_timeOut));
    fs::kVoxGain.set(image, index(m_voxLevel));
    fs::kVoxDelay.set(image, index(m_voxDelay));

    m_pttId->Store(image);

    // The message is stored whatever the mode; letters in upper case, 0xFF after the text.
    WritePaddedText(image, fs::kPowerOnMessage, UpperCaseLetters(SingleByteCodes(m_message->text())));
}

bool FunctionSettingPage::manualChecked() const
{
    return m_manual->isChecked();
}

QList<SettingText> FunctionSettingPage::settingTexts() const
{
    QList<SettingText> texts;
    for (const auto &[caption, control] : m_captions) {
        QString value;
        if (const auto *list = qobject_cast<const QComboBox *>(control))
            value = list->currentText();
        else if (const auto *check = qobject_cast<const QCheckBox *>(control))
            value = UiText(check->isChecked() ? kOn : kOff);
        else if (const auto *box = qobject_cast<const RuleEdit *>(control))
            value = box->text();
        texts.push_back({UiText(caption), value});
    }
    return texts;
}

QList<SettingText> FunctionSettingTexts(const MemoryImage &image)
{
    // The page loads from its own copy, without being shown.
    MemoryImage copy;
    copy.assign(image.bytes());
    PttIdPage pttId;
    FunctionSettingPage page(copy, &pttId);
    page.LoadFromImage();
    return page.settingTexts();
}

void FunctionSettingPage::loadMessage()
{
    m_message->setBoxText(FromSingleByteCodes(ReadPaddedText(m_image, fs::kPowerOnMessage, TextEnd::AtFirstPad)));
}

void FunctionSettingPage::showMessageMode(int mode)
{
    if (mode == fs::kMessageModeText) {
        m_message->setEnabled(true);
        loadMessage(); // an unsaved edit of the text is dropped
    } else {
        m_message->setEnabled(false);
    }
}

} // namespace quillon
