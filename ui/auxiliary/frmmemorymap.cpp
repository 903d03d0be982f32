#include "ui/auxiliary/frmmemorymap.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "text/textids.h"
#include "ui/common/celleditor.h"
#include "ui/common/grideditcontroller.h"
#include "ui/common/gridmodel.h"
#include "ui/common/gridview.h"

namespace quillon {
namespace {

// The window's texts are the same in both languages.
const char *const kTitle = "Memory Map";
const char *const kOk = "&OK";
const char *const kCancel = "&Cancel";
const char *const kStartAddress = "0000";

constexpr int kMapRows = MemoryImage::kRowCount;
constexpr int kMapColumns = MemoryImage::kRowSize;
constexpr int kVisibleRows = 16;
constexpr int kHexDigits = 2;
// Room around a cell text.
constexpr int kMapTextMargin = 12;

QString hex(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}

// The cell of an image address in the grid's numbering (data rows from 1).
GridCell cellOf(int address)
{
    return {address / kMapColumns + 1, address % kMapColumns};
}

// The keypad's separator (decimal) key, which opens the editor as Enter does.
bool isKeypadSeparator(const QKeyEvent *event)
{
    return event->modifiers().testFlag(Qt::KeypadModifier)
           && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma || event->key() == Qt::Key_Delete);
}

} // namespace

frmMemoryMap::frmMemoryMap(Document &document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_document(document)
{
    setObjectName(QStringLiteral("frmMemoryMap"));
    setWindowTitle(QLatin1String(kTitle));
    setModal(true);

    // The edit copy: every byte as two hex digits, headed by the column digit and the row number.
    QStringList columnHeadings;
    for (int c = 0; c < kMapColumns; ++c)
        columnHeadings << hex(c, 1);
    QStringList rowHeadings;
    for (int r = 0; r < kMapRows; ++r)
        rowHeadings << hex(r, 1);
    m_model = new GridModel(kMapRows, columnHeadings, this);
    m_model->setRowHeaders(rowHeadings);
    load(document);

    m_grid = new GridView(this);
    m_grid->setObjectName(QStringLiteral("msgMemory"));
    m_grid->setModel(m_model);
    m_grid->setRowHeadingsShown(true);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Data columns fit "FF"; the row heading column is twice as wide; 16 rows show at a time.
    const int column = m_grid->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + kMapTextMargin;
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setDefaultSectionSize(column);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setFixedWidth(2 * column);
    const int rowHeight = m_grid->verticalHeader()->defaultSectionSize();
    const int frame = 2 * m_grid->frameWidth();
    m_grid->setFixedSize(2 * column + kMapColumns * column + m_grid->verticalScrollBar()->sizeHint().width() + frame,
                         m_grid->horizontalHeader()->sizeHint().height() + kVisibleRows * rowHeight + frame);

    // The editor takes two hex digits (letters as capitals); on commit an empty text is FF and
    // one digit gets a leading 0. Enter, a click or a hex key opens it; Enter in it moves on
    // along the row and on to the next row; the last cell stays current.
    m_editor = new CellEditor(m_grid);
    m_editor->setObjectName(QStringLiteral("txtMemory"));
    m_controller = new GridEditController(m_grid, m_editor);
    m_controller->setGridEnter(GridEditController::GridEnter::Open);
    for (int c = 0; c < kMapColumns; ++c)
        m_controller->setColumnRule(c, {{keys::HexDigit, kHexDigits}, nullptr,
                                        checks::PaddedHex(kHexDigits, QStringLiteral("FF"))});
    m_controller->setEnterPath(paths::Across(0, kMapColumns - 1, kMapRows));
    m_grid->installKeyHandler([this](QKeyEvent *event) {
        if (!isKeypadSeparator(event))
            return false;
        m_controller->openEditor();
        return true;
    });

    m_address = new QLabel(QLatin1String(kStartAddress), this);
    m_address->setObjectName(QStringLiteral("lblAddr"));
    auto *equals = new QLabel(QStringLiteral("="), this);
    m_value = new QLabel(this);
    m_value->setObjectName(QStringLiteral("LblValue"));
    m_ok = new QPushButton(QLatin1String(kOk), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setAutoDefault(false);
    m_cancel = new QPushButton(QLatin1String(kCancel), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setAutoDefault(false);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_address);
    bottom->addWidget(equals);
    bottom->addWidget(m_value);
    bottom->addStretch();
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The window opens on address 0x000 with the labels as they stand ("0000 ="); they follow
    // the current cell from its first move on, and its value when an edit changes it.
    m_grid->setCurrentCell(1, 0);
    m_grid->setFocus(Qt::OtherFocusReason);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        m_cellEntered = true;
        showCurrentCell();
    });
    connect(m_model, &GridModel::dataChanged, this, &frmMemoryMap::showCurrentCell);
    connect(m_ok, &QPushButton::clicked, this, &frmMemoryMap::writeBack);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmMemoryMap::showCurrentCell()
{
    const GridCell current = m_grid->currentCell();
    if (!m_cellEntered || !current.isValid())
        return;
    // The row heading followed by the column heading: 0x831 shows 831, 0x0A5 shows A5.
    m_address->setText(m_model->headerData(current.row - 1, Qt::Vertical).toString()
                       + m_model->headerData(current.column, Qt::Horizontal).toString());
    m_value->setText(QString::number(m_model->text(current.row, current.column).toInt(nullptr, 16)));
}

void frmMemoryMap::load(const Document &document)
{
    const MemoryImage &image = document.image();
    for (int address = 0; address < MemoryImage::kSize; ++address) {
        const GridCell cell = cellOf(address);
        m_model->setText(cell.row, cell.column, hex(image.byte(address), kHexDigits));
    }
}

void frmMemoryMap::store(Document::EditGroup &group)
{
    MemoryImage::Bytes bytes{};
    for (int address = 0; address < MemoryImage::kSize; ++address) {
        const GridCell cell = cellOf(address);
        bytes[static_cast<std::size_t>(address)] =
            static_cast<std::uint8_t>(m_model->text(cell.row, cell.column).toUInt(nullptr, 16));
    }
    group.image().write(0, bytes.data(), MemoryImage::kSize);
}

void frmMemoryMap::commitPendingEdit()
{
    m_editor->commitIfOpen();
}

void frmMemoryMap::writeBack()
{
    // OK by its accelerator leaves the focus in an open editor: commit it first.
    commitPendingEdit();
    {
        auto group = m_document.edit({text::MemoryMapStep});
        store(group);
    }
    accept();
}

} // namespace quillon

#include "moc_frmmemorymap.cpp"
