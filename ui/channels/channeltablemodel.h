#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <array>
#include <vector>

#include "model/channeledit.h"
#include "model/memoryimage.h"
#include "model/subscription.h"

namespace quillon {

/// The channels of the memory image as a table: row r is channel r + 1, columns are `Column`
/// (0 the channel number, 1-14 the channel's texts), the column headers form the header row.
///
/// Cell texts are rendered from the image in the current language on demand and cached per row;
/// the image's change notification invalidates the rows it touches, so writes from any view show
/// up at once.
class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ChannelTableModel(const MemoryImage &image, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    /// Text of a cell of channel 1-128.
    QString cellText(int channel, int column) const;

    /// Header texts in `language`.
    void setHeaderLanguage(int language);

    /// Renders channels `first`..`last` again in the current language; reads the image only.
    void renderChannels(int first, int last);

private:
    struct CachedRow {
        bool valid = false;
        int language = 0;
        std::array<QString, kColumnCount - 1> texts;
    };

    const CachedRow &row(int channel) const;
    void store(int channel, const ChannelTexts &texts, int language) const;
    void imageChanged(int address, int length);
    void invalidate(int firstChannel, int lastChannel);

    const MemoryImage &m_image;
    mutable std::vector<CachedRow> m_rows;
    QStringList m_headers;
    bool m_rendering = false;
    Subscription m_imageSubscription;
};

} // namespace quillon
