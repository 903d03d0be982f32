#include "ui/auxiliary/frmradio.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "model/radiopresets.h"
#include "text/stringtable.h"
#include "ui/auxiliary/cellgrid.h"
#include "ui/auxiliary/radiopresetmodel.h"
#include "ui/common/prompter.h"

namespace quillon {
namespace {

enum TextId { kRadio = 1453, kChannel = 1205, kCh = 1239, kOk = 1102, kCancel = 1103, kOutOfRange = 1229 };

// Last row of the third frequency column that holds a preset (21-25).
constexpr int kLastRowOfThirdColumn = (RadioPresets::kCount - 1) % RadioPresetModel::kRows;
constexpr int kLastFrequencyColumn = RadioPresetModel::kColumns - 1;
// Room around a cell or heading text.
constexpr int kTextMargin = 12;

QString text(int id)
{
    return QString::fromStdString(Text(id));
}

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

QChar digitOf(const QKeyEvent *event)
{
    const QString typed = event->text();
    return typed.size() == 1 && typed[0].isDigit() && typed[0].unicode() < 0x80 ? typed[0] : QChar();
}

} // namespace

frmRadio::frmRadio(Document &document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_document(document)
{
    setObjectName(QStringLiteral("frmRadio"));
    setWindowTitle(text(kRadio));
    setModal(true);

    const RadioPresetTexts presets = LoadRadioPresets(document.image());
    m_model = new RadioPresetModel(presets, this);

    auto *frame = new QGroupBox(text(kRadio) + text(kChannel), this);
    frame->setObjectName(QStringLiteral("fraRadio"));
    auto *label = new QLabel(text(kChannel), frame);
    m_channel = new QComboBox(frame);
    m_channel->setObjectName(QStringLiteral("cboRadioCh"));
    for (int n = 1; n <= RadioPresets::kCount; ++n)
        m_channel->addItem(text(kCh) + QString::number(n));
    m_channel->setCurrentIndex(presets.current);
    m_channel->installEventFilter(this);

    m_grid = new CellGrid(frame);
    m_grid->setObjectName(QStringLiteral("MSRadioGrid"));
    m_grid->editor()->setObjectName(QStringLiteral("txtRadio"));
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics metrics = m_grid->fontMetrics();
    int width = 0;
    for (int c = 0; c < RadioPresetModel::kColumns; ++c) {
        const QString widest = RadioPresetModel::isFrequencyColumn(c) ? QStringLiteral("000.000000") : QStringLiteral("00");
        const int header = m_grid->horizontalHeader()->fontMetrics().horizontalAdvance(
            m_model->headerData(c, Qt::Horizontal).toString());
        const int column = std::max(header, metrics.horizontalAdvance(widest)) + kTextMargin;
        m_grid->setColumnWidth(c, column);
        width += column;
    }
    const int rowHeight = m_grid->verticalHeader()->defaultSectionSize();
    const int frameWidth = 2 * m_grid->frameWidth();
    m_grid->setFixedSize(width + frameWidth,
                         m_grid->horizontalHeader()->sizeHint().height() + RadioPresetModel::kRows * rowHeight + frameWidth);
    // The window opens on the first preset's frequency.
    m_grid->setCurrentCell(0, 1);
    m_grid->setFocus(Qt::OtherFocusReason);

    auto *channelRow = new QHBoxLayout;
    channelRow->addWidget(label);
    channelRow->addWidget(m_channel);
    channelRow->addStretch();
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(channelRow);
    frameLayout->addWidget(m_grid);

    m_ok = new QPushButton(text(kOk), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_cancel = new QPushButton(text(kCancel), this);
    m_cancel->setObjectName(QStringLiteral("Command2"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_channel, m_grid);
    setTabOrder(m_grid, m_ok);
    setTabOrder(m_ok, m_cancel);

    m_grid->gridKeys = [this](QKeyEvent *event) { return gridKey(event); };
    m_grid->editorKeys = [this](QKeyEvent *event) { return editorKey(event); };
    connect(m_grid, &CellGrid::leftButtonReleased, this, [this] { openEditor(QString()); });
    connect(m_grid, &CellGrid::editorFocusLost, this, [this] { commitEditor(false); });
    connect(m_ok, &QPushButton::clicked, this, &frmRadio::writeBack);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmRadio::gridKey(QKeyEvent *event)
{
    if (isEnter(event)) {
        const QModelIndex current = m_grid->currentIndex();
        moveOn(current.row(), current.column());
        return true;
    }
    if (const QChar digit = digitOf(event); !digit.isNull()) {
        openEditor(QString(digit));
        return true;
    }
    return false;
}

bool frmRadio::editorKey(QKeyEvent *event)
{
    if (isEnter(event)) {
        commitEditor(true);
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        // The old text goes back into the editor, which stays open.
        m_grid->editor()->setText(m_grid->oldText());
        return true;
    }
    if (event->key() == Qt::Key_Backspace)
        return false;
    const QString typed = event->text();
    if (typed.isEmpty() || !typed[0].isPrint())
        return false; // arrows, Home, End, Delete edit the text as usual
    const bool allowed = typed.size() == 1 && (typed[0] == QLatin1Char('.') || !digitOf(event).isNull());
    return !allowed;
}

void frmRadio::openEditor(const QString &typed)
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid() || !RadioPresetModel::isFrequencyColumn(current.column())
        || RadioPresetModel::presetAt(current.row(), current.column()) == 0)
        return;
    m_grid->openEditor(typed);
}

void frmRadio::commitEditor(bool byEnter)
{
    if (!m_grid->isEditing())
        return;
    const QModelIndex cell = m_grid->editIndex();
    const PresetCommit result = CommitPresetText(m_grid->editor()->text().toStdString());
    if (result.outOfRange) {
        m_grid->editor()->setText(QString::fromStdString(result.text));
        Prompter::current().ask(this, kProductName, text(kOutOfRange), Icon::Warning, Buttons::Ok, Answer::Ok);
    }
    // The message box may have taken the focus; the editor is closed once, here.
    if (!m_grid->isEditing())
        return;
    m_grid->closeEditor(byEnter);
    m_model->setFrequency(cell, QString::fromStdString(result.text));
    if (byEnter)
        moveOn(cell.row(), cell.column());
}

void frmRadio::moveOn(int row, int column)
{
    if (!RadioPresetModel::isFrequencyColumn(column))
        return;
    if (column == kLastFrequencyColumn) {
        if (row >= kLastRowOfThirdColumn) {
            focusNextChild();
            return;
        }
        m_grid->setCurrentCell(row + 1, column);
        return;
    }
    if (row + 1 < RadioPresetModel::kRows)
        m_grid->setCurrentCell(row + 1, column);
    else
        m_grid->setCurrentCell(0, column + 2);
}

bool frmRadio::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the list goes to the first preset's frequency.
    if (watched == m_channel && event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent *>(event))) {
        m_grid->setCurrentCell(0, 1);
        m_grid->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmRadio::writeBack()
{
    // OK by its accelerator leaves the focus in an open editor: commit it first.
    commitEditor(false);
    m_model->setCurrent(m_channel->currentIndex());
    {
        auto group = m_document.edit();
        StoreRadioPresets(group.image(), m_model->presets());
    }
    accept();
}

} // namespace quillon
