/*
 * Turns the two bar positions and the area size into pane rectangles. The stored m_x and m_y may
 * lie outside the area (after setBars or setButtonsShown), so each getter clamps them when it
 * builds a rectangle. tableLeft and tableHeight are the shared clamped edges that the panes and
 * bars are built from.
 */
#include "ui/main/splitlayout.h"

#include <algorithm>

namespace quillon {
namespace {

int clampTo(int value, int low, int high)
{
    // Expects low <= high, and callers keep high at 0 or more; if high were lower, low would win.
    return std::max(low, std::min(value, high));
}

} // namespace

void SplitLayout::setArea(const QSize &area)
{
    m_area = QSize(std::max(0, area.width()), std::max(0, area.height()));
    // Keeps a hidden status window at the new bottom edge: a height change from 400 to 500 moves y
    // from 400 to 500.
    if (m_statusAtBottom)
        m_y = m_area.height();
}

void SplitLayout::setBars(int x, int y)
{
    m_x = x;
    m_y = y;
    m_statusAtBottom = false;
}

void SplitLayout::dragVerticalBar(int x)
{
    m_x = clampTo(x, 0, std::max(0, m_area.width() - m_bar));
}

void SplitLayout::dragHorizontalBar(int y)
{
    m_y = clampTo(y, 0, std::max(0, m_area.height() - m_bar));
    // Dragging the horizontal bar ends the hidden state; dragging the vertical bar leaves it
    // alone.
    m_statusAtBottom = false;
}

void SplitLayout::setButtonsShown(bool shown)
{
    // Example with width 600 and bar 4: shown gives x = 100 and a table from 104. Hidden gives x =
    // -4, so the table starts at 0 and the button pane and bar are 0 wide.
    m_x = shown ? m_area.width() / 6 : -m_bar;
}

void SplitLayout::setStatusShown(bool shown)
{
    m_statusAtBottom = !shown;
    // Example with height 400: shown gives y = 300. Hidden gives y = 400, which leaves a status
    // window 0 tall.
    m_y = shown ? m_area.height() * 3 / 4 : m_area.height();
}

int SplitLayout::tableLeft() const
{
    return clampTo(m_x + m_bar, 0, m_area.width());
}

int SplitLayout::tableHeight() const
{
    return clampTo(m_y, 0, m_area.height());
}

QRect SplitLayout::buttonPane() const
{
    return QRect(0, 0, clampTo(m_x, 0, m_area.width()), m_area.height());
}

QRect SplitLayout::verticalBar() const
{
    const int left = clampTo(m_x, 0, m_area.width());
    return QRect(left, 0, tableLeft() - left, m_area.height());
}

QRect SplitLayout::tablePane() const
{
    const int left = tableLeft();
    return QRect(left, 0, m_area.width() - left, tableHeight());
}

QRect SplitLayout::horizontalBar() const
{
    const int top = tableHeight();
    // With y at the bottom edge, the bar's bottom is cut to the area, so the bar is 0 tall.
    const int bottom = clampTo(m_y + m_bar, 0, m_area.height());
    const int left = tableLeft();
    return QRect(left, top, m_area.width() - left, bottom - top);
}

QRect SplitLayout::statusWindow() const
{
    const int top = clampTo(m_y + m_bar, 0, m_area.height());
    const int left = tableLeft();
    return QRect(left, top, m_area.width() - left, m_area.height() - top);
}

QRect SplitLayout::panelCover() const
{
    return QRect(0, 0, m_area.width(), tableHeight());
}

QRect SplitLayout::verticalHandle() const
{
    // Unlike verticalBar, this keeps the full thickness: with x = -4 the handle spans x 0 to 4.
    const int x = clampTo(m_x, 0, std::max(0, m_area.width() - m_bar));
    return QRect(x, 0, std::min(m_bar, m_area.width()), m_area.height());
}

QRect SplitLayout::horizontalHandle() const
{
    // A hidden status window at height 400 with bar 4 puts this handle at y 396.
    const int y = clampTo(m_y, 0, std::max(0, m_area.height() - m_bar));
    const int left = clampTo(m_x + m_bar, 0, m_area.width());
    return QRect(left, y, m_area.width() - left, std::min(m_bar, m_area.height()));
}

} // namespace quillon
