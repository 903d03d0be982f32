#include "ui/channels/channelgrid.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

#include "model/channelrecord.h"
#include "model/radiosettings.h"
#include "model/tones.h"
#include "text/stringtable.h"
#include "text/textids.h"
#include "ui/channels/channelrowcommands.h"
#include "ui/channels/channeltablemodel.h"
#include "ui/common/celleditor.h"
#include "ui/common/celllist.h"
#include "ui/common/grideditcontroller.h"
#include "ui/common/helpcontext.h"
#include "ui/common/uitext.h"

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

// The Manual flag: bit 4 of 0x831.
constexpr int kManualAddress = 0x831;

// Frequencies are typed as digits and one decimal point, at most 9 characters.
constexpr int kFrequencyLength = 9;

constexpr int kTwipsPerPixel = 15;
constexpr int kMinimumRowHeightTwips = 300;
// Room around a cell text: the view leaves 3 pixels on either side.
constexpr int kTextMargin = 6;
// A text that must never be cut short also leaves room for the grid line and the part of a
// pixel that a text drawn at fractional positions may take beyond its measured width.
constexpr int kWholeTextMargin = kTextMargin + 2;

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

// The texts column `column` must fit in `language`: header, list entries, samples. The numbers
// and names it shows come with English.
QStringList columnTexts(int column, int language)
{
    QStringList texts;
    const auto kind = static_cast<Column>(column);
    texts << QString::fromStdString(ColumnHeader(kind, language));
    texts << ToQStringList(ValueListEntries(kind, language));
    if (kind == Column::Decode || kind == Column::Encode)
        texts << QString::fromStdString(ToneList(language).front());
    if (language != kEnglish)
        return texts;
    switch (kind) {
    case Column::Channel: texts << QStringLiteral("128"); break;
    case Column::RxFreq:
    case Column::TxFreq: texts << QStringLiteral("000.00000"); break;
    case Column::Decode:
    case Column::Encode: texts << QStringLiteral("D754N") << QStringLiteral("254.1"); break;
    default: break;
    }
    return texts;
}

// The width of a channel name of the widest characters a name can hold (codes 32-122), drawn
// with `metrics`: "MMMMMMM" or "WWWWWWW", whichever the font draws wider.
int widestNameWidth(const QFontMetrics &metrics)
{
    // Measured as whole names: a character's advance alone is rounded to a pixel, seven of them
    // together are not.
    int widest = 0;
    for (char16_t code = 32; code <= 122; ++code)
        widest = std::max(widest, metrics.horizontalAdvance(QString(Channels::kNameSize, QChar(code))));
    return widest;
}

// A name of full-width characters, drawn with the Chinese font: measured only once the window
// shows Chinese, since measuring it loads that font.
QString fullWidthName()
{
    return QString(Channels::kNameSize, QChar(0x4E2D));
}

// More than the width of `text`, found without the Chinese font. A character from the CJK blocks
// on (U+2E80) is drawn full width, one em square: it counts as `wide`. Any other character counts
// as measured alone, and a pixel.
int widthBound(const QFontMetrics &metrics, int wide, const QString &text)
{
    int bound = 0;
    for (const QChar c : text)
        bound += c.unicode() >= 0x2E80 ? wide : metrics.horizontalAdvance(c) + 1;
    return bound;
}

// Keys that open the name editor when typed on its cell: digits and the decimal point, the space
// bar and letters as capitals. C, V and D are the channel commands when Ctrl is held; typed alone
// (Ctrl slipped off) they, and I, open nothing.
QChar nameFirstKey(QChar c)
{
    if (const QChar digit = keys::DigitOrPoint(c); !digit.isNull())
        return digit;
    if (c == u' ')
        return c;
    const ushort code = c.unicode();
    const bool lower = code >= 'a' && code <= 'z';
    if (!lower && !(code >= 'A' && code <= 'Z'))
        return {};
    const QChar capital = lower ? QChar(code - 'a' + 'A') : c;
    if (capital == u'C' || capital == u'V' || capital == u'D' || capital == u'I')
        return {};
    return capital;
}

// Whole-channel commands that the table and its editors take from the keyboard: Ctrl+C, Ctrl+V
// and Ctrl+D (with or without Shift, never with Alt).
enum class ChannelCommand { None, Copy, Paste, Clear };

ChannelCommand channelCommandKey(const QKeyEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || (event->modifiers() & Qt::AltModifier))
        return ChannelCommand::None;
    switch (event->key()) {
    case Qt::Key_C: return ChannelCommand::Copy;
    case Qt::Key_V: return ChannelCommand::Paste;
    case Qt::Key_D: return ChannelCommand::Clear;
    default: return ChannelCommand::None;
    }
}

} // namespace

