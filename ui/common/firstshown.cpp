#include "ui/common/firstshown.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace quillon {
namespace {

// Waits for the window's first paint event: the window is exposed and its contents are being
// drawn; the action runs once that drawing has reached the screen.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget *window, std::function<void()> action)
        : QObject(window), m_window(window), m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            QTimer::singleShot(0, m_window, std::move(m_action));
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_action;
};

} // namespace

void AfterFirstShown(QWidget *window, std::function<void()> action)
{
    new FirstPaintWatcher(window, std::move(action));
}

} // namespace quillon
