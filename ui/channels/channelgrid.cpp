#include "ui/channels/channelgrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

#include "model/channelrecord.h"
#include "model/tones.h"
#include "text/stringtable.h"
#include "ui/channels/celllisteditor.h"
#include "ui/channels/celltexteditor.h"
#include "model/radiosettings.h"
#include "ui/channels/channelkeycontroller.h"
#include "ui/channels/channelrowcommands.h"
#include "ui/channels/channeltablemodel.h"

namespace quillon {
namespace {

constexpr int kCh = static_cast<int>(Column::Channel);
constexpr int kRx = static_cast<int>(Column::RxFreq);
constexpr int kTx = static_cast<int>(Column::TxFreq);
constexpr int kDecode = static_cast<int>(Column::Decode);
constexpr int kEncode = static_cast<int>(Column::Encode);
constexpr int kTxPower = static_cast<int>(Column::TxPower);
constexpr int kName = static_cast<int>(Column::Name);
constexpr int kMore = static_cast<int>(Column::More);

constexpr int kTwipsPerPixel = 15;
constexpr int kMinimumRowHeightTwips = 300;
// Room around a cell text: the view leaves 3 pixels on either side.
constexpr int kTextMargin = 6;

// Column widths in twips: the channel number, the two frequencies, then the rest.
int columnWidthTwips(int column)
{
    if (column == kCh)
        return 600;
    if (column == kRx || column == kTx)
        return 1200;
    return 1000;
}

int twipsToPixels(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

QStringList toQStringList(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const auto &text : texts)
        list << QString::fromStdString(text);
    return list;
}

// The longest texts a column shows in either language: header, list entries, samples.
QStringList widestTexts(int column)
{
    QStringList texts;
    const auto kind = static_cast<Column>(column);
    for (int language : {kEnglish, kChinese}) {
        texts << QString::fromStdString(ColumnHeader(kind, language));
        texts << toQStringList(ValueListEntries(kind, language));
        if (kind == Column::Decode || kind == Column::Encode)
            texts << QString::fromStdString(ToneList(language).front());
    }
    switch (kind) {
    case Column::Channel: texts << QStringLiteral("128"); break;
    case Column::RxFreq:
    case Column::TxFreq: texts << QStringLiteral("000.00000"); break;
    case Column::Decode:
    case Column::Encode: texts << QStringLiteral("D754N") << QStringLiteral("254.1"); break;
    case Column::Name: texts << QStringLiteral("ABCDEFG"); break;
    default: break;
    }
    return texts;
}

} // namespace

ChannelGrid::ChannelGrid(Document &document, QWidget *parent) : QTableView(parent), m_document(document)
{
    setObjectName(QStringLiteral("ChannelGrid"));
    m_model = new ChannelTableModel(document.image(), this);
    setModel(m_model);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    m_textEditor = new CellTextEditor(viewport());
    m_toneList = new CellListEditor(QStringLiteral("cboQtDqt"), viewport());
    m_valueList = new CellListEditor(QStringLiteral("cboPowerScan"), viewport());

    connect(m_textEditor, &CellTextEditor::enterPressed, this, [this] { commitEditor(true, true); });
    connect(m_textEditor, &CellTextEditor::escapePressed, this, &ChannelGrid::cancelTextEditor);
    connect(m_textEditor, &CellTextEditor::focusLost, this, [this] { commitEditor(false, false); });
    connect(m_textEditor, &CellTextEditor::channelCommand, this, &ChannelGrid::runCommand);
    connect(m_textEditor, &CellTextEditor::editMenuRequested, this, &ChannelGrid::editMenuRequested);
    for (CellListEditor *list : {m_toneList, m_valueList}) {
        connect(list, &CellListEditor::enterPressed, this, [this] { commitEditor(true, true); });
        connect(list, &CellListEditor::focusLost, this, [this] { commitEditor(false, false); });
        connect(list, &CellListEditor::channelCommand, this, &ChannelGrid::runCommand);
    }

    m_rows = new ChannelRowCommands(document, *m_model, *this);
    connect(m_rows, &ChannelRowCommands::channelCopied, this, &ChannelGrid::channelCopied);
    m_keys = std::make_unique<ChannelKeyController>(ChannelKeyController::Actions{
        [this] { return isEditing(); },
        [this](ChannelCommand command) { runCommand(command); },
        [this] { openByGesture(); },
        [this](QChar typed, bool nameKey) { openByTyping(typed, nameKey); },
    });

    setUpColumns();
    applyLanguageTexts();
    setCurrentCell(1, kRx);
}

ChannelGrid::~ChannelGrid()
{
    // The editors die with the viewport after this object is gone: their last focus-out must
    // not reach it.
    for (QObject *editor : {static_cast<QObject *>(m_textEditor), static_cast<QObject *>(m_toneList),
                            static_cast<QObject *>(m_valueList)})
        disconnect(editor, nullptr, this, nullptr);
}

void ChannelGrid::setUpColumns()
{
    // The twip widths fix proportions: when the desktop font is too large for the longest text a
    // column can show, every column grows by the same factor.
    double scale = 1.0;
    for (int c = 0; c < kColumnCount; ++c) {
        int needed = 0;
        for (const QString &text : widestTexts(c))
            needed = std::max(needed, fontMetrics().horizontalAdvance(text) + kTextMargin);
        scale = std::max(scale, double(needed) / twipsToPixels(columnWidthTwips(c)));
    }
    for (int c = 0; c < kColumnCount; ++c) {
        m_savedWidths[static_cast<std::size_t>(c)] = static_cast<int>(twipsToPixels(columnWidthTwips(c)) * scale + 0.5);
        setColumnWidth(c, m_savedWidths[static_cast<std::size_t>(c)]);
    }
    const int minimumHeight = twipsToPixels(kMinimumRowHeightTwips);
    verticalHeader()->setMinimumSectionSize(minimumHeight);
    verticalHeader()->setDefaultSectionSize(std::max(minimumHeight, fontMetrics().height() + 6));
}

// ---- Table ----

void ChannelGrid::RefreshChannelTable()
{
    if (QWidget *editor = editorWidget()) {
        m_editor = Editor::None;
        if (editor->hasFocus())
            setFocus(Qt::OtherFocusReason);
        editor->hide();
    }
    emit manualFlagChanged(ManualFlag::get(m_document.image()));
    m_model->renderChannels(1, Channels::kCount);
    setCurrentCell(1, kRx);
    emit tableRefreshed();
}

void ChannelGrid::applyLanguageTexts()
{
    const int language = LanguageIndex();
    m_model->setHeaderLanguage(language);
    m_toneList->setEntries(toQStringList(ToneList(language)));
    m_valueList->setEntries(toQStringList(ValueListEntries(Column::TxPower, language)));
}

int ChannelGrid::CurrentChannel() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

int ChannelGrid::CurrentColumn() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : 0;
}