ChannelGrid::ChannelGrid(Document &document, QWidget *parent) : GridView(parent), m_document(document)
{
    setObjectName(QStringLiteral("ChannelGrid"));
    m_model = new ChannelTableModel(document.image(), this);
    setModel(m_model);
    setTabKeyNavigation(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    m_rows = new ChannelRowCommands(document, *this);

    setUpEditing();
    setUpColumns();
    // The channel numbers stay in view when the table scrolls sideways.
    setFirstColumnFrozen(true);
    applyLanguageTexts();

    // The table follows the document: a replaced one is shown from row 1, changed bytes update
    // their rows (the model hears them itself), and the Manual check mark follows its byte,
    // whoever wrote it (a page, the memory map, undo).
    m_documentSubscription = document.subscribe([this](Document::Event event) {
        if (event != Document::Event::Replaced)
            return;
        rebuild();
        reportManualFlag();
        emit tableRefreshed();
    });
    m_imageSubscription = document.image().subscribe([this](int address, int length) {
        if (address <= kManualAddress && kManualAddress < address + std::max(length, 1))
            reportManualFlag();
    });
}

ChannelGrid::~ChannelGrid()
{
    // The editors die with the viewport after this object is gone: their last focus-out must
    // not reach it.
    delete m_controller;
    m_controller = nullptr;
}

void ChannelGrid::setUpEditing()
{
    // Other typed characters do nothing (in particular no search by first letter); Ctrl chords go
    // on to the window's shortcuts. Asked after the controller's own keys.
    installKeyHandler([](QKeyEvent *event) { return !IsControlChord(event) && TypesCharacter(event); });

    m_textEditor = new CellEditor(this);
    m_textEditor->setObjectName(QStringLiteral("txtMemChannel"));
    m_textEditor->setTypingOnly(true);
    m_textEditor->setScrollCommits(true);
    m_toneList = new CellList(this, QStringLiteral("cboQtDqt"));
    m_valueList = new CellList(this, QStringLiteral("cboPowerScan"));

    m_controller = new GridEditController(this, m_textEditor);
    m_controller->setGridEnter(GridEditController::GridEnter::Open);
    m_controller->setClickOpening(GridEditController::ClickOpening::Click);
    for (int column = 0; column < kColumnCount; ++column) {
        const auto kind = static_cast<Column>(column);
        ColumnRule rule;
        if (kind == Column::RxFreq || kind == Column::TxFreq) {
            rule.keys = {keys::DigitOrPoint, kFrequencyLength};
        } else if (kind == Column::Name) {
            rule.keys = {keys::ChannelNameChar, Channels::kNameSize, false};
            rule.firstKey = nameFirstKey;
        } else if (kind == Column::Decode || kind == Column::Encode) {
            rule.list = m_toneList;
            rule.entries = [] { return ToQStringList(ToneList(LanguageIndex())); };
        } else if (IsValueColumn(kind)) {
            rule.list = m_valueList;
            rule.entries = [kind] { return ToQStringList(ValueListEntries(kind, LanguageIndex())); };
        } else {
            continue;
        }
        m_controller->setColumnRule(column, std::move(rule));
    }
    m_controller->setOpenRule([this](GridCell cell) { return openTarget(cell); });
    m_controller->setEnterPath([this](GridCell from) { return nextColumn(from); });
    m_controller->setCommitHandler(
        [this](GridCell cell, const QString &text, bool byEnter) { commitCell(cell, text, byEnter); });
    m_controller->setKeyClaim([](const QKeyEvent *event) { return channelCommandKey(event) != ChannelCommand::None; },
                              [this](const QKeyEvent *event) {
                                  switch (channelCommandKey(event)) {
                                  case ChannelCommand::Copy: m_rows->copyChannel(); break;
                                  case ChannelCommand::Paste: m_rows->pasteChannel(); break;
                                  case ChannelCommand::Clear: m_rows->clearCurrentChannel(); break;
                                  case ChannelCommand::None: break;
                                  }
                              });
    connect(m_controller, &GridEditController::opened, this, [this](GridCell cell, CellList *list) {
        if (list == m_toneList)
            list->setProperty("helpTopic", HelpContextNumber(cell.column == static_cast<int>(Column::Decode)
                                                                  ? HelpContext::Decode
                                                                  : HelpContext::Encode));
    });
    // Alt with a character key opens nothing either (the controller would take the character).
    installKeyHandler([this](QKeyEvent *event) {
        return !m_controller->isEditing() && (event->modifiers() & Qt::AltModifier) && TypesCharacter(event);
    });
    connect(m_textEditor, &CellEditor::menuRequested, this, &ChannelGrid::editMenuRequested);
}

void ChannelGrid::setUpColumns()
{
    // The twip widths fix proportions: when the desktop font is too large for the longest text a
    // column can show, every column grows by the same factor.
    const QFontMetrics metrics = fontMetrics();
    double scale = 1.0;
    const auto fit = [&scale](int column, int width) {
        scale = std::max(scale, double(width + kTextMargin) / twipsToPixels(columnWidthTwips(column)));
    };
    for (int c = 0; c < kColumnCount; ++c) {
        for (const QString &text : columnTexts(c, kEnglish))
            fit(c, metrics.horizontalAdvance(text));
    }
    // The Chinese texts count as well, so that the columns keep their widths when the language
    // changes. A text is measured only when its bound could widen the columns: measuring it
    // loads the Chinese font, megabytes that an English window otherwise never needs.
    // A full-width character counts as an em, an eighth more and two pixels.
    const int em = QFontInfo(font()).pixelSize();
    const int wide = em + em / 8 + 2;
    for (int c = 0; c < kColumnCount; ++c) {
        for (const QString &text : columnTexts(c, kChinese)) {
            if (widthBound(metrics, wide, text) + kTextMargin > scale * twipsToPixels(columnWidthTwips(c)))
                fit(c, metrics.horizontalAdvance(text));
        }
    }
    for (int c = 0; c < kColumnCount; ++c) {
        m_savedWidths[static_cast<std::size_t>(c)] = static_cast<int>(twipsToPixels(columnWidthTwips(c)) * scale + 0.5);
        setColumnWidth(c, m_savedWidths[static_cast<std::size_t>(c)]);
    }
    // The name column alone widens for a whole name of the widest characters; the others keep
    // their proportions.
    widenColumn(kName, widestNameWidth(metrics) + kWholeTextMargin);
    const int minimumHeight = twipsToPixels(kMinimumRowHeightTwips);
    verticalHeader()->setMinimumSectionSize(minimumHeight);
    verticalHeader()->setDefaultSectionSize(std::max(minimumHeight, fontMetrics().height() + 6));
}

// ---- Table ----

void ChannelGrid::rebuild()
{
    // The image an open editor was opened on is gone: it closes without writing.
    m_controller->discard();
    m_model->renderChannels(1, Channels::kCount);
    setCurrentCell(1, kRx);
}

void ChannelGrid::reportManualFlag()
{
    const bool manual = ManualFlag::get(m_document.image());
    if (m_manualShown == manual)
        return;
    m_manualShown = manual;
    emit manualFlagChanged(manual);
}

void ChannelGrid::widenColumn(int column, int width)
{
    int &saved = m_savedWidths[static_cast<std::size_t>(column)];
    if (width <= saved)
        return;
    saved = width;
    if (columnVisible(column))
        setColumnWidth(column, width);
}

void ChannelGrid::applyLanguageTexts()
{
    const int language = LanguageIndex();
    // A name of full-width characters in the Chinese font, once the window shows Chinese (the
    // font is loaded for the texts then anyway); the column keeps that width in English.
    if (language == kChinese && !m_fullWidthNameFitted) {
        m_fullWidthNameFitted = true;
        widenColumn(kName, fontMetrics().horizontalAdvance(fullWidthName()) + kWholeTextMargin);
    }
    m_model->setHeaderLanguage(language);
    m_toneList->setEntries(ToQStringList(ToneList(language)));
    m_valueList->setEntries(ToQStringList(ValueListEntries(Column::TxPower, language)));
    rebuild();
    emit tableRefreshed();
}

int ChannelGrid::currentChannel() const
{
    return currentCell().isValid() ? currentCell().row : 0;
}

int ChannelGrid::currentColumn() const
{
    return currentCell().isValid() ? currentCell().column : 0;
}

void ChannelGrid::setCurrentCell(int channel, int column)
{
    if (!Channels::isChannel(channel) || column < 0 || column >= kColumnCount)
        return;
    const QModelIndex index = m_model->index(channel - 1, column);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

bool ChannelGrid::isChannelEmpty(int channel) const
{
    return cellText(channel, kRx).isEmpty();
}

void ChannelGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    GridView::currentChanged(current, previous);
    // Columns RX Freq to Scan Add have topics of their own; the others keep the last one.
    const int column = current.isValid() ? current.column() : -1;
    if (column >= kRx && column <= static_cast<int>(Column::ScanAdd)) {
        // The manual numbers these topics in column order from RX Freq on.
        const int topic = HelpContextNumber(HelpContext::RxFreq) + column - kRx;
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

bool ChannelGrid::singleClickEditing() const
{
    return m_singleClickEditing;
}

void ChannelGrid::setSingleClickEditing(bool on)
{
    m_singleClickEditing = on;
    m_controller->setClickOpening(on ? GridEditController::ClickOpening::Click
                                     : GridEditController::ClickOpening::DoubleClick);
}

bool ChannelGrid::columnVisible(int column) const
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
        setColumnWidth(column, savedColumnWidth(column));
}

int ChannelGrid::savedColumnWidth(int column) const
{
    return column >= 0 && column < kColumnCount ? m_savedWidths[static_cast<std::size_t>(column)] : 0;
}

int ChannelGrid::widthForAllColumns() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < kColumnCount; ++column) {
        if (columnVisible(column))
            width += m_savedWidths[static_cast<std::size_t>(column)];
    }
    return width;
}

