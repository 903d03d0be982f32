/*
 * Puts the desktop's style behind a proxy that hands out the toolbar extension-button icons as
 * deferred icons. DeferredIconEngine holds a function that asks the base style for the real icon;
 * the first paint, pixmap, size or null query runs it once and keeps the result. Every other
 * standard icon comes straight from the proxied style.
 */
#include "ui/common/applicationstyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace quillon {
namespace {

/// An icon made by `make` the first time it is asked for a picture or a size.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // Passes the scale on, so high-density screens get a pixmap drawn at their own density.
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("quillon-deferred"); }
    // A copy taken before the first use still holds the function, so it makes its own icon when it
    // is first asked.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    // Runs the function on the first call and then clears it; later calls return the icon already
    // made.
    QIcon &icon()
    {
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

} // namespace

ApplicationStyle::ApplicationStyle(const QString &key) : QProxyStyle(key) {}

QIcon ApplicationStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                     const QWidget *widget) const
{
    // Only the two extension-button icons are deferred.
    if (standardIcon != SP_ToolBarHorizontalExtensionButton && standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The picture depends on the widget's direction (right to left), not on the option.
    const QPointer<const QWidget> asker(widget);
    const QStyle *base = baseStyle();
    return QIcon(new DeferredIconEngine([base, standardIcon, asker] {
        return base->standardIcon(standardIcon, nullptr, asker.data());
    }));
}

} // namespace quillon
