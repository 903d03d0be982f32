#pragma once

#include <QRect>
#include <QSize>

namespace quillon {

/// Geometry of the main window's work area (between toolbar and status bar): the channel button
/// pane on the left, the table pane right of the vertical bar, the status window below the
/// horizontal bar. The bars stay where they were put (window resizes do not move them) and every
/// pane is cut to the area, never given a negative size.
///
/// Positions and sizes are in pixels; `bar` is the thickness of both bars.
class SplitLayout {
public:
    explicit SplitLayout(int bar = 4) : m_bar(bar) {}

    int bar() const { return m_bar; }
    QSize area() const { return m_area; }
    /// A new work-area size: the bars keep their positions, except a hidden status window stays
    /// hidden at the new bottom edge.
    void setArea(const QSize &area);

    /// x of the vertical bar (left edge) and y of the horizontal bar (top edge).
    int barX() const { return m_x; }
    int barY() const { return m_y; }
    /// Places the bars without limits (start-up positions).
    void setBars(int x, int y);

    /// The bars follow the mouse: x is held to 0 .. width - bar, y to 0 .. height - bar.
    void dragVerticalBar(int x);
    void dragHorizontalBar(int y);

    /// View > Buttons: off puts the bar just left of the area (x = -bar), on at a sixth of the width.
    void setButtonsShown(bool shown);
    /// View > Status Window: off puts the bar at the bottom edge, on at three quarters of the height.
    void setStatusShown(bool shown);

    QRect buttonPane() const;
    QRect verticalBar() const;
    QRect tablePane() const;
    QRect horizontalBar() const;
    QRect statusWindow() const;
    /// The single-channel panel: the full width, as tall as the table pane.
    QRect panelCover() const;

    /// Where the bars can be grabbed: the bars themselves, held inside the area, so that a bar
    /// pushed to the edge by View > Buttons or View > Status Window can be dragged back.
    QRect verticalHandle() const;
    QRect horizontalHandle() const;

private:
    int tableLeft() const;
    int tableHeight() const;

    int m_bar;
    QSize m_area{0, 0};
    int m_x = 0;
    int m_y = 0;
    bool m_statusAtBottom = false;
};

} // namespace quillon
