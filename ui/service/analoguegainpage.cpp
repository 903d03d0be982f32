#include "ui/service/analoguegainpage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "model/servicetables.h"
#include "ui/service/finevaluebox.h"

namespace quillon {
namespace {

constexpr double kGainStepDb = 3.2;
constexpr int kFineChars = 5;
constexpr int kToneTxLevelChars = 4;

// Fixed texts of the page, the same in both languages.
const char *const kModeCaptions[GainTable::kModeCount] = {"宽带", "窄带", "压扩宽带", "压扩窄带"};
const char *const kListLabels[4] = {"Disc input gain", "Audio output gain", "Mic input gain", "Mod output Gain"};
const char *const kFineLabels[GainTable::kFineCount] = {
    "Fine Output Gain",    "Fine Output Gain(Audio)", "Output Offset(Audio)",       "Fine Output Gain(Mod)",
    "Output Offset(Mod)", "Tone Tx Level",            "Fine Output Gain(Mod)[压扩]"};

} // namespace

QStringList AnalogueGainPage::inputItems()
{
    QStringList items{QStringLiteral("0db")};
    for (int i = 1; i < GainTable::kListItems; ++i)
        items << QString::number(i * kGainStepDb, 'f', 1) + QStringLiteral("db");
    return items;
}

QStringList AnalogueGainPage::outputItems()
{
    QStringList items{QStringLiteral("Mute")};
    for (int k = 1; k < GainTable::kListItems - 1; ++k)
        items << QString::number(k * kGainStepDb - (GainTable::kListItems - 1) * kGainStepDb, 'f', 1)
                     + QStringLiteral("db");
    items << QStringLiteral("0db");
    return items;
}

AnalogueGainPage::AnalogueGainPage(QWidget *parent) : ServicePage(parent)
{
    m_frame = new ServiceFrame(QStringLiteral("Analogue Setting Gain"), this);
    m_frame->setObjectName(QStringLiteral("fraAnalogue"));
    auto *frameLayout = new QVBoxLayout(m_frame);

    for (int m = 0; m < GainTable::kModeCount; ++m) {
        auto *group = new ServiceFrame(QString::fromUtf8(kModeCaptions[m]), m_frame);
        group->setObjectName(QStringLiteral("Frame2_%1").arg(m));
        connect(group, &ServiceFrame::clicked, m_frame, &ServiceFrame::clicked);
        auto *grid = new QGridLayout(group);
        // Left to right: disc input, audio output, mic input, mod output.
        for (int slot = 0; slot < 4; ++slot) {
            const int list = 2 * m + slot / 2;
            const bool output = slot % 2 == 1;
            auto *box = new QComboBox(group);
            box->setEditable(false);
            box->addItems(output ? outputItems() : inputItems());
            box->setObjectName(QStringLiteral("%1%2").arg(output ? QStringLiteral("Cbooutput") : QStringLiteral("Cboinput")).arg(list));
            box->installEventFilter(this);
            connect(box, &QComboBox::activated, this, [this] {
                if (!m_loading)
                    emit edited();
            });
            (output ? m_outputs : m_inputs)[list] = box;
            grid->addWidget(new QLabel(QString::fromLatin1(kListLabels[slot]), group), 0, slot);
            grid->addWidget(box, 1, slot);
        }
        frameLayout->addWidget(group);
    }

    auto *fineGrid = new QGridLayout;
    for (int k = 0; k < GainTable::kFineCount; ++k) {
        auto *box = new FineValueBox(GainTable::fineMax(k), k == GainTable::kToneTxLevel ? kToneTxLevelChars : kFineChars,
                                     m_frame);
        box->setObjectName(QStringLiteral("Text1_%1").arg(k));
        box->spinnerWidget()->setObjectName(QStringLiteral("UpDown1_%1").arg(k));
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
        connect(box, &FineValueBox::userChanged, this, &ServicePage::edited);
        connect(box, &FineValueBox::enterPressed, this, [this, k] {
            if (k == GainTable::kToneTxLevel)
                emit applyFocusRequested();
            else
                focusNextChild();
        });
        m_fine[k] = box;
        auto *cell = new QHBoxLayout;
        cell->setSpacing(0);
        cell->addWidget(box);
        cell->addWidget(box->spinnerWidget());
        cell->addStretch();
        const int row = (k / 4) * 2;
        fineGrid->addWidget(new QLabel(QString::fromUtf8(kFineLabels[k]), m_frame), row, k % 4);
        fineGrid->addLayout(cell, row + 1, k % 4);
    }
    frameLayout->addLayout(fineGrid);
    frameLayout->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
}

void AnalogueGainPage::load(const Document &document)
{
    const MemoryImage &image = document.image();
    m_loading = true;
    for (int i = 0; i < kLists; ++i) {
        m_inputs[i]->setCurrentIndex(GainTable::listIndex(image.byte(GainTable::inputAddress(i))));
        m_outputs[i]->setCurrentIndex(GainTable::listIndex(image.byte(GainTable::outputAddress(i))));
    }
    for (int k = 0; k < kFineValues; ++k)
        m_fine[k]->setValue(GainTable::fineValue(image, k));
    m_loading = false;
}

void AnalogueGainPage::store(Document::EditGroup &group)
{
    MemoryImage &image = group.image();
    for (int i = 0; i < kLists; ++i) {
        image.setByte(GainTable::inputAddress(i), static_cast<std::uint8_t>(m_inputs[i]->currentIndex()));
        image.setByte(GainTable::outputAddress(i), static_cast<std::uint8_t>(m_outputs[i]->currentIndex()));
    }
    // A number still being typed has not been clamped by leaving its box; it is held to the
    // range here, so that no value spills into the neighbouring byte.
    for (int k = 0; k < kFineValues; ++k)
        GainTable::setFineValue(image, k, qMin(m_fine[k]->number(), GainTable::fineMax(k)));
}

// Enter in a list moves the focus to the next control.
bool AnalogueGainPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return ServicePage::eventFilter(watched, event);
}

} // namespace quillon

#include "moc_analoguegainpage.cpp"
