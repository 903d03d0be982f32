#include "ui/auxiliary/frmmemorymap.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/auxiliary/cellgrid.h"
#include "ui/auxiliary/memorymapmodel.h"

namespace quillon {
namespace {

// The window's texts are the same in both languages.
const char *const kTitle = "Memory Map";
const char *const kOk = "&OK";
const char *const kCancel = "&Cancel";
const char *const kStartAddress = "0000";

constexpr int kVisibleRows = 16;
constexpr int kHexDigits = 2;
constexpr int kErased = 0xFF;
// Room around a cell text.
constexpr int kTextMargin = 12;

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The keypad's separator (decimal) key, which opens the editor like Enter.
bool isKeypadSeparator(const QKeyEvent *event)
{
    return event->modifiers().testFlag(Qt::KeypadModifier)
           && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma || event->key() == Qt::Key_Delete);
}

// The hex digit a key stands for on the grid: 0-9 on the main keys or the keypad, A-F with or
// without Shift, as a capital; null for other keys.
QChar gridHexKey(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9)
        return QChar(u'0' + (event->key() - Qt::Key_0));
    if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_F)
        return QChar(u'A' + (event->key() - Qt::Key_A));
    return {};
}

// A hex digit typed into the editor, as a capital; null for other characters.
QChar typedHexDigit(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.size() != 1)
        return {};
    const QChar c = text[0].toUpper();
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') ? c : QChar();
}

} // namespace

frmMemoryMap::frmMemoryMap(Document &document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_document(document)
{
    setObjectName(QStringLiteral("frmMemoryMap"));
    setWindowTitle(QLatin1String(kTitle));
    setModal(true);

    m_model = new MemoryMapModel(document.image().bytes(), this);
    m_grid = new CellGrid(this);
    m_grid->setObjectName(QStringLiteral("msgMemory"));
    m_grid->editor()->setObjectName(QStringLiteral("txtMemory"));
    m_grid->editor()->setMaxLength(kHexDigits);
    m_grid->setModel(m_model);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Data columns fit "FF"; the row heading column is twice as wide; 16 rows show at a time.
    const int column = m_grid->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + kTextMargin;
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setDefaultSectionSize(column);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setFixedWidth(2 * column);
    const int rowHeight = m_grid->verticalHeader()->defaultSectionSize();
    const int frame = 2 * m_grid->frameWidth();
    m_grid->setFixedSize(2 * column + MemoryImage::kRowSize * column + m_grid->verticalScrollBar()->sizeHint().width()
                             + frame,
                         m_grid->horizontalHeader()->sizeHint().height() + kVisibleRows * rowHeight + frame);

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

    m_grid->gridKeys = [this](QKeyEvent *event) { return gridKey(event); };
    m_grid->editorKeys = [this](QKeyEvent *event) { return editorKey(event); };
    connect(m_grid, &CellGrid::leftButtonReleased, this, [this] { m_grid->openEditor(); });
    connect(m_grid, &CellGrid::editorFocusLost, this, [this] { commitEditor(false); });
    connect(m_grid, &CellGrid::scrolledWhileEditing, this, &frmMemoryMap::abandonEditor);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &frmMemoryMap::showCurrentCell);
    connect(m_model, &MemoryMapModel::dataChanged, this, &frmMemoryMap::showCurrentCell);
    connect(m_ok, &QPushButton::clicked, this, &frmMemoryMap::writeBack);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_grid->setCurrentCell(0, 0);
    m_grid->setFocus(Qt::OtherFocusReason);
}

void frmMemoryMap::showCurrentCell()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        return;
    m_address->setText(m_model->headerData(current.row(), Qt::Vertical).toString()
                       + m_model->headerData(current.column(), Qt::Horizontal).toString());
    m_value->setText(QString::number(m_model->byteAt(current)));
}

bool frmMemoryMap::gridKey(QKeyEvent *event)
{
    if (isEnter(event) || isKeypadSeparator(event)) {
        m_grid->openEditor();
        return true;
    }
    if (const QChar digit = gridHexKey(event); !digit.isNull()) {
        m_grid->openEditor(QString(digit));
        return true;
    }
    // Escape and the other keys go on: the table moves, the window cancels on Escape. Letters
    // beyond F do nothing (no search by first letter).
    return !event->text().isEmpty() && event->text()[0].isLetterOrNumber();
}

bool frmMemoryMap::editorKey(QKeyEvent *event)
{
    if (isEnter(event)) {
        commitEditor(true);
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        abandonEditor();
        return true;
    }
    if (event->key() == Qt::Key_Backspace)
        return false;
    if (const QChar digit = typedHexDigit(event); !digit.isNull()) {
        QLineEdit *editor = m_grid->editor();
        if (editor->text().size() < kHexDigits || editor->hasSelectedText())
            editor->insert(QString(digit));
        return true;
    }
    // Other characters are ignored; arrows, Home, End and Delete edit as usual.
    return !event->text().isEmpty() && event->text()[0].isPrint();
}

void frmMemoryMap::commitEditor(bool byEnter)
{
    if (!m_grid->isEditing())
        return;
    const QModelIndex cell = m_grid->editIndex();
    const QString text = m_grid->editor()->text();
    const int value = text.isEmpty() ? kErased : text.toInt(nullptr, 16);
    m_grid->closeEditor(byEnter);
    m_model->setByte(cell, static_cast<std::uint8_t>(value));
    if (!byEnter)
        return;
    // On to the next column; from column F to the start of the next row; the last cell stays.
    const int next = MemoryMapModel::addressOf(cell) + 1;
    if (next < MemoryImage::kSize)
        m_grid->setCurrentCell(next / MemoryImage::kRowSize, next % MemoryImage::kRowSize);
}

void frmMemoryMap::abandonEditor()
{
    m_grid->closeEditor(true);
}

void frmMemoryMap::writeBack()
{
    commitEditor(false);
    {
        auto group = m_document.edit();
        group.image().write(0, m_model->bytes().data(), MemoryImage::kSize);
    }
    accept();
}

} // namespace quillon
