/*
 * Hosts the main window's panes and two splitter bars and places them all from a SplitLayout each
 * time the size, the bar positions or the shown panes change. Dragging a bar moves it in the
 * layout, then everything is laid out again.
 */
#include "ui/main/workarea.h"

#include <QResizeEvent>

#include <algorithm>

#include "ui/main/splitterbar.h"

namespace quillon {

// The bar thickness comes from this widget's own DPI, read while the widget is being constructed.
WorkArea::WorkArea(QWidget *parent)
    : QWidget(parent),
      m_layout(barThickness(this)),
      m_verticalBar(new SplitterBar(Qt::Vertical, this)),
      m_horizontalBar(new SplitterBar(Qt::Horizontal, this))
{
    m_verticalBar->setObjectName(QStringLiteral("VerticalBar"));
    m_horizontalBar->setObjectName(QStringLiteral("HorizontalBar"));
    connect(m_verticalBar, &SplitterBar::dragged, this, [this](int x) {
        m_layout.dragVerticalBar(x);
        relayout();
    });
    connect(m_horizontalBar, &SplitterBar::dragged, this, [this](int y) {
        m_layout.dragHorizontalBar(y);
        relayout();
    });
}

int WorkArea::twipsToPixels(const QWidget *widget, int twips)
{
    const int dpi = widget ? widget->logicalDpiX() : 96;
    // An inch is 1440 twips, and adding 720 rounds to the nearest pixel: 60 twips at 96 dpi gives
    // (5760 + 720) / 1440 = 4 pixels.
    return (twips * dpi + 720) / 1440;
}

int WorkArea::barThickness(const QWidget *widget)
{
    // Held to at least 1 pixel so that a bar never vanishes at a very low DPI.
    return std::max(1, twipsToPixels(widget, 60));
}

void WorkArea::setPanes(QWidget *buttonPane, QWidget *tablePane, QWidget *statusWindow)
{
    m_buttonPane = buttonPane;
    m_tablePane = tablePane;
    m_statusWindow = statusWindow;
    for (QWidget *pane : {buttonPane, tablePane, statusWindow}) {
        // Null panes are skipped here and again when they are placed.
        if (pane)
            pane->setParent(this);
    }
    relayout();
}

void WorkArea::setPanelCover(QWidget *cover)
{
    m_cover = cover;
    if (cover)
        cover->setParent(this);
    relayout();
}

void WorkArea::setBars(int x, int y)
{
    m_layout.setBars(x, y);
    relayout();
}

void WorkArea::setButtonsShown(bool shown)
{
    m_layout.setButtonsShown(shown);
    relayout();
}

void WorkArea::setStatusShown(bool shown)
{
    m_layout.setStatusShown(shown);
    relayout();
}

void WorkArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void WorkArea::relayout()
{
    // The layout must learn the current size before any rectangle is read from it.
    m_layout.setArea(size());
    const auto place = [](QWidget *widget, const QRect &rect) {
        if (!widget)
            return;
        widget->setGeometry(rect);
        // A pane cut to nothing is hidden rather than drawn as a sliver.
        widget->setVisible(!rect.isEmpty());
    };
    place(m_buttonPane, m_layout.buttonPane());
    place(m_tablePane, m_layout.tablePane());
    place(m_statusWindow, m_layout.statusWindow());
    if (m_cover)
        m_cover->setGeometry(m_layout.panelCover());
    m_verticalBar->setGeometry(m_layout.verticalHandle());
    m_horizontalBar->setGeometry(m_layout.horizontalHandle());
    // The bars are raised above the panes, and the cover, when shown, is raised last so it sits
    // above everything.
    m_verticalBar->raise();
    m_horizontalBar->raise();
    if (m_cover && m_cover->isVisible())
        m_cover->raise();
}

} // namespace quillon

#include "moc_workarea.cpp"
