#include "ui/channels/picgui.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

#include "model/channelrecord.h"
#include "model/tones.h"
#include "text/stringtable.h"
#include "text/textids.h"
#include "ui/channels/channelgrid.h"
#include "ui/channels/channelrowcommands.h"
#include "ui/common/keyrules.h"
#include "ui/channels/panelbox.h"
#include "ui/common/uitext.h"

namespace quillon {
namespace {

// Caption of the tone frame and of the close button: the same in both languages.
const char *const kToneFrameCaption = "QT/DQT";
const char *const kCloseCaption = ">>";

constexpr int kFirstChannel = 1;
constexpr int kLastChannel = Channels::kCount;

QString header(Column column)
{
    return QString::fromStdString(ColumnHeader(column, LanguageIndex()));
}

// Fills `list` with `entries`, keeping the entry shown by its index.
void setEntries(QComboBox *list, const QStringList &entries)
{
    const int index = list->currentIndex();
    QSignalBlocker quiet(list);
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(index < entries.size() ? index : -1);
}

const char *listName(Column column)
{
    switch (column) {
    case Column::ScanAdd: return "CboScanGUI";
    case Column::TxPower: return "CboTxPowerGUI";
    case Column::WideNarrow: return "CboWNGUI";
    case Column::Bcl: return "CboBCLGUI";
    case Column::PttId: return "CboPttIDGUI";
    case Column::Vox: return "CboVoxGUI";
    case Column::Option: return "CboOptionGUI";
    case Column::Scrambler: return "CboSCRGroupGUI";
    default: return "";
    }
}

} // namespace

PicGUI::PicGUI(Document &document, ChannelGrid &grid, QWidget *parent)
    : QWidget(parent), m_document(document), m_grid(grid)
{
    setObjectName(QStringLiteral("PicGUI"));
    setAutoFillBackground(true);
    // The boxes and lists are made when the panel is first shown: most sessions never show it,
    // and building them would delay the main window.
    QWidget::setVisible(false);

    // The table rebuilt its rows (a file opened, a read, a language switch) and went back to
    // row 1: the panel takes it back to the channel in its box.
    connect(&m_grid, &ChannelGrid::tableRefreshed, this, [this] {
        if (!m_shown)
            return;
        const int number = m_channel->text().toInt();
        m_grid.setCurrentCell(qBound(kFirstChannel, number, kLastChannel), m_grid.currentColumn());
        render();
    });
    // Every step of the document (the panel's own, undo, redo, another window's write) may
    // change the channel shown: the panel shows the result.
    m_documentSubscription = m_document.subscribe([this](Document::Event event) {
        if (event == Document::Event::HistoryChanged)
            reloadIfShown();
    });
}

QComboBox *PicGUI::addList(const char *name)
{
    auto *list = new QComboBox(this);
    list->setObjectName(QLatin1String(name));
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->installEventFilter(this);
    return list;
}

QComboBox *PicGUI::valueList(Column column) const
{
    for (std::size_t i = 0; i < kValueColumns.size(); ++i) {
        if (kValueColumns[i] == column)
            return m_values[i];
    }
    return nullptr;
}

void PicGUI::build()
{
    auto label = [this](int id) {
        auto *caption = new QLabel(this);
        m_captions.push_back({caption, id});
        return caption;
    };
    // Column headers are the captions of most controls; negative ids stand for a column.
    auto columnLabel = [&](Column column) { return label(-static_cast<int>(column) - 1); };

    m_channel = new PanelBox(PanelBox::Kind::Channel, QStringLiteral("TxtChannelGUI"), this);
    auto *updown = new QWidget(this);
    updown->setObjectName(QStringLiteral("UDChannelGUI"));
    auto *updownLayout = new QVBoxLayout(updown);
    updownLayout->setContentsMargins(0, 0, 0, 0);
    updownLayout->setSpacing(0);
    m_up = new QToolButton(updown);
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(updown);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton *arrow : {m_up, m_down}) {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setFixedHeight(m_channel->sizeHint().height() / 2);
        updownLayout->addWidget(arrow);
    }
    m_name = new PanelBox(PanelBox::Kind::Name, QStringLiteral("TxtChNameGUI"), this);
    m_rx = new PanelBox(PanelBox::Kind::Frequency, QStringLiteral("TxtRxFreqGUI"), this);
    m_tx = new PanelBox(PanelBox::Kind::Frequency, QStringLiteral("TxtTxFreqGUI"), this);
    const int boxWidth = m_rx->fontMetrics().horizontalAdvance(QStringLiteral("0000.000000"));
    for (PanelBox *box : {m_name, m_rx, m_tx})
        box->setMinimumWidth(boxWidth);
    m_channel->setFixedWidth(m_channel->fontMetrics().horizontalAdvance(QStringLiteral("00000")));