void ChannelGrid::setCurrentCell(int channel, int column)
{
    if (!Channels::isChannel(channel) || column < 0 || column >= kColumnCount)
        return;
    const QModelIndex index = m_model->index(channel - 1, column);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

QString ChannelGrid::cellText(int channel, int column) const
{
    return m_model->cellText(channel, column);
}

bool ChannelGrid::isChannelEmpty(int channel) const
{
    return cellText(channel, kRx).isEmpty();
}

void ChannelGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Columns RX Freq to Scan Add have topics of their own; the others keep the last one.
    const int column = current.isValid() ? current.column() : -1;
    if (column >= kRx && column <= static_cast<int>(Column::ScanAdd)) {
        const int topic = 7006 + column;
        if (topic != m_helpTopic) {
            m_helpTopic = topic;
            emit helpTopicChanged(topic);
        }
    }
}

int ChannelGrid::helpTopic() const
{
    return m_helpTopic;
}

bool ChannelGrid::SingleClickEditing() const
{
    return m_singleClickEditing;
}

void ChannelGrid::setSingleClickEditing(bool on)
{
    m_singleClickEditing = on;
}

bool ChannelGrid::ColumnVisible(int column) const
{
    return column >= 0 && column < kColumnCount && !isColumnHidden(column);
}

void ChannelGrid::setColumnVisible(int column, bool visible)
{
    if (column < 0 || column >= kColumnCount)
        return;
    // A hidden column has width 0; Qt's own navigation skips it as well.
    setColumnHidden(column, !visible);
    if (visible)
        setColumnWidth(column, SavedColumnWidth(column));
}

int ChannelGrid::SavedColumnWidth(int column) const
{
    return column >= 0 && column < kColumnCount ? m_savedWidths[static_cast<std::size_t>(column)] : 0;
}

