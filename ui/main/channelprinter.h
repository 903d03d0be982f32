#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace quillon {

class ChannelGrid;
class Document;

/// File > Print and File > Export PDF: the channel table as the window shows it (the visible
/// columns but the More column, in the current language), the programmed channels only unless
/// all 128 are asked for, on as many pages as it takes; then the radio-wide settings as a table
/// of setting and value texts, as the Function Setting page shows them. Every page is headed by
/// the file name and the date and footed by "Page n of m". The font falls back to a CJK face
/// for Chinese texts, which the PDF writer embeds.
///
/// The texts are taken when the printer is made; `print` only lays them out and draws them, so
/// that the print preview can repaint the pages (on every zoom or page setup) cheaply.
class ChannelPrinter {
public:
    ChannelPrinter(const ChannelGrid &grid, const Document &document, QString fileName,
                   QDateTime when = QDateTime::currentDateTime(), bool allChannels = false);

    /// The title of the printed document (the print job's name, the PDF's title): the product
    /// name and the document's file name, "Quillon — club.dat".
    static QString documentTitle(const std::string &documentPath);

    /// The channels printed, in order: every channel with an RX frequency, or all 128.
    const std::vector<int> &printedChannels() const { return m_channels; }
    /// Number of pages `print` paints on `device`.
    int pageCount(QPagedPaintDevice &device) const;

    /// Paints every page on `device` (a printer, the preview's printer or a PDF writer). False
    /// when the device cannot be painted on.
    bool print(QPagedPaintDevice &device) const;

private:
    struct Layout;
    Layout layout(QPagedPaintDevice &device) const;
    void paintFrame(QPainter &painter, const Layout &layout, int page) const;
    void paintTable(QPainter &painter, const Layout &layout, int firstRow) const;
    void paintSettings(QPainter &painter, const Layout &layout, int firstRow) const;

    QString m_fileName;
    QDateTime m_when;
    std::vector<int> m_channels;
    /// Per printed column: its heading, its share of the page width, and its text in each
    /// printed channel's row.
    QStringList m_headings;
    std::vector<int> m_widths;
    std::vector<QStringList> m_rows;
    /// Setting and value texts of the radio-wide settings.
    QList<QStringList> m_settings;
};

} // namespace quillon
