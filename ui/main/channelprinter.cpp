#include "ui/main/channelprinter.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLine>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

#include "model/channeledit.h"
#include "model/channelrecord.h"
#include "model/document.h"
#include "text/textids.h"
#include "ui/channels/channelgrid.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"
#include "model/settingtexts.h"
#include "text/stringtable.h"

namespace quillon {
namespace {

constexpr int kPointSize = 8;
constexpr int kTitlePointSize = 11;
// A face with the Chinese glyphs, behind the application's own, for either language.
const QString kCjkFamily = QStringLiteral("WenQuanYi Micro Hei");
// Space around a cell's text, in multiples of the font's average character width.
constexpr double kCellPadding = 0.5;
constexpr double kRowSpacing = 1.4; // line height of a table row, in font heights

QFont printFont(int pointSize, bool bold = false)
{
    QFont font = QApplication::font();
    font.setFamilies({font.family(), kCjkFamily});
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// Number of pages that `count` rows take at `perPage` rows a page; at least one.
int pagesFor(std::size_t count, int perPage)
{
    return std::max(1, static_cast<int>((count + static_cast<std::size_t>(perPage) - 1) / static_cast<std::size_t>(perPage)));
}

} // namespace

struct ChannelPrinter::Layout {
    QFont text;
    QFont heading;
    QFont title;
    QRect page;         // the printable area, in device pixels
    QRect body;         // below the heading, above the footer
    int titleHeight = 0;
    int rowHeight = 0;
    int ascent = 0;     // from a row's top to the text's base line
    int padding = 0;
    int rowsPerPage = 0;         // channel rows on a table page, below the heading row
    int settingsPerPage = 0;     // setting rows on a settings page, below the title and heading row
    int tablePages = 0;
    int pageCount = 0;
    std::vector<int> widths;     // the table's column widths on the page
    int settingWidth = 0;        // the two columns of the settings table
    int valueWidth = 0;
};

ChannelPrinter::ChannelPrinter(const ChannelGrid &grid, const Document &document, QString fileName, QDateTime when,
                               bool allChannels)
    : m_fileName(std::move(fileName)), m_when(std::move(when))
{
    for (int channel = 1; channel <= Channels::kCount; ++channel) {
        if (allChannels || !grid.cellText(channel, static_cast<int>(Column::RxFreq)).isEmpty())
            m_channels.push_back(channel);
    }
    // The visible columns but More, whose ">>" is a button of the window, not data.
    std::vector<int> columns;
    const QAbstractItemModel *model = grid.model();
    for (int column = 0; column < kColumnCount; ++column) {
        if (column == static_cast<int>(Column::More) || !grid.columnVisible(column))
            continue;
        columns.push_back(column);
        m_headings << model->headerData(column, Qt::Horizontal).toString();
        m_widths.push_back(std::max(1, grid.savedColumnWidth(column)));
    }
    m_rows.reserve(m_channels.size());
    for (int channel : m_channels) {
        QStringList row;
        for (int column : columns)
            row << grid.cellText(channel, column);
        m_rows.push_back(row);
    }
    for (const SettingText &setting : FunctionSettingTexts(document.image(), LanguageIndex()))
        m_settings.push_back({QString::fromStdString(setting.name), QString::fromStdString(setting.value)});
}

QString ChannelPrinter::documentTitle(const std::string &documentPath)
{
    return kProductName + QStringLiteral(" \u2014 ") + QString::fromStdString(FileNameOf(documentPath));
}

ChannelPrinter::Layout ChannelPrinter::layout(QPagedPaintDevice &device) const
{
    Layout l;
    l.text = printFont(kPointSize);
    l.heading = printFont(kPointSize, true);
    l.title = printFont(kTitlePointSize, true);
    l.page = QRect(0, 0, device.width(), device.height());
    const QFontMetrics metrics(l.text, &device);
    const QFontMetrics heading(l.heading, &device);
    const QFontMetrics title(l.title, &device);
    l.titleHeight = title.height();
    const int footerHeight = metrics.height() * 2;
    l.body = l.page.adjusted(0, l.titleHeight * 2, 0, -footerHeight);
    l.rowHeight = int(metrics.height() * kRowSpacing);
    l.ascent = (l.rowHeight - metrics.height()) / 2 + metrics.ascent();
    l.padding = int(metrics.averageCharWidth() * kCellPadding);
    // One row for the column headings on every table page.
    l.rowsPerPage = std::max(1, l.body.height() / l.rowHeight - 1);
    l.tablePages = pagesFor(m_rows.size(), l.rowsPerPage);
    // The settings pages start with their title.
    l.settingsPerPage = std::max(1, (l.body.height() - l.titleHeight * 2) / l.rowHeight - 1);
    l.pageCount = l.tablePages + pagesFor(static_cast<std::size_t>(m_settings.size()), l.settingsPerPage);

    // The table's proportions, stretched or shrunk to the page's width.
    int total = 0;
    for (int width : m_widths)
        total += width;
    for (int width : m_widths)
        l.widths.push_back(int(double(width) * l.page.width() / std::max(1, total)));

    // The settings table as wide as its texts, within the page.
    int settingWidth = heading.horizontalAdvance(UiText(text::Setting));
    int valueWidth = heading.horizontalAdvance(UiText(text::Value));
    for (const QStringList &row : m_settings) {
        settingWidth = std::max(settingWidth, metrics.horizontalAdvance(row.at(0)));
        valueWidth = std::max(valueWidth, metrics.horizontalAdvance(row.at(1)));
    }
    l.settingWidth = std::min(settingWidth + 4 * l.padding, l.page.width() * 2 / 3);
    l.valueWidth = std::min(std::max(valueWidth, settingWidth / 2) + 4 * l.padding, l.page.width() - l.settingWidth);
    return l;
}

int ChannelPrinter::pageCount(QPagedPaintDevice &device) const
{
    return layout(device).pageCount;
}

bool ChannelPrinter::print(QPagedPaintDevice &device) const
{
    const Layout l = layout(device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setPen(Qt::black);
    for (int page = 0; page < l.pageCount; ++page) {
        if (page > 0)
            device.newPage();
        paintFrame(painter, l, page);
        if (page < l.tablePages)
            paintTable(painter, l, page * l.rowsPerPage);
        else
            paintSettings(painter, l, (page - l.tablePages) * l.settingsPerPage);
    }
    return painter.end();
}

void ChannelPrinter::paintFrame(QPainter &painter, const Layout &l, int page) const
{
    painter.setFont(l.title);
    const QRect heading(l.page.left(), l.page.top(), l.page.width(), l.titleHeight);
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, m_fileName);
    painter.setFont(l.text);
    painter.drawText(heading, Qt::AlignRight | Qt::AlignVCenter,
                     UiText(text::Printed).arg(QLocale().toString(m_when, QLocale::ShortFormat)));
    const QRect footer(l.page.left(), l.body.bottom(), l.page.width(), l.page.bottom() - l.body.bottom());
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom, UiText(text::PageOf).arg(page + 1).arg(l.pageCount));
}

namespace {

/// Draws rows of cells: the texts at their base line, then the cell borders as one set of lines.
class CellRows {
public:
    CellRows(QPainter &painter, int left, int top, std::vector<int> widths, int rowHeight, int ascent, int padding)
        : m_painter(painter), m_left(left), m_y(top), m_widths(std::move(widths)), m_rowHeight(rowHeight),
          m_ascent(ascent), m_padding(padding), m_top(top)
    {
    }

