/*
 * Gives dialogs Enter handling and Tab-style focus moves through an event filter and a synthetic
 * key press.
 */
#include "ui/common/entermove.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace quillon {
namespace {

class EnterFilter : public QObject {
public:
    // The filter is a child of the widget, so it is deleted with it.
    EnterFilter(QWidget *widget, std::function<void()> action) : QObject(widget), m_action(std::move(action)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // The keypad bit is masked out, so the keypad's Enter counts, but any other modifier
            // (Shift+Enter) passes through.
            const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
                m_action();
                // Returning true consumes the key, so the widget never sees it.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

void OnEnter(QWidget *widget, std::function<void()> action)
{
    widget->installEventFilter(new EnterFilter(widget, std::move(action)));
}

void PressTab(QWidget *widget)
{
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // A synthetic Tab goes through the widget's own key handling, so the focus moves the way a
    // real Tab would.
    QCoreApplication::sendEvent(widget, &tab);
}

void FocusControl(QWidget *widget)
{
    // A null widget is ignored.
    if (widget)
        widget->setFocus(Qt::TabFocusReason);
}

} // namespace quillon
