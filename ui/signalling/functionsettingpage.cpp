/*
 * Builds the Function Setting page and copies its controls to and from the memory image. One
 * table, listSettings, drives the twelve list controls: its member pointers let the constructor
 * create each list, and let load and store walk them through LoadList and StoreList. The check
 * boxes are read and written one by one through the layout::FunctionSettings fields. The page also
 * carries the PTT ID page, calling that page's load and store after its own fields. The power-on
 * message keeps a copy of its stored text, m_storedMessage, which the message-mode list restores
 * when the text mode is chosen.
 */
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
#include "text/textids.h"
#include "ui/common/entermove.h"
#include "ui/common/ruleedit.h"
#include "ui/signalling/pttidpage.h"
#include "ui/signalling/signalformat.h"

namespace quillon {
namespace {

namespace fs = layout::FunctionSettings;

} // namespace

// m_pttId is kept but not laid out here; load and store dereference it, so it must not be null.
FunctionSettingPage::FunctionSettingPage(PttIdPage *pttId, QWidget *parent)
    : SignallingPage(parent), m_pttId(pttId)
{
    // Each list is named, filled with the items of its value type and written into the member its
    // row points to, so every list member is set before the layout code below reads it.
    for (const ListSetting &setting : listSettings()) {
        auto *list = new QComboBox(this);
        list->setObjectName(QLatin1String(setting.name));
        FillList(list, setting.type);
        this->*setting.list = list;
    }
    m_message = new RuleEdit(this);
    m_message->setObjectName(QStringLiteral("txtPoweronmsg"));
    // The rule pairs the key filter keys::PowerOnChar with kMessageLength, the size of the message
    // field.
    m_message->setRule({keys::PowerOnChar, kMessageLength});
    // While disabled (message mode not text), the box is painted with the button colour rather
    // than the base colour.
    QPalette messagePalette = m_message->palette();
    messagePalette.setColor(QPalette::Disabled, QPalette::Base, messagePalette.color(QPalette::Button));
    m_message->setPalette(messagePalette);
    m_cancelCodeSquelch = addCheck("chkOp", text::CancelCodeSquelchOnPtt);
    m_inhibitReceiver = addCheck("chkRecStop", text::InhibitReceiver);
    m_relay = addCheck("ChkRelay", text::RelayTransfer);
    m_totPenalty = addCheck("ChkTOTPenalty", text::TotPenalty);
    m_manual = addCheck("ChkManual", text::Manual);
    m_voxInhibit = addCheck("chkVoxInt", text::VoxInhibitOnReceive);
    m_voxInhibit->hide(); // not connected to the image

    // Left: the lists of the radio's behaviour.
    auto *lists = new QFormLayout;
    // Only the first nine lists go in this column, in the same order as listSettings; the VOX and
    // message-mode lists go in the frames on the right.
    const struct {
        int caption;
        QComboBox *list;
    } rows[] = {{text::SquelchLevel, m_squelch},   {text::TimeOutTimer, m_timeOut}, {text::ScanModes, m_scanMode},
                {text::Chord, m_chord},            {text::BatterySave, m_batterySave}, {text::BeepTone, m_beep},
                {text::RogerTime, m_roger},        {text::Lamp, m_lamp},         {text::ChannelDisplay, m_channelDisplay}};
    for (const auto &row : rows)
        lists->addRow(UiText(row.caption), row.list);

    // Right: the VOX and power-on frames, then the check boxes.
    auto *vox = new QGroupBox(UiText(text::Vox), this);
    auto *voxLayout = new QFormLayout(vox);
    voxLayout->addRow(UiText(text::VoxGain), m_voxLevel);
    voxLayout->addRow(UiText(text::VoxDelayTime), m_voxDelay);
    // m_voxInhibit is placed in the frame though hidden; no line of load or store reads or writes
    // it.
    voxLayout->addRow(m_voxInhibit);
    auto *powerOn = new QGroupBox(UiText(text::PowerOn), this);
    auto *powerOnLayout = new QFormLayout(powerOn);
    powerOnLayout->addRow(UiText(text::MessageMode), m_messageMode);
    powerOnLayout->addRow(UiText(text::PowerOnMessage), m_message);
    auto *right = new QVBoxLayout;
    right->addWidget(vox);
    right->addWidget(powerOn);
    for (QCheckBox *check : {m_cancelCodeSquelch, m_inhibitReceiver, m_relay, m_totPenalty, m_manual})
        right->addWidget(check);
    right->addStretch(1);

    // Column 1 and the empty row 1 take the spare space, so the lists keep their natural width and
    // everything stays at the top.
    auto *layout = new QGridLayout(this);
    layout->addLayout(lists, 0, 0);
    layout->addLayout(right, 0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    // Tab order and Enter follow the radio's menu order.
    const QList<QWidget *> chain = {m_squelch, m_timeOut, m_scanMode, m_chord, m_batterySave, m_beep,
                                    m_roger, m_lamp, m_channelDisplay, m_voxLevel, m_voxDelay, m_messageMode};
    // Enter moves from each list in chain to the next; the last one, message mode, is bound
    // separately below.
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QWidget *next = chain[i + 1];
        OnEnter(chain[i], [next] { FocusControl(next); });
    }
    // The tab order continues past the lists into the message box and five check boxes; the hidden
    // VOX check is not in it.
    const QList<QWidget *> order = chain + QList<QWidget *>{m_message, m_cancelCodeSquelch, m_inhibitReceiver,
                                                             m_relay, m_totPenalty, m_manual};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // For these three, Enter goes through PressTab and so follows the tab order set above rather
    // than a fixed target.
    for (QWidget *tabLike : QList<QWidget *>{m_messageMode, m_relay, m_totPenalty})
        OnEnter(tabLike, [tabLike] { PressTab(tabLike); });
    OnEnter(m_message, [this] { FocusControl(m_cancelCodeSquelch); });
    OnEnter(m_cancelCodeSquelch, [this] { FocusControl(m_inhibitReceiver); });
    OnEnter(m_inhibitReceiver, [this] { FocusControl(m_relay); });
    // Manual ends the Enter chain at focusSave.
    OnEnter(m_manual, [this] { focusSave(); });

    // activated fires only on a user choice, not on the setCurrentIndex done by LoadList, so load
    // sets the message box's enabled state itself.
    connect(m_messageMode, &QComboBox::activated, this, &FunctionSettingPage::showMessageMode);
}

QCheckBox *FunctionSettingPage::addCheck(const char *name, int text)
{
    auto *check = new QCheckBox(UiText(text), this);
    check->setObjectName(QLatin1String(name));
    return check;
}

// Order matters: message mode is loaded with the other lists before its index decides, at the end,
// whether the message box is enabled.
void FunctionSettingPage::load(const Document &document)
{
    const MemoryImage &image = document.image();
    for (const ListSetting &setting : listSettings())
        LoadList(this->*setting.list, image, setting.field, setting.type);
    m_relay->setChecked(fs::kRelayTransfer.get(image));
    m_manual->setChecked(fs::kManual.get(image));
    m_totPenalty->setChecked(fs::kTotPenalty.get(image));
    m_inhibitReceiver->setChecked(fs::kInhibitReceiver.get(image));
    m_cancelCodeSquelch->setChecked(fs::kCancelCodeSquelch.get(image));

    // The PTT ID page reads its own fields here, some of them in byte 0x832, which this page also
    // uses.
    m_pttId->load(document);
    // The stored copy is taken before loadMessage so the box shows the image's text whatever the
    // mode.
    m_storedMessage = storedMessage(image);
    loadMessage();
    m_message->setEnabled(m_messageMode->currentIndex() == fs::kMessageModeText);
}

void FunctionSettingPage::store(Document::EditGroup &group)
{
    // 0x831 is written whole: every bit of it is one of these fields.
    MemoryImage &image = group.image();
    // StoreList writes each list's chosen item; a list with no choice stores item 0.
    for (const ListSetting &setting : listSettings())
        StoreList(this->*setting.list, image, setting.field, setting.type);
    fs::kRelayTransfer.set(image, m_relay->isChecked());
    fs::kManual.set(image, m_manual->isChecked());
    fs::kTotPenalty.set(image, m_totPenalty->isChecked());
    fs::kInhibitReceiver.set(image, m_inhibitReceiver->isChecked());
    fs::kCancelCodeSquelch.set(image, m_cancelCodeSquelch->isChecked());

    // Runs in the same edit group, so the PTT ID fields are part of this Save.
    m_pttId->store(group);

    // The message is stored whatever the mode; letters in upper case, 0xFF after the text.
    WritePaddedText(image, fs::kPowerOnMessage, UpperCaseLetters(SingleByteCodes(m_message->text())));
    // Re-read from the image rather than the box, so the copy holds exactly what was written: a
    // box reading "ab" is stored as "AB" then 0xFF, and m_storedMessage becomes "AB".
    m_storedMessage = storedMessage(image);
}

// Reads the message up to its first pad byte and takes the bytes as Latin-1 text.
QString FunctionSettingPage::storedMessage(const MemoryImage &image)
{
    return FromSingleByteCodes(ReadPaddedText(image, fs::kPowerOnMessage, TextEnd::AtFirstPad));
}

// A function-local static built once and shared by every page; the member pointers are applied per
// object with this->*.
const std::vector<FunctionSettingPage::ListSetting> &FunctionSettingPage::listSettings()
{
    // In the order the lists are made; their tab order is set apart.
    static const std::vector<ListSetting> settings = {
        {&FunctionSettingPage::m_squelch, "cboSqLevel", fs::kSquelch, fs::kSquelchValue},
        {&FunctionSettingPage::m_timeOut, "cboTot", fs::kTimeOut, fs::kTimeOutValue},
        {&FunctionSettingPage::m_scanMode, "cboScanModes", fs::kScanMode, fs::kScanModeValue},
        {&FunctionSettingPage::m_chord, "CboChord", fs::kChord, fs::kSwitchValue},
        {&FunctionSettingPage::m_batterySave, "cboBattSave", fs::kBatterySave, fs::kSwitchValue},
        {&FunctionSettingPage::m_beep, "cboBeepTone", fs::kBeepTone, fs::kSwitchValue},
        {&FunctionSettingPage::m_roger, "cboRogerTone", fs::kRogerTone, fs::kSwitchValue},
        {&FunctionSettingPage::m_lamp, "cboLamp", fs::kLamp, fs::kLampValue},
        {&FunctionSettingPage::m_channelDisplay, "cboChDis", fs::kChannelDisplay, fs::kChannelDisplayValue},
        {&FunctionSettingPage::m_voxLevel, "cboVoxLevel", fs::kVoxGain, fs::kVoxGainValue},
        {&FunctionSettingPage::m_voxDelay, "cboVoxDelay", fs::kVoxDelay, fs::kVoxDelayValue},
        {&FunctionSettingPage::m_messageMode, "cboMsgMode", fs::kMessageMode, fs::kMessageModeValue},
    };
    return settings;
}

bool FunctionSettingPage::manualChecked() const
{
    return m_manual->isChecked();
}

void FunctionSettingPage::loadMessage()
{
    m_message->setBoxText(m_storedMessage);
}

// mode is the chosen list index, compared with fs::kMessageModeText in the same way load compares
// it; re-choosing text also reloads the box.
void FunctionSettingPage::showMessageMode(int mode)
{
    if (mode == fs::kMessageModeText) {
        m_message->setEnabled(true);
        loadMessage(); // an unsaved edit of the text is dropped for the stored one
    } else {
        m_message->setEnabled(false);
    }
}

} // namespace quillon

#include "moc_functionsettingpage.cpp"
