#pragma once

#include <QDateTime>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace quillon {

class ChannelGrid;
class Document;

/// File > Print and File > Export PDF: the channel table as the window shows it (the visible
/// columns, in the current language) on as many pages as it takes, then a page of the radio-wide
/// settings drawn from the Function Setting page of the Optional Features window. Every page is
/// headed by the file name and the date and footed by "Page n of m". The font falls back to a
/// CJK face for Chinese texts, which the PDF writer embeds.
class ChannelPrinter {
public:
    ChannelPrinter(const ChannelGrid &grid, const Document &document, QString fileName,
                   QDateTime when = QDateTime::currentDateTime());

    /// Paints every page on `device` (a printer, the preview's printer or a PDF writer). False
    /// when the device cannot be painted on.
    bool print(QPagedPaintDevice &device) const;

private:
    struct Layout;
    Layout layout(QPagedPaintDevice &device) const;
    void paintFrame(QPainter &painter, const Layout &layout, int page) const;
    void paintTable(QPainter &painter, const Layout &layout, int firstRow) const;
    void paintSettings(QPainter &painter, const Layout &layout) const;

    const ChannelGrid &m_grid;
    const Document &m_document;
    QString m_fileName;
    QDateTime m_when;
};

} // namespace quillon