QSize ChannelGrid::sizeHint() const
{
    return QTableView::sizeHint();
}

QSize ChannelGrid::minimumSizeHint() const
{
    return QTableView::minimumSizeHint();
}

// ---- Mouse ----

void ChannelGrid::mousePressEvent(QMouseEvent *event)
{
    // A click on another cell ends the edit before the current cell moves.
    commitCellEdit();
    GridView::mousePressEvent(event);
}

void ChannelGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    commitCellEdit();
    GridView::mouseDoubleClickEvent(event);
}

void ChannelGrid::updateGeometries()
{
    GridView::updateGeometries();
    if (m_controller)
        m_controller->placeEditor();
}

// ---- Editing ----

std::optional<GridCell> ChannelGrid::openTarget(GridCell cell)
{
    // The channel-number column never edits, not even on an empty row: after a row operation
    // Enter on the selected row opens nothing.
    if (cell.column == kCh)
        return std::nullopt;
    // An empty row is programmed from its RX frequency; an Encode tone needs a TX frequency.
    if (isChannelEmpty(cell.row) && cell.column != kRx)
        cell.column = kRx;
    else if (cell.column == kEncode && cellText(cell.row, kTx).isEmpty())
        cell.column = kTx;
    if (cell.column == kMore) {
        commitCellEdit();
        emit moreRequested();
        return std::nullopt;
    }
    return cell;
}

