/*
 * Builds the MSK page and copies its ID box and call-list grid to and from the image. Every code
 * goes through ReadMskCode and WriteMskCode with kCodeLength. The grid's second column holds one
 * code per row, edited in place by the cell editor that wireCodeList wires up with the MskDigit
 * rule and MskFirstKey.
 */
#include "ui/signalling/mskpage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "model/signalcodes.h"
#include "model/signallinglayout.h"
#include "text/textids.h"
#include "ui/common/celleditor.h"
#include "ui/common/entermove.h"
#include "ui/common/gridmodel.h"
#include "ui/common/ruleedit.h"
#include "ui/signalling/signalformat.h"
#include "ui/signalling/signalgrid.h"

namespace quillon {
namespace {

// 0xD34-0xD37, between the ID and the call list, are never touched.
using layout::Msk::kCallList;
using layout::Msk::kId;

} // namespace

MskPage::MskPage(QWidget *parent)
    : SignallingPage(parent),
      m_id(new RuleEdit(this)),
      m_grid(nullptr),
      m_editor(nullptr)
{
    m_id->setObjectName(QStringLiteral("TxtMSK0"));
    m_id->setRule({keys::MskDigit, kCodeLength});
    m_id->setFixedWidth(80);
    auto *label = new QLabel(QStringLiteral("ID ") + UiText(text::Code), this);
    label->setObjectName(QStringLiteral("LblMSK"));

    auto *frame = new QGroupBox(UiText(text::CallList), this);
    frame->setObjectName(QStringLiteral("FraMSK"));
    m_grid = new SignalGrid({UiText(text::Num), UiText(text::CallList)}, frame);
    m_grid->setObjectName(QStringLiteral("GridMSK"));
    m_editor = new CellEditor(m_grid);
    m_editor->setObjectName(QStringLiteral("TxtMSK1"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_grid);

    auto *layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_id, 0, 1);
    layout->addWidget(frame, 1, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    setTabOrder(m_id, m_grid);

    OnEnter(m_id, [this] { PressTab(m_id); });
    wireCodeList(m_grid, m_editor, {keys::MskDigit, kCodeLength}, keys::MskFirstKey);
}

void MskPage::load(const Document &document)
{
    const MemoryImage &image = document.image();
    // A code shows at most as many characters as it has bytes (bytes above 0x0F read as two).
    const auto code = [&image](int address) {
        return QString::fromStdString(ReadMskCode(image, address, kCodeLength)).left(kCodeLength);
    };
    // An open cell edit is dropped before the grid is filled with the loaded codes.
    m_editor->discard();
    m_id->setBoxText(code(kId.address));
    // Call-list entry n sits in grid row n + 1, column 1; column 0 is the Num column.
    for (int n = 0; n < SignalGrid::kRows; ++n)
        m_grid->cells()->setText(n + 1, 1, code(kCallList[n].address));
}

// Writes the ID and every row from the current texts; an open cell edit is not committed here,
// since commitPendingEdit is the separate hook for that.
void MskPage::store(Document::EditGroup &group)
{
    MemoryImage &image = group.image();
    // toStdString gives UTF-8, but the MskDigit rule lets only ASCII digits and 'E' into the box.
    WriteMskCode(image, kId.address, kCodeLength, m_id->text().toStdString());
    for (int n = 0; n < SignalGrid::kRows; ++n)
        WriteMskCode(image, kCallList[n].address, kCodeLength, m_grid->cells()->text(n + 1, 1).toStdString());
}

// Puts the cell editor's text into the grid if a cell is open.
void MskPage::commitPendingEdit()
{
    m_editor->commitIfOpen();
}

} // namespace quillon

#include "moc_mskpage.cpp"