    m_toneFrame = new QGroupBox(QLatin1String(kToneFrameCaption), this);
    m_toneFrame->setObjectName(QStringLiteral("FraQTDQTGUI"));
    m_decode = addList("CboDecodeGUI");
    m_encode = addList("CboEncodeGUI");
    auto *tones = new QGridLayout(m_toneFrame);
    tones->addWidget(columnLabel(Column::Decode), 0, 0);
    tones->addWidget(m_decode, 0, 1);
    tones->addWidget(columnLabel(Column::Encode), 1, 0);
    tones->addWidget(m_encode, 1, 1);

    auto *left = new QGridLayout;
    auto *channelRow = new QHBoxLayout;
    channelRow->setSpacing(0);
    channelRow->addWidget(m_channel);
    channelRow->addWidget(updown);
    channelRow->addStretch();
    left->addWidget(columnLabel(Column::Channel), 0, 0);
    left->addLayout(channelRow, 0, 1);
    left->addWidget(columnLabel(Column::Name), 1, 0);
    left->addWidget(m_name, 1, 1);
    left->addWidget(columnLabel(Column::RxFreq), 2, 0);
    left->addWidget(m_rx, 2, 1);
    left->addWidget(columnLabel(Column::TxFreq), 3, 0);
    left->addWidget(m_tx, 3, 1);
    left->addWidget(m_toneFrame, 4, 0, 1, 2);
    left->setRowStretch(5, 1);

    auto *middle = new QGridLayout;
    for (std::size_t i = 0; i < kValueColumns.size(); ++i) {
        m_values[i] = addList(listName(kValueColumns[i]));
        middle->addWidget(columnLabel(kValueColumns[i]), static_cast<int>(i), 0);
        middle->addWidget(m_values[i], static_cast<int>(i), 1);
    }
    middle->setRowStretch(static_cast<int>(kValueColumns.size()), 1);

    m_signalFrame = new QGroupBox(this);
    m_signalFrame->setObjectName(QStringLiteral("fraSignalGUI"));
    m_type = addList("CboSignalGUI0");
    m_autoResponse = addList("CboSignalGUI1");
    m_autoResponseLabel = label(text::AutoResponse);
    auto *signal = new QGridLayout(m_signalFrame);
    signal->addWidget(label(text::SignalType), 0, 0);
    signal->addWidget(m_type, 0, 1);
    signal->addWidget(m_autoResponseLabel, 1, 0);
    signal->addWidget(m_autoResponse, 1, 1);
    // The frame keeps its size while the auto response comes and goes.
    m_autoResponse->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QSizePolicy keepSpace = m_autoResponse->sizePolicy();
    keepSpace.setRetainSizeWhenHidden(true);
    m_autoResponse->setSizePolicy(keepSpace);
    QSizePolicy keepLabel = m_autoResponseLabel->sizePolicy();
    keepLabel.setRetainSizeWhenHidden(true);
    m_autoResponseLabel->setSizePolicy(keepLabel);