int ChannelGrid::widthForAllColumns() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < kColumnCount; ++column) {
        if (ColumnVisible(column))
            width += m_savedWidths[static_cast<std::size_t>(column)];
    }
    return width;
}

// ---- Keyboard and mouse ----

bool ChannelGrid::event(QEvent *event)
{
    if (ClaimsChannelCommandShortcut(event))
        return true;
    return QTableView::event(event);
}

void ChannelGrid::keyPressEvent(QKeyEvent *event)
{
    if (!m_keys->handleKeyPress(event))
        QTableView::keyPressEvent(event);
}

void ChannelGrid::mousePressEvent(QMouseEvent *event)
{
    // A click on another cell ends the edit before the current cell moves.
    CommitCellEdit();
    m_pressIndex = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void ChannelGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool click = event->button() == Qt::LeftButton && index.isValid() && index == m_pressIndex;
    m_pressIndex = QPersistentModelIndex();
    if (click && m_singleClickEditing && index == currentIndex())
        openByGesture();
}

void ChannelGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    CommitCellEdit();
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!m_singleClickEditing && event->button() == Qt::LeftButton && index.isValid() && index == currentIndex())
        openByGesture();
}

void ChannelGrid::scrollContentsBy(int dx, int dy)
{
    CommitCellEdit();
    QTableView::scrollContentsBy(dx, dy);
}

void ChannelGrid::updateGeometries()
{
    QTableView::updateGeometries();
    placeEditor();
}

// ---- Editors ----

void ChannelGrid::openByGesture()
{
    int channel = CurrentChannel();
    int column = CurrentColumn();
    // The channel-number column never edits, not even on an empty row: after a row operation
    // Enter on the selected row opens nothing.
    if (channel == 0 || column == kCh)
        return;
    if (isChannelEmpty(channel) && column != kRx)
        column = kRx;
    else if (column == kEncode && cellText(channel, kTx).isEmpty())
        column = kTx;
    if (column != CurrentColumn())
        setCurrentCell(channel, column);
    if (column == kMore) {
        CommitCellEdit();
        emit moreRequested();
        return;
    }
    openCellEditor(QString());
}

void ChannelGrid::openByTyping(QChar typed, bool nameKey)
{
    const int channel = CurrentChannel();
    int column = CurrentColumn();
    if (channel == 0)
        return;
    const bool opens = nameKey ? column == kName : (column == kRx || column == kTx || column == kName);
    if (!opens)
        return;
    if (column != kRx && isChannelEmpty(channel)) {
        column = kRx;
        setCurrentCell(channel, column);
    }
    openCellEditor(QString(typed));
}

void ChannelGrid::openCellEditor(const QString &typed)
{
    const int channel = CurrentChannel();
    const int column = CurrentColumn();
    const Column kind = static_cast<Column>(column);
    if (channel == 0 || m_editor != Editor::None)
        return;
    const QModelIndex index = m_model->index(channel - 1, column);
    scrollTo(index);
    const QString text = cellText(channel, column);

    QWidget *editor = nullptr;
    if (kind == Column::RxFreq || kind == Column::TxFreq || kind == Column::Name) {
        m_textEditor->setMode(kind == Column::Name ? CellTextEditor::Mode::Name : CellTextEditor::Mode::Frequency);
        m_textEditor->setStartingText(text);
        if (typed.isNull()) {
            m_textEditor->setText(text);
            m_textEditor->selectAll();
        } else {
            m_textEditor->setText(typed);
            m_textEditor->setCursorPosition(typed.size());
        }
        m_editor = Editor::Text;
        editor = m_textEditor;
    } else if (kind == Column::Decode || kind == Column::Encode) {
        m_toneList->setEntries(toQStringList(ToneList(LanguageIndex())));
        m_toneList->setCurrentIndex(m_toneList->findText(text, Qt::MatchExactly));
        m_toneList->setProperty("helpTopic", kind == Column::Decode ? 7009 : 7010);
        m_editor = Editor::Tone;
        editor = m_toneList;
    } else if (IsValueColumn(kind)) {
        m_valueList->clear();
        m_valueList->addItems(toQStringList(ValueListEntries(kind, LanguageIndex())));
        m_valueList->setCurrentIndex(m_valueList->findText(text, Qt::MatchExactly));
        m_editor = Editor::Value;
        editor = m_valueList;
    } else {
        return;
    }
    m_editChannel = channel;
    m_editColumn = column;
    placeEditor();
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
}

