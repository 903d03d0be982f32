/*
 * Builds the analogue gain service page: for each mode, a framed group of paired input and output
 * gain lists, then a grid of fine-value boxes, with all texts filled in by applyLanguageTexts.
 * load copies bytes from the document's memory image into the controls, and store writes them back
 * through an edit group. The m_loading flag stops the filling done by load from being reported as
 * a user edit.
 */
#include "ui/service/analoguegainpage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <iterator>

#include "model/servicelayout.h"
#include "model/servicetables.h"
#include "text/stringtable.h"
#include "ui/common/uitext.h"
#include "ui/service/finevaluebox.h"

namespace quillon {
namespace {

constexpr int kFineChars = 5;
constexpr int kToneTxLevelChars = 4;
// The input and output entry tables must each have one entry per list item, or the build fails.
static_assert(std::size(layout::Gains::kInputEntries) == GainTable::kListItems
              && std::size(layout::Gains::kOutputEntries) == GainTable::kListItems);

} // namespace

AnalogueGainPage::AnalogueGainPage(QWidget *parent) : ServicePage(parent)
{
    m_frame = new ServiceFrame(this);
    m_frame->setObjectName(QStringLiteral("fraAnalogue"));
    auto *frameLayout = new QVBoxLayout(m_frame);

    for (int m = 0; m < GainTable::kModeCount; ++m) {
        auto *group = new ServiceFrame(m_frame);
        m_modeFrames[m] = group;
        group->setObjectName(QStringLiteral("Frame2_%1").arg(m));
        connect(group, &ServiceFrame::clicked, m_frame, &ServiceFrame::clicked);
        auto *grid = new QGridLayout(group);
        for (int slot = 0; slot < kListsPerMode; ++slot) {
            // Slots alternate input and output, and each pair shares a list number: mode 1, slot 3
            // gives list 3, an output box named "Cbooutput3".
            const int list = 2 * m + slot / 2;
            const bool output = slot % 2 == 1;
            auto *box = new QComboBox(group);
            box->setEditable(false);
            // The items start empty; applyLanguageTexts gives them their texts.
            box->addItems(QStringList(GainTable::kListItems, QString()));
            box->setObjectName(QStringLiteral("%1%2").arg(output ? QStringLiteral("Cbooutput") : QStringLiteral("Cboinput")).arg(list));
            // Lets eventFilter turn Enter in the list into a move to the next control.
            box->installEventFilter(this);
            connect(box, &QComboBox::activated, this, [this] {
                if (!m_loading)
                    emit edited();
            });
            (output ? m_outputs : m_inputs)[list] = box;
            m_listLabels[m][slot] = new QLabel(group);
            grid->addWidget(m_listLabels[m][slot], 0, slot);
            grid->addWidget(box, 1, slot);
        }
        frameLayout->addWidget(group);
    }

    auto *fineGrid = new QGridLayout;
    for (int k = 0; k < GainTable::kFineCount; ++k) {
        // The tone transmit level box is narrower than the other fine boxes.
        auto *box = new FineValueBox(GainTable::fineMax(k), k == GainTable::kToneTxLevel ? kToneTxLevelChars : kFineChars,
                                     m_frame);
        box->setObjectName(QStringLiteral("Text1_%1").arg(k));
        box->spinnerWidget()->setObjectName(QStringLiteral("UpDown1_%1").arg(k));
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
        connect(box, &FineValueBox::userChanged, this, &ServicePage::edited);
        // Enter in the tone transmit level box asks for the apply focus; in any other fine box it
        // moves the focus to the next control.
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
        // Four boxes to a row, each as a label row above a box row: k = 5 puts its label at row 2,
        // column 1 and its box at row 3, column 1.
        const int row = (k / 4) * 2;
        m_fineLabels[k] = new QLabel(m_frame);
        fineGrid->addWidget(m_fineLabels[k], row, k % 4);
        fineGrid->addLayout(cell, row + 1, k % 4);
    }
    frameLayout->addLayout(fineGrid);
    frameLayout->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    applyLanguageTexts();
}

void AnalogueGainPage::applyLanguageTexts()
{
    m_frame->setTitle(UiText(text::AnalogueSettingGain));
    for (int m = 0; m < GainTable::kModeCount; ++m) {
        // Titles and labels are consecutive text ids, offset by mode, slot or fine index.
        m_modeFrames[m]->setTitle(UiText(text::GainModeWideband + m));
        for (int slot = 0; slot < kListsPerMode; ++slot)
            m_listLabels[m][slot]->setText(UiText(text::DiscInputGain + slot));
    }
    for (int k = 0; k < kFineValues; ++k)
        m_fineLabels[k]->setText(UiText(text::FineOutputGain + k));
    // The items of the gains' value types; a list keeps its choice.
    const QStringList inputItems = ToQStringList(layout::ListItems(layout::Gains::kInputValue, LanguageIndex()));
    const QStringList outputItems = ToQStringList(layout::ListItems(layout::Gains::kOutputValue, LanguageIndex()));
    for (int i = 0; i < kLists; ++i) {
        for (int item = 0; item < GainTable::kListItems; ++item) {
            // A missing item text becomes an empty string; changing item texts keeps each list's
            // current choice.
            m_inputs[i]->setItemText(item, inputItems.value(item));
            m_outputs[i]->setItemText(item, outputItems.value(item));
        }
    }
}

void AnalogueGainPage::load(const Document &document)
{
    const MemoryImage &image = document.image();
    // While set, a list's activation is not emitted as an edit.
    m_loading = true;
    for (int i = 0; i < kLists; ++i) {
        // Each stored byte is turned into a list position through listIndex.
        m_inputs[i]->setCurrentIndex(GainTable::listIndex(image.byte(GainTable::inputAddress(i))));
        m_outputs[i]->setCurrentIndex(GainTable::listIndex(image.byte(GainTable::outputAddress(i))));
    }
    for (int k = 0; k < kFineValues; ++k)
        m_fine[k]->setValue(GainTable::fineValue(image, k));
    // Cleared after loading so that later choices by the user are reported as edits.
    m_loading = false;
}

void AnalogueGainPage::store(Document::EditGroup &group)
{
    MemoryImage &image = group.image();
    for (int i = 0; i < kLists; ++i) {
        // The list position is written directly as the byte, while load maps bytes back through
        // listIndex.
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
    // Enter and Return are consumed so the list never acts on them; every other event goes on to
    // the base filter.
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