    m_clear = new QPushButton(this);
    m_clear->setObjectName(QStringLiteral("CmdClearGUI"));
    m_close = new QPushButton(QLatin1String(kCloseCaption), this);
    m_close->setObjectName(QStringLiteral("CmdCloseGUI"));
    auto *right = new QVBoxLayout;
    right->addWidget(m_signalFrame);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_clear);
    buttons->addWidget(m_close);
    buttons->addStretch();
    right->addLayout(buttons);
    right->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addSpacing(fontMetrics().averageCharWidth() * 3);
    layout->addLayout(middle);
    layout->addSpacing(fontMetrics().averageCharWidth() * 3);
    layout->addLayout(right);
    layout->addStretch();

    connect(m_channel, &PanelBox::stepped, this, [this](int delta) { stepChannel(delta, true); });
    connect(m_up, &QToolButton::clicked, this, [this] { stepChannel(1, false); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepChannel(-1, false); });
    connect(m_channel, &PanelBox::textEdited, this, &PicGUI::channelEdited);
    connect(m_channel, &PanelBox::restored, this, &PicGUI::channelEdited);
    connect(m_channel, &PanelBox::focusLost, this, &PicGUI::channelLeft);
    connect(m_rx, &PanelBox::focusLost, this, &PicGUI::rxLeft);
    connect(m_tx, &PanelBox::focusLost, this, &PicGUI::txLeft);
    connect(m_name, &PanelBox::focusLost, this, &PicGUI::nameLeft);
    for (PanelBox *box : {m_channel, m_name, m_rx, m_tx})
        connect(box, &PanelBox::enterPressed, this, [this] {
            // Committed before the focus moves, so that a channel the RX box creates opens
            // its other controls to the move.
            commitPendingEdit();
            focusNextChild();
        });

    connect(m_decode, &QComboBox::activated, this, [this] { toneChosen(m_decode, ToneSlot::Decode); });
    connect(m_encode, &QComboBox::activated, this, [this] { toneChosen(m_encode, ToneSlot::Encode); });
    for (Column column : kValueColumns)
        connect(valueList(column), &QComboBox::activated, this, [this, column] { valueChosen(column); });
    connect(m_type, &QComboBox::activated, this, &PicGUI::typeChosen);
    connect(m_autoResponse, &QComboBox::activated, this, &PicGUI::autoResponseChosen);
    connect(m_clear, &QPushButton::clicked, this, &PicGUI::clearClicked);
    connect(m_close, &QPushButton::clicked, this, [this] { setShown(false); });
}

void PicGUI::setTabChain()
{
    // Enter and Tab: channel, name, frequencies, tones, the value lists, the signalling lists,
    // then the buttons.
    std::vector<QWidget *> chain = {m_channel, m_name, m_rx, m_tx, m_decode, m_encode};
    for (QComboBox *list : m_values)
        chain.push_back(list);
    for (QWidget *widget : {static_cast<QWidget *>(m_type), static_cast<QWidget *>(m_autoResponse),
                            static_cast<QWidget *>(m_clear), static_cast<QWidget *>(m_close)})
        chain.push_back(widget);
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void PicGUI::ensureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    build();
    setTabChain();
    applyLanguageTexts();
}

void PicGUI::applyLanguageTexts()
{
    if (!m_built)
        return; // the texts come with the boxes
    for (const Caption &caption : m_captions)
        caption.label->setText(caption.id < 0 ? header(static_cast<Column>(-caption.id - 1)) : UiText(caption.id));
    m_signalFrame->setTitle(UiText(text::OptionSignal));
    m_clear->setText(UiText(text::Clear));

    const int language = LanguageIndex();
    const QStringList tones = ToQStringList(ToneList(language));
    setEntries(m_decode, tones);
    setEntries(m_encode, tones);
    for (Column column : kValueColumns)
        setEntries(valueList(column), ToQStringList(ValueListEntries(column, language)));
    setEntries(m_type, ToQStringList(SignalTypeEntries(language)));
    setEntries(m_autoResponse, {UiText(text::Off), UiText(text::On)});
}

// ---- Showing ----

void PicGUI::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    if (shown)
        ensureBuilt();
    if (!shown)
        commitPendingEdit();
    m_shown = shown;
    // A click that takes the focus from a box commits it as the box is left; one that leaves
    // the focus where it is (a label, the panel's background, the arrows, the status bar) is
    // watched for while the panel is shown.
    if (shown)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
    QWidget::setVisible(shown);
    if (shown) {
        raise();
        render();
        m_rx->setFocus(Qt::OtherFocusReason);
    }
    emit shownChanged(shown);
}

