#include "ui/main/channelprinter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <vector>

#include "model/document.h"
#include "ui/channels/channelgrid.h"
#include "ui/common/uitext.h"
#include "ui/signalling/frmopsign.h"

namespace quillon {
namespace {

constexpr int kSettingsTitle = 9332;
constexpr int kPageOf = 9331;
constexpr int kPrinted = 9333;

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

} // namespace

struct ChannelPrinter::Layout {
    QRect page;         // the printable area, in device pixels
    QRect body;         // below the heading, above the footer
    int rowHeight = 0;
    int rowsPerPage = 0;
    int tablePages = 0;
    int pageCount = 0;
    std::vector<int> columns; // visible columns
    std::vector<int> widths;  // their widths on the page
};

ChannelPrinter::ChannelPrinter(const ChannelGrid &grid, const Document &document, QString fileName, QDateTime when)
    : m_grid(grid), m_document(document), m_fileName(std::move(fileName)), m_when(std::move(when))
{
}

ChannelPrinter::Layout ChannelPrinter::layout(QPagedPaintDevice &device) const
{
    Layout l;
    l.page = QRect(0, 0, device.width(), device.height());
    const QFontMetrics metrics(printFont(kPointSize), &device);
    const QFontMetrics title(printFont(kTitlePointSize, true), &device);
    const int headingHeight = title.height() * 2;
    const int footerHeight = metrics.height() * 2;
    l.body = l.page.adjusted(0, headingHeight, 0, -footerHeight);
    l.rowHeight = int(metrics.height() * kRowSpacing);
    // One row for the column headings on every table page.
    l.rowsPerPage = std::max(1, l.body.height() / l.rowHeight - 1);
    const int rows = m_grid.model()->rowCount();
    l.tablePages = (rows + l.rowsPerPage - 1) / l.rowsPerPage;
    l.pageCount = l.tablePages + 1;

    int total = 0;
    for (int column = 0; column < m_grid.model()->columnCount(); ++column) {
        if (!m_grid.ColumnVisible(column))
            continue;
        l.columns.push_back(column);
        l.widths.push_back(std::max(1, m_grid.SavedColumnWidth(column)));
        total += l.widths.back();
    }
    // The table's proportions, stretched or shrunk to the page's width.
    for (int &width : l.widths)
        width = int(double(width) * l.page.width() / std::max(1, total));
    return l;
}

bool ChannelPrinter::print(QPagedPaintDevice &device) const
{
    const Layout l = layout(device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = 0; page < l.pageCount; ++page) {
        if (page > 0)
            device.newPage();
        paintFrame(painter, l, page);
        if (page < l.tablePages)
            paintTable(painter, l, page * l.rowsPerPage);
        else
            paintSettings(painter, l);
    }
    return painter.end();
}

void ChannelPrinter::paintFrame(QPainter &painter, const Layout &l, int page) const
{
    painter.setPen(Qt::black);
    painter.setFont(printFont(kTitlePointSize, true));
    const QFontMetrics title(painter.font(), painter.device());
    const QRect heading(l.page.left(), l.page.top(), l.page.width(), title.height());
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, m_fileName);
    painter.setFont(printFont(kPointSize));
    painter.drawText(heading, Qt::AlignRight | Qt::AlignVCenter,
                     UiText(kPrinted).arg(QLocale().toString(m_when, QLocale::ShortFormat)));
    const QRect footer(l.page.left(), l.body.bottom(), l.page.width(), l.page.bottom() - l.body.bottom());
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom, UiText(kPageOf).arg(page + 1).arg(l.pageCount));
}

void ChannelPrinter::paintTable(QPainter &painter, const Layout &l, int firstRow) const
{
    const QAbstractItemModel *model = m_grid.model();
    const QFontMetrics metrics(printFont(kPointSize), painter.device());
    const int padding = int(metrics.averageCharWidth() * kCellPadding);
    const int lastRow = std::min(model->rowCount(), firstRow + l.rowsPerPage);
    int y = l.body.top();
    const auto paintRow = [&](auto textOf, bool heading) {
        int x = l.page.left();
        painter.setFont(printFont(kPointSize, heading));
        for (std::size_t i = 0; i < l.columns.size(); ++i) {
            const QRect cell(x, y, l.widths[i], l.rowHeight);
            painter.drawRect(cell);
            painter.drawText(cell.adjusted(padding, 0, -padding, 0), Qt::AlignVCenter | Qt::AlignLeft,
                             textOf(l.columns[i]));
            x += l.widths[i];
        }
        y += l.rowHeight;
    };
    paintRow([model](int column) { return model->headerData(column, Qt::Horizontal).toString(); }, true);
    for (int row = firstRow; row < lastRow; ++row)
        paintRow([model, row](int column) { return model->index(row, column).data().toString(); }, false);
}

void ChannelPrinter::paintSettings(QPainter &painter, const Layout &l) const
{
    painter.setFont(printFont(kTitlePointSize, true));
    const QFontMetrics title(painter.font(), painter.device());
    painter.drawText(QRect(l.body.left(), l.body.top(), l.body.width(), title.height()), Qt::AlignLeft,
                     UiText(kSettingsTitle));
    const QRect area = l.body.adjusted(0, title.height() * 2, 0, 0);

    // The window works on a copy: printing changes nothing. It is laid out without being shown.
    MemoryImage copy;
    copy.assign(m_document.image().bytes());
    FrmOpSign window(copy);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    QWidget *page = window.page(Page::FunctionSetting);
    page->ensurePolished();
    const QSize size = page->size().isEmpty() ? page->sizeHint() : page->size();
    // Widgets are measured in screen pixels; the page is in the device's.
    const double scale = std::min({double(area.width()) / size.width(), double(area.height()) / size.height(),
                                   double(painter.device()->logicalDpiX()) / page->logicalDpiX()});
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    page->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
    window.hide();
}

} // namespace quillon
