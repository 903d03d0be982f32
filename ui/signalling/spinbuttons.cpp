/*
 * Builds the spin control as two stacked arrow tool buttons in an 18 by 24 box with no margins or
 * spacing. Each click, repeated while a button is held, becomes a stepped signal of +1 or -1.
 */
#include "ui/signalling/spinbuttons.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace quillon {

SpinButtons::SpinButtons(QWidget *parent) : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton *button : {m_up, m_down}) {
        button->setArrowType(button == m_up ? Qt::UpArrow : Qt::DownArrow);
        button->setAutoRepeat(true);
        // The buttons take no focus, so clicking them leaves the focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(18, 12);
        button->setIconSize(QSize(8, 6));
        layout->addWidget(button);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { emit stepped(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit stepped(-1); });
    setFixedSize(18, 24);
}

} // namespace quillon

#include "moc_spinbuttons.cpp"
