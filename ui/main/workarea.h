#pragma once

#include <QWidget>

#include "ui/main/splitlayout.h"

namespace quillon {

class SplitterBar;

/// The main window's central widget: lays out the channel button pane, the table pane and the
/// status window around the two splitter bars by `SplitLayout`.
class WorkArea : public QWidget {
    Q_OBJECT

public:
    explicit WorkArea(QWidget *parent = nullptr);

    /// The three panes (reparented to the work area). Any of them may be null.
    void setPanes(QWidget *buttonPane, QWidget *tablePane, QWidget *statusWindow);
    /// A widget laid over the button and table panes while shown (the single-channel panel).
    void setPanelCover(QWidget *cover);

    /// Bar thickness in pixels for this screen: 60 twips.
    static int barThickness(const QWidget *widget);
    /// Twips to pixels on the screen of `widget`.
    static int twipsToPixels(const QWidget *widget, int twips);

    const SplitLayout &layoutState() const { return m_layout; }
    void setBars(int x, int y);
    void setButtonsShown(bool shown);
    void setStatusShown(bool shown);

    SplitterBar *verticalBar() const { return m_verticalBar; }
    SplitterBar *horizontalBar() const { return m_horizontalBar; }

    /// Places every child by the layout (also done on every resize).
    void relayout();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    SplitLayout m_layout;
    SplitterBar *m_verticalBar = nullptr;
    SplitterBar *m_horizontalBar = nullptr;
    QWidget *m_buttonPane = nullptr;
    QWidget *m_tablePane = nullptr;
    QWidget *m_statusWindow = nullptr;
    QWidget *m_cover = nullptr;
};

} // namespace quillon
