/*
 * Turns left-button drags into dragged signals. The press records where in the bar it was grabbed,
 * each move reports the parent-coordinate position minus that offset, and the release ends the
 * drag.
 */
#include "ui/main/splitterbar.h"

#include <QMouseEvent>

namespace quillon {

SplitterBar::SplitterBar(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent), m_orientation(orientation)
{
    // A vertical bar moves sideways, hence the horizontal split cursor.
    setCursor(orientation == Qt::Vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
    setAttribute(Qt::WA_NoSystemBackground, false);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
}

int SplitterBar::along(const QPoint &point) const
{
    return m_orientation == Qt::Vertical ? point.x() : point.y();
}

void SplitterBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // Other buttons are passed on to the parent.
        event->ignore();
        return;
    }
    m_dragging = true;
    m_grabOffset = along(event->position().toPoint());
}

void SplitterBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const QPoint inParent = mapToParent(event->position().toPoint());
    // A press at x 3 in the bar, then the mouse at parent x 150, gives dragged(147), so the
    // grabbed point stays under the cursor.
    emit dragged(along(inParent) - m_grabOffset);
}

void SplitterBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

} // namespace quillon

#include "moc_splitterbar.cpp"
