// Draws the application icon at the sizes the application uses:
//   drawicon OUTPUT_FOLDER  ->  quillon-16.png ... quillon-256.png
// The pictures are committed; run this only to change the icon.

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QImage>

namespace {

void drawIcon(QPainter &p)
{
    // 256 x 256 design space.
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 256);
    sky.setColorAt(0, QColor(0x2f, 0x7d, 0xc8));
    sky.setColorAt(1, QColor(0x1a, 0x4a, 0x86));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    // Radio waves from the antenna tip, to the left (the quill is on the right).
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 230 - 55 * i), 12, Qt::SolidLine, Qt::RoundCap));
        const qreal r = 22 + 18 * i;
        p.drawArc(QRectF(146 - r, 58 - r, 2 * r, 2 * r), 100 * 16, 70 * 16);
    }

    // Handheld radio: antenna, body, display and keypad.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x24, 0x2c));
    p.drawRoundedRect(QRectF(138, 40, 16, 70), 7, 7);
    p.setBrush(QColor(0xf4, 0xf4, 0xef));
    p.drawRoundedRect(QRectF(70, 92, 96, 140), 18, 18);
    p.setBrush(QColor(0x9c, 0xd0, 0x8a));
    p.drawRoundedRect(QRectF(86, 110, 64, 36), 6, 6);
    p.setBrush(QColor(0x45, 0x4c, 0x58));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            p.drawEllipse(QRectF(90 + col * 22, 160 + row * 22, 14, 14));
    }

    // A quill crossing the radio, for the product's name.
    QPainterPath quill;
    quill.moveTo(226, 30);
    quill.cubicTo(170, 60, 140, 130, 118, 214);
    quill.cubicTo(150, 150, 200, 100, 226, 30);
    p.setBrush(QColor(0xf2, 0xb1, 0x3c));
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x10), 3));
    p.drawPath(quill);
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x10), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(214, 44), QPointF(112, 232));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (const int size : {16, 32, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(size / 256.0, size / 256.0);
        drawIcon(painter);
        painter.end();
        if (!image.save(QStringLiteral("%1/quillon-%2.png").arg(folder).arg(size)))
            return 1;
    }
    return 0;
}