void PicGUI::reloadIfShown()
{
    if (m_shown)
        render();
}

void PicGUI::commitPendingEdit()
{
    if (!m_built)
        return;
    if (QApplication::focusWidget() == m_channel)
        channelLeft();
    else
        commitTypedBox();
}

// ---- Loading ----

int PicGUI::channel() const
{
    return m_grid.currentChannel();
}

void PicGUI::render()
{
    ensureBuilt();
    if (channel() == 0)
        m_grid.setCurrentCell(kFirstChannel, static_cast<int>(Column::RxFreq));
    const int n = channel();
    const QString number = QString::number(n);
    if (m_channel->text() != number)
        m_channel->setText(number);

    const ChannelTexts texts = RenderChannelTexts(m_document.image(), n, LanguageIndex());
    const auto text = [&texts](Column column) {
        return QString::fromStdString(texts[static_cast<std::size_t>(column) - 1]);
    };
    const QString rx = text(Column::RxFreq);
    m_rx->setText(rx);
    if (rx.isEmpty()) {
        setDetailsEnabled(false);
    } else {
        setDetailsEnabled(true);
        selectText(m_decode, text(Column::Decode));
        const QString tx = text(Column::TxFreq);
        m_tx->setText(tx);
        m_name->setText(text(Column::Name));
        // What was loaded is what leaving the box unchanged keeps and Esc puts back.
        m_tx->setStartingText(m_tx->text());
        m_name->setStartingText(m_name->text());
        for (Column column : kValueColumns)
            selectText(valueList(column), text(column));
        // An Encode tone needs a TX frequency.
        m_encode->setEnabled(!tx.isEmpty());
        selectText(m_encode, tx.isEmpty() ? QString() : text(Column::Encode));
        const auto record = ChannelRecord::view(m_document.image(), n);
        {
            QSignalBlocker quiet(m_type);
            m_type->setCurrentIndex(SignalTypeIndex(record.signalType()));
        }
        showAutoResponse(record.signalType() == SignalType::FiveTone);
        QSignalBlocker quiet(m_autoResponse);
        m_autoResponse->setCurrentIndex(record.autoResponse() ? 1 : 0);
    }
    m_rx->selectWhole();
    m_rx->setStartingText(rx);
}

void PicGUI::setDetailsEnabled(bool enabled)
{
    QList<QWidget *> details = {m_name, m_tx, m_decode, m_encode, m_type, m_autoResponse};
    for (QComboBox *list : m_values)
        details << list;
    for (QWidget *detail : details) {
        detail->setEnabled(enabled);
        if (enabled)
            continue;
        if (auto *box = qobject_cast<PanelBox *>(detail)) {
            box->clear();
            box->setStartingText(QString());
        } else {
            auto *list = static_cast<QComboBox *>(detail);
            QSignalBlocker quiet(list);
            list->setCurrentIndex(-1);
        }
    }
    if (!enabled)
        showAutoResponse(false);
}

void PicGUI::showAutoResponse(bool shown)
{
    m_autoResponseLabel->setVisible(shown);
    m_autoResponse->setVisible(shown);
}

void PicGUI::selectText(QComboBox *list, const QString &text)
{
    QSignalBlocker quiet(list);
    list->setCurrentIndex(text.isEmpty() ? -1 : list->findText(text, Qt::MatchExactly));
}

// ---- Channel selector ----

void PicGUI::commitTypedBox()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus == m_rx)
        rxLeft();
    else if (focus == m_tx)
        txLeft();
    else if (focus == m_name)
        nameLeft();
}

void PicGUI::selectChannel(int number)
{
    // Whatever moves to another channel first writes the box typed in on this one.
    commitTypedBox();
    m_grid.setCurrentCell(number, m_grid.currentColumn());
    render();
}

void PicGUI::stepChannel(int delta, bool wrap)
{
    // The arrows take no focus: the box the user typed in is still open and belongs to the
    // channel being left.
    commitTypedBox();
    // A box whose text is not a number counts as 0.
    int number = m_channel->text().toInt() + delta;
    if (wrap)
        number = number > kLastChannel ? kFirstChannel : number < kFirstChannel ? kLastChannel : number;
    else
        number = qBound(kFirstChannel, number, kLastChannel);
    m_channel->setText(QString::number(number));
    selectChannel(number);
}