QWidget *ChannelGrid::editorWidget() const
{
    switch (m_editor) {
    case Editor::Text: return m_textEditor;
    case Editor::Tone: return m_toneList;
    case Editor::Value: return m_valueList;
    case Editor::None: break;
    }
    return nullptr;
}

void ChannelGrid::placeEditor()
{
    if (QWidget *editor = editorWidget())
        editor->setGeometry(visualRect(m_model->index(m_editChannel - 1, m_editColumn)));
}

bool ChannelGrid::isEditing() const
{
    return m_editor != Editor::None;
}

void ChannelGrid::CommitCellEdit()
{
    commitEditor(false, true);
}

void ChannelGrid::commitEditor(bool moveOn, bool focusTable)
{
    if (m_editor == Editor::None)
        return;
    const Editor editor = m_editor;
    const int channel = m_editChannel;
    const int column = m_editColumn;
    QWidget *widget = editorWidget();
    QString text = editor == Editor::Text ? m_textEditor->text() : static_cast<QComboBox *>(widget)->currentText();
    const bool chosen = editor == Editor::Text || static_cast<QComboBox *>(widget)->currentIndex() >= 0;

    // The editor is hidden before anything is written; its own focus-out then finds nothing open.
    m_editor = Editor::None;
    if (focusTable)
        setFocus(Qt::OtherFocusReason);
    widget->hide();

    const std::string value = text.toStdString();
    {
        auto group = m_document.edit();
        MemoryImage &image = group.image();
        switch (editor) {
        case Editor::Text:
            if (column == kRx)
                SetRxFrequency(group, channel, value);
            else if (column == kTx)
                SetTxFrequency(group, channel, value);
            else
                WriteChannelName(image, channel, value);
            break;
        case Editor::Tone:
            if (chosen)
                ToneTextToCode(image, value, column == kDecode ? ToneSlot::Decode : ToneSlot::Encode, channel);
            break;
        case Editor::Value:
            if (chosen)
                CommitValueText(image, channel, static_cast<Column>(column), value, LanguageIndex());
            break;
        case Editor::None:
            break;
        }
    }

    if (!moveOn)
        return;
    int first = column + 1;
    if (editor == Editor::Tone)
        first = column == kDecode && !cellText(channel, kTx).isEmpty() ? kEncode : kTxPower;
    moveOnFrom(channel, first, column);
}

void ChannelGrid::moveOnFrom(int channel, int firstColumn, int editedColumn)
{
    for (int c = firstColumn; c < kColumnCount; ++c) {
        if (columnWidth(c) > 0) {
            setCurrentCell(channel, c);
            return;
        }
    }
    // Nothing visible to the right (the More column hidden): stay on the edited cell.
    setCurrentCell(channel, editedColumn);
}

void ChannelGrid::cancelTextEditor()
{
    if (m_editor != Editor::Text)
        return;
    m_editor = Editor::None;
    m_textEditor->setText(m_textEditor->startingText());
    setFocus(Qt::OtherFocusReason);
    m_textEditor->hide();
}

void ChannelGrid::runCommand(ChannelCommand command)
{
    switch (command) {
    case ChannelCommand::Copy: copyChannel(); break;
    case ChannelCommand::Paste: pasteChannel(); break;
    case ChannelCommand::Clear: clearCurrentChannel(); break;
    }
}

// ---- Clipboard and row operations ----

bool ChannelGrid::clipboardHasChannel() const
{
    return m_rows->clipboardHasChannel();
}

void ChannelGrid::copyChannel()
{
    m_rows->copyChannel();
}

void ChannelGrid::pasteChannel()
{
    m_rows->pasteChannel();
}

void ChannelGrid::clearCurrentChannel()
{
    m_rows->clearCurrentChannel();
}

void ChannelGrid::moveChannelUp()
{
    m_rows->moveChannelUp();
}

void ChannelGrid::moveChannelDown()
{
    m_rows->moveChannelDown();
}

void ChannelGrid::insertChannel()
{
    m_rows->insertChannel();
}

void ChannelGrid::deleteChannel()
{
    m_rows->deleteChannel();
}

void ChannelGrid::clearChannelRow()
{
    m_rows->clearChannelRow();
}

void ChannelGrid::selectWholeRow(int channel)
{
    const QModelIndex first = m_model->index(channel - 1, kCh);
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(first);
    setFocus(Qt::OtherFocusReason);
}

} // namespace quillon
