#pragma once

#include <QWidget>

class QToolButton;

namespace quillon {

/// The up-down spin control beside a text box: two small arrow buttons that repeat while held.
/// It has no value of its own; the page steps the number shown in the box.
class SpinButtons : public QWidget {
    Q_OBJECT

public:
    explicit SpinButtons(QWidget *parent = nullptr);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    /// +1 for the up arrow, -1 for the down arrow.
    void stepped(int direction);

private:
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace quillon