void PicGUI::channelEdited()
{
    bool ok = false;
    const int number = m_channel->text().toInt(&ok);
    if (ok && number >= kFirstChannel && number <= kLastChannel && number != channel())
        selectChannel(number);
}

void PicGUI::channelLeft()
{
    // Leaving the box limits its number to 1-128; an empty box counts as 0 and gives 1.
    const int number = qBound(kFirstChannel, m_channel->text().toInt(), kLastChannel);
    if (m_channel->text() != QString::number(number))
        m_channel->setText(QString::number(number));
    if (number != channel())
        selectChannel(number);
}

// ---- Commits ----

void PicGUI::commit(const std::function<void(Document::EditGroup &group)> &write)
{
    {
        auto group = m_document.edit({text::EditChannelStep, channel()});
        write(group);
    }
    // A step that changed bytes has been shown already; one that changed none still shows the
    // channel as the image holds it ("146.525" becomes "146.52500", a refused text goes).
    render();
}

void PicGUI::rxLeft()
{
    // A box left as it was loaded or last committed writes nothing again (and tells no
    // frequency notice twice).
    if (!m_rx->isEnabled() || m_rx->text() == m_rx->startingText())
        return;
    const std::string text = m_rx->text().toStdString();
    commit([&](Document::EditGroup &group) { SetRxFrequency(group, channel(), text); });
}

void PicGUI::txLeft()
{
    if (!m_tx->isEnabled() || m_tx->text() == m_tx->startingText())
        return;
    const std::string text = m_tx->text().toStdString();
    commit([&](Document::EditGroup &group) { SetTxFrequency(group, channel(), text); });
}

void PicGUI::nameLeft()
{
    if (!m_name->isEnabled() || m_name->text() == m_name->startingText())
        return;
    const std::string text = m_name->text().toStdString();
    commit([&](Document::EditGroup &group) { WriteChannelName(group.image(), channel(), text); });
}

void PicGUI::toneChosen(QComboBox *list, ToneSlot slot)
{
    if (list->currentIndex() < 0)
        return;
    const std::string text = list->currentText().toStdString();
    commit([&](Document::EditGroup &group) { ToneTextToCode(group.image(), text, slot, channel()); });
}

void PicGUI::valueChosen(Column column)
{
    QComboBox *list = valueList(column);
    if (list->currentIndex() < 0)
        return;
    const std::string text = list->currentText().toStdString();
    commit([&](Document::EditGroup &group) {
        CommitValueText(group.image(), channel(), column, text, LanguageIndex());
    });
}

void PicGUI::typeChosen(int index)
{
    if (index < 0)
        return;
    const SignalType type = SignalTypeAt(index);
    commit([&](Document::EditGroup &group) { SetSignalType(group.image(), channel(), type); });
}

void PicGUI::autoResponseChosen(int index)
{
    if (index < 0)
        return;
    commit([&](Document::EditGroup &group) { SetAutoResponse(group.image(), channel(), index == 1); });
}

void PicGUI::clearClicked()
{
    m_grid.rowCommands()->clearChannelRow();
}

bool PicGUI::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // Seen once for each widget the press is offered to: the first one is enough. The
        // focus has already moved when the click takes it.
        const auto *press = static_cast<QMouseEvent *>(event);
        const auto *box = qobject_cast<PanelBox *>(QApplication::focusWidget());
        auto *target = qobject_cast<QWidget *>(watched);
        if (box && box != m_channel && box->window() == window() && target && press->timestamp() != m_pressTime
            && !box->isAncestorOf(target) && target != box) {
            m_pressTime = press->timestamp();
            commitTypedBox();
        }
        return false;
    }
    // Enter in a list moves on to the next control.
    if (event->type() == QEvent::KeyPress && qobject_cast<QComboBox *>(watched)
        && IsEnterKey(static_cast<QKeyEvent *>(event))) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quillon

#include "moc_picgui.cpp"
