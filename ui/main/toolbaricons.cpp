/*
 * Paints each toolbar icon in code as 24-unit line art. ToolbarIcon measures the screens' pixel
 * ratios, then for each scale it needs fills a transparent pixmap and hands its painter to draw.
 * draw picks the picture by key and builds it from the page, arrow, radio and computer helpers and
 * a fixed palette. Helpers set their own pens and brushes, and these carry over to whatever draw
 * paints next for the same key.
 */
#include "ui/main/toolbaricons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace quillon {
namespace {

// Logical edge of every icon; each pixmap is this many units times its scale.
constexpr int kSize = 24;
const QColor kInk(0x30, 0x38, 0x48);
const QColor kPaper(0xfb, 0xfb, 0xf4);
const QColor kAccent(0x2a, 0x6f, 0xb8);
const QColor kWarm(0xd0, 0x8a, 0x20);
const QColor kRed(0xc0, 0x39, 0x2b);

// A sheet with its top-right corner cut 5 units across, filled with kPaper in the current pen,
// plus the two lines of the folded flap.
void page(QPainter &p, qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w - 5, y);
    path.lineTo(x + w, y + 5);
    path.lineTo(x + w, y + h);
    path.lineTo(x, y + h);
    path.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(x + w - 5, y), QPointF(x + w - 5, y + 5));
    p.drawLine(QPointF(x + w - 5, y + 5), QPointF(x + w, y + 5));
}

void arrow(QPainter &p, QPointF from, QPointF to, const QColor &color)
{
    p.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    const QPointF d = to - from;
    // The length is held to at least 1 so that equal end points cause no division by zero.
    const qreal length = std::max(1.0, std::hypot(d.x(), d.y()));
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    p.setBrush(color);
    // Tip 1.5 past the end, base corners 4.5 back and 4 to each side: from (12,21) to (12,4), u is
    // (0,-1) and n is (1,0), giving (12,2.5), (16,8.5) and (8,8.5).
    p.drawPolygon(QPolygonF({to + u * 1.5, to - u * 4.5 + n * 4, to - u * 4.5 - n * 4}));
}

// A handheld radio 7 wide and 15 tall starting at x, with its antenna and a green display.
void radio(QPainter &p, qreal x)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(0x50, 0x58, 0x68));
    p.drawRoundedRect(QRectF(x, 7, 7, 15), 1.5, 1.5);
    p.drawLine(QPointF(x + 5, 7), QPointF(x + 5, 1.5));
    p.setBrush(QColor(0x9c, 0xd0, 0x8a));
    p.drawRect(QRectF(x + 1.5, 9, 4, 3.5));
}

// A monitor 10 by 8 starting at x, standing on its foot.
void computer(QPainter &p, qreal x)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(0xbd, 0xdc, 0xf5));
    p.drawRect(QRectF(x, 5, 10, 8));
    p.drawLine(QPointF(x + 5, 13), QPointF(x + 5, 16));
    p.drawLine(QPointF(x + 2, 16.5), QPointF(x + 8, 16.5));
}

