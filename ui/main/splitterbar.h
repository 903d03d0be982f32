#pragma once

#include <QWidget>

namespace quillon {

/// A bar between two panes of the main window that the user drags with the left mouse button.
/// It only reports where the mouse wants it (in its parent's coordinates); the parent's layout
/// decides where it goes.
class SplitterBar : public QWidget {
    Q_OBJECT

public:
    SplitterBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    Qt::Orientation orientation() const { return m_orientation; }

signals:
    /// The wanted position of the bar's left (vertical bar) or top (horizontal bar) edge.
    void dragged(int position);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int along(const QPoint &point) const;

    Qt::Orientation m_orientation;
    bool m_dragging = false;
    int m_grabOffset = 0;
};

} // namespace quillon