    void add(const QStringList &texts)
    {
        int x = m_left;
        for (std::size_t i = 0; i < m_widths.size() && i < static_cast<std::size_t>(texts.size()); ++i) {
            const QString &text = texts.at(static_cast<int>(i));
            if (!text.isEmpty())
                m_painter.drawText(QPoint(x + m_padding, m_y + m_ascent), text);
            x += m_widths[i];
        }
        m_y += m_rowHeight;
    }

    /// The grid of every row added so far.
    void drawBorders()
    {
        int right = m_left;
        for (int width : m_widths)
            right += width;
        std::vector<QLine> lines;
        for (int y = m_top; y <= m_y; y += m_rowHeight)
            lines.emplace_back(m_left, y, right, y);
        int x = m_left;
        lines.emplace_back(x, m_top, x, m_y);
        for (int width : m_widths) {
            x += width;
            lines.emplace_back(x, m_top, x, m_y);
        }
        m_painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    }

    int bottom() const { return m_y; }

private:
    QPainter &m_painter;
    int m_left;
    int m_y;
    std::vector<int> m_widths;
    int m_rowHeight;
    int m_ascent;
    int m_padding;
    int m_top;
};

} // namespace

void ChannelPrinter::paintTable(QPainter &painter, const Layout &l, int firstRow) const
{
    CellRows cells(painter, l.page.left(), l.body.top(), l.widths, l.rowHeight, l.ascent, l.padding);
    painter.setFont(l.heading);
    cells.add(m_headings);
    painter.setFont(l.text);
    const int lastRow = std::min(static_cast<int>(m_rows.size()), firstRow + l.rowsPerPage);
    for (int row = firstRow; row < lastRow; ++row)
        cells.add(m_rows[static_cast<std::size_t>(row)]);
    cells.drawBorders();
    if (m_rows.empty())
        painter.drawText(QPoint(l.page.left() + l.padding, cells.bottom() + l.rowHeight + l.ascent),
                         UiText(text::NoChannelProgrammed));
}

void ChannelPrinter::paintSettings(QPainter &painter, const Layout &l, int firstRow) const
{
    painter.setFont(l.title);
    painter.drawText(QRect(l.body.left(), l.body.top(), l.body.width(), l.titleHeight), Qt::AlignLeft,
                     UiText(text::RadioWideSettings));
    CellRows cells(painter, l.body.left(), l.body.top() + l.titleHeight * 2, {l.settingWidth, l.valueWidth},
                   l.rowHeight, l.ascent, l.padding);
    painter.setFont(l.heading);
    cells.add({UiText(text::Setting), UiText(text::Value)});
    painter.setFont(l.text);
    const int lastRow = std::min(static_cast<int>(m_settings.size()), firstRow + l.settingsPerPage);
    for (int row = firstRow; row < lastRow; ++row)
        cells.add(m_settings.at(row));
    cells.drawBorders();
}

} // namespace quillon