std::optional<GridCell> ChannelGrid::nextColumn(GridCell from) const
{
    int first = from.column + 1;
    // After a tone: Encode when the channel transmits, else TX Power.
    if (from.column == kDecode || from.column == kEncode)
        first = from.column == kDecode && !cellText(from.row, kTx).isEmpty() ? kEncode : kTxPower;
    for (int c = first; c < kColumnCount; ++c) {
        if (columnWidth(c) > 0)
            return GridCell{from.row, c};
    }
    // Nothing visible to the right (the More column hidden): stay on the edited cell.
    return from;
}

bool ChannelGrid::isEditing() const
{
    return m_controller->isEditing();
}

void ChannelGrid::commitCellEdit()
{
    m_controller->commitIfOpen(true);
}

void ChannelGrid::commitCell(GridCell cell, const QString &text, bool byEnter)
{
    const int channel = cell.row;
    const auto column = static_cast<Column>(cell.column);
    const std::string value = text.toStdString();
    // A list closed with no entry chosen writes nothing.
    const bool chosen = !text.isNull() || column == Column::RxFreq || column == Column::TxFreq || column == Column::Name;
    if (chosen) {
        auto group = m_document.edit({text::EditChannelStep, channel});
        MemoryImage &image = group.image();
        switch (column) {
        case Column::RxFreq: SetRxFrequency(group, channel, value); break;
        case Column::TxFreq: SetTxFrequency(group, channel, value); break;
        case Column::Name: WriteChannelName(image, channel, value); break;
        case Column::Decode: ToneTextToCode(image, value, ToneSlot::Decode, channel); break;
        case Column::Encode: ToneTextToCode(image, value, ToneSlot::Encode, channel); break;
        default: CommitValueText(image, channel, column, value, LanguageIndex()); break;
        }
    }
    if (byEnter)
        m_controller->advance(cell);
}

// ---- Row operations ----

void ChannelGrid::selectWholeRow(int channel)
{
    const QModelIndex first = m_model->index(channel - 1, kCh);
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(first);
    setFocus(Qt::OtherFocusReason);
}

} // namespace quillon

#include "moc_channelgrid.cpp"