// A key matching none of the branches draws nothing and leaves a blank transparent icon.
void draw(QPainter &p, const QString &key)
{
    p.setPen(QPen(kInk, 1.3));
    if (key == QLatin1String("New")) {
        page(p, 5, 2, 14, 19);
        p.setPen(QPen(kWarm, 1.6));
        p.drawLine(QPointF(15, 14), QPointF(15, 20));
        p.drawLine(QPointF(12, 17), QPointF(18, 17));
    } else if (key == QLatin1String("Open")) {
        p.setBrush(QColor(0xe8, 0xc2, 0x6a));
        p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(9, 6), QPointF(11, 8), QPointF(20, 8), QPointF(20, 20),
                                 QPointF(2, 20)}));
        p.setBrush(QColor(0xf4, 0xd8, 0x8c));
        p.drawPolygon(QPolygonF({QPointF(5, 11), QPointF(23, 11), QPointF(20, 20), QPointF(2, 20)}));
    } else if (key == QLatin1String("Save")) {
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(6, 3, 12, 7));
        p.setBrush(QColor(0xdd, 0xdd, 0xdd));
        p.drawRect(QRectF(7, 14, 10, 7));
    } else if (key == QLatin1String("Copy")) {
        page(p, 3, 2, 12, 15);
        page(p, 9, 7, 12, 15);
    } else if (key == QLatin1String("Paste")) {
        p.setBrush(QColor(0xb5, 0x8b, 0x56));
        p.drawRoundedRect(QRectF(3, 4, 14, 18), 2, 2);
        p.setBrush(QColor(0xcc, 0xcc, 0xcc));
        p.drawRect(QRectF(7, 2, 6, 4));
        page(p, 10, 9, 11, 13);
    } else if (key == QLatin1String("Clear")) {
        page(p, 4, 2, 14, 19);
        p.setPen(QPen(kRed, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(21, 21));
        p.drawLine(QPointF(21, 12), QPointF(12, 21));
    } else if (key == QLatin1String("MoveUp")) {
        arrow(p, QPointF(12, 21), QPointF(12, 4), kAccent);
    } else if (key == QLatin1String("MoveDown")) {
        arrow(p, QPointF(12, 3), QPointF(12, 20), kAccent);
    } else if (key == QLatin1String("Insert")) {
        p.setBrush(kPaper);
        // Three stacked rows 6.5 apart; Delete draws the same rows but keeps only the horizontal
        // stroke.
        for (int row = 0; row < 3; ++row)
            p.drawRect(QRectF(3, 3 + row * 6.5, 12, 5));
        p.setPen(QPen(QColor(0x2e, 0x8b, 0x57), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 5), QPointF(19, 13));
        p.drawLine(QPointF(15, 9), QPointF(23, 9));
    } else if (key == QLatin1String("Delete")) {
        p.setBrush(kPaper);
        for (int row = 0; row < 3; ++row)
            p.drawRect(QRectF(3, 3 + row * 6.5, 12, 5));
        p.setPen(QPen(kRed, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 9), QPointF(23, 9));
    } else if (key == QLatin1String("Read")) {
        radio(p, 2);
        computer(p, 13);
        arrow(p, QPointF(9, 19), QPointF(19, 19), kWarm);
    } else if (key == QLatin1String("Write")) {
        computer(p, 1);
        radio(p, 15);
        arrow(p, QPointF(4, 19), QPointF(14, 19), kWarm);
    } else if (key == QLatin1String("About")) {
        p.setBrush(kAccent);
        // The disc is filled without an outline; the white pen then draws the dot and the stem on
        // top of it.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(QPointF(12, 7));
        p.drawLine(QPointF(12, 11), QPointF(12, 17.5));
    }
}

} // namespace

QIcon ToolbarIcon(const QString &key)
{
    // The double-size picture is drawn only where a screen shows pixels at twice the size:
    // drawing pictures no screen shows would delay the window.
    int largest = 1;
    // Ratios are rounded up, so a screen at 1.25 counts as 2 and gets the double-size picture;
    // with no screens, largest stays 1 and only the single-size picture is drawn.
    for (const QScreen *screen : QGuiApplication::screens())
        largest = std::max(largest, static_cast<int>(std::ceil(screen->devicePixelRatio())));
    QIcon icon;
    for (const int scale : {1, 2}) {
        if (scale > largest)
            break;
        QPixmap pixmap(kSize * scale, kSize * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Scaling the painter keeps draw's coordinates in the same 24-unit space at either size.
        painter.scale(scale, scale);
        draw(painter, key);
        // Painting on the pixmap is finished before the pixmap is handed to the icon.
        painter.end();
        // Marks the 48-pixel pixmap as 24 logical units, so QIcon treats it as the high-density
        // form of the same icon.
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace quillon
