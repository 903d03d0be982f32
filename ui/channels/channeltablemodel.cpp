/*
 * Shows channels 1 to Channels::kCount of the memory image as a read-only Qt table: row r is
 * channel r + 1, column 0 is the channel number, and the other columns are texts cached per row.
 * data() goes through cellText() and row(), and row() renders a row with RenderChannelTexts only
 * when its cache entry is invalid or was rendered in another language. The image subscription
 * calls imageChanged(), which maps the changed byte range onto the channels whose records or names
 * it overlaps and invalidates them. renderChannels() stores fresh rows and announces the whole
 * range in one dataChanged instead of one signal per touched range.
 */
#include "ui/channels/channeltablemodel.h"

#include <algorithm>

#include "model/channelrecord.h"
#include "text/stringtable.h"

namespace quillon {
namespace {

// One past the last record byte, used as the exclusive bound of the record area; kNameEnd does the
// same for the name area.
constexpr int kRecordEnd = Channels::kRecordBase + Channels::kCount * Channels::kRecordSize;
constexpr int kNameEnd = Channels::kNameBase + Channels::kCount * Channels::kNameSize;

} // namespace

ChannelTableModel::ChannelTableModel(const MemoryImage &image, QObject *parent)
    : QAbstractTableModel(parent), m_image(image), m_rows(Channels::kCount)
{
    setHeaderLanguage(LanguageIndex());
    // The subscription ends with the model, whichever of model and image goes first.
    m_imageSubscription = m_image.subscribe([this](int address, int length) { imageChanged(address, length); });
}

int ChannelTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: any valid parent has no child rows.
    return parent.isValid() ? 0 : Channels::kCount;
}

int ChannelTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ChannelTableModel::data(const QModelIndex &index, int role) const
{
    // Row r maps to channel r + 1, the 1-based channel that cellText() and the cache expect.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellText(index.row() + 1, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return m_headers.value(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The in-cell editors are the grid's own widgets, not the view's delegate editors.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QString ChannelTableModel::cellText(int channel, int column) const
{
    if (!Channels::isChannel(channel) || column < 0 || column >= kColumnCount)
        return {};
    if (column == static_cast<int>(Column::Channel))
        return QString::number(channel);
    // The cache holds no number column, so column c reads texts[c - 1].
    return row(channel).texts[static_cast<std::size_t>(column - 1)];
}

void ChannelTableModel::setHeaderLanguage(int language)
{
    m_headers.clear();
    for (int c = 0; c < kColumnCount; ++c)
        m_headers << QString::fromStdString(ColumnHeader(static_cast<Column>(c), language));
    // Lets views repaint the header row after a language switch.
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

void ChannelTableModel::renderChannels(int first, int last)
{
    // The range is clamped to 1..kCount, and a range that ends up empty returns without any
    // signal.
    first = std::max(first, 1);
    last = std::min(last, Channels::kCount);
    if (first > last)
        return;
    const int language = LanguageIndex();
    m_rendering = true;
    for (int n = first; n <= last; ++n)
        store(n, RenderChannelTexts(m_image, n, language), language);
    m_rendering = false;
    // Covers column 0 as well, unlike invalidate(), because the whole row was rendered again.
    emit dataChanged(index(first - 1, 0), index(last - 1, kColumnCount - 1), {Qt::DisplayRole});
}

const ChannelTableModel::CachedRow &ChannelTableModel::row(int channel) const
{
    // channel must be 1..kCount, as cellText() checks, because the cache index is channel - 1.
    CachedRow &cached = m_rows[static_cast<std::size_t>(channel - 1)];
    const int language = LanguageIndex();
    // A language switch needs no explicit invalidation: the stored language no longer matches, so
    // the row is rendered again on its next read.
    if (!cached.valid || cached.language != language)
        store(channel, RenderChannelTexts(m_image, channel, language), language);
    return cached;
}

void ChannelTableModel::store(int channel, const ChannelTexts &texts, int language) const
{
    CachedRow &cached = m_rows[static_cast<std::size_t>(channel - 1)];
    for (std::size_t i = 0; i < texts.size(); ++i)
        cached.texts[i] = QString::fromStdString(texts[i]);
    cached.language = language;
    cached.valid = true;
}

void ChannelTableModel::imageChanged(int address, int length)
{
    // A length of zero or less counts as one byte, so the channel at address is still invalidated.
    const int end = address + std::max(length, 1);
    // Records: 16 bytes per channel from 0x010.
    if (address < kRecordEnd && end > Channels::kRecordBase) {
        // Example with records of 16 bytes from 0x010: address 0x020 and length 20 give end 0x034,
        // first (0x020 - 0x010) / 16 = 1 and last (0x033 - 0x010) / 16 = 2, so channels 2 and 3
        // are invalidated.
        const int first = (std::max(address, Channels::kRecordBase) - Channels::kRecordBase) / Channels::kRecordSize;
        const int last = (std::min(end, kRecordEnd) - 1 - Channels::kRecordBase) / Channels::kRecordSize;
        invalidate(first + 1, last + 1);
    }
    // Names: 7 bytes per channel from 0x8C0.
    if (address < kNameEnd && end > Channels::kNameBase) {
        const int first = (std::max(address, Channels::kNameBase) - Channels::kNameBase) / Channels::kNameSize;
        const int last = (std::min(end, kNameEnd) - 1 - Channels::kNameBase) / Channels::kNameSize;
        invalidate(first + 1, last + 1);
    }
}

void ChannelTableModel::invalidate(int firstChannel, int lastChannel)
{
    for (int n = firstChannel; n <= lastChannel; ++n)
        m_rows[static_cast<std::size_t>(n - 1)].valid = false;
    // During a render the rows are stored fresh and announced together at the end.
    if (!m_rendering)
        emit dataChanged(index(firstChannel - 1, 1), index(lastChannel - 1, kColumnCount - 1), {Qt::DisplayRole});
}

} // namespace quillon

#include "moc_channeltablemodel.cpp"
