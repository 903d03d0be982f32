/*
 * Builds the status bar from four sunken label panels and a one-second timer that rewrites the
 * date and time. The com panel holds either a lasting link status or a notice that clearNotice
 * removes. A left click with Ctrl and Alt emits a signal instead of reaching QStatusBar.
 */
#include "ui/main/mainstatusbar.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>

#include "ui/common/uitext.h"

namespace quillon {
namespace {

QLabel *makePanel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(6, 0, 6, 0);
    return label;
}

} // namespace

MainStatusBar::MainStatusBar(QWidget *parent)
    : QStatusBar(parent),
      m_date(makePanel(this, "Date")),
      m_time(makePanel(this, "Time")),
      m_comStatus(makePanel(this, "ComStatus")),
      m_portDevice(makePanel(this, "PortDevice")),
      m_clock(new QTimer(this))
{
    setObjectName(QStringLiteral("staDateTime"));
    setSizeGripEnabled(false);
    // Overrides the centred alignment that makePanel gives.
    m_comStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The panel takes the width the bar leaves; a long text (a frequency notice) is cut there
    // rather than widening the window, and shown whole as the tooltip.
    m_comStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(m_date);
    addWidget(m_time);
    // Stretch 1 hands the com panel whatever width the other panels leave.
    addWidget(m_comStatus, 1);
    addWidget(m_portDevice);
    // Filled once before the timer starts, so the panels are not empty during the first second.
    updateClock();
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &MainStatusBar::updateClock);
    m_clock->start();
}

void MainStatusBar::setComStatus(const QString &text)
{
    // Any new text, including a link status arriving over a notice, ends the notice state.
    m_noticeShown = false;
    m_comStatus->setText(text);
    m_comStatus->setToolTip(text);
}

void MainStatusBar::showNotice(const QString &text)
{
    setComStatus(text);
    // Set after setComStatus, which has just cleared it.
    m_noticeShown = true;
}

void MainStatusBar::clearNotice()
{
    if (m_noticeShown)
        setComStatus(QString());
}

QString MainStatusBar::comStatus() const
{
    return m_comStatus->text();
}

void MainStatusBar::setPortDevice(const QString &text, int averageChars)
{
    m_portDeviceText = text;
    const QString shown = ElidedName(text, m_portDevice->font(), averageChars);
    m_portDevice->setText(shown);
    // The tooltip stays empty when nothing was cut; otherwise it shows a cut at twice the width,
    // measured in the tooltip font.
    m_portDevice->setToolTip(shown == text ? QString() : ElidedName(text, QToolTip::font(), 2 * averageChars));
}

QString MainStatusBar::dateText() const
{
    return m_date->text();
}

QString MainStatusBar::timeText() const
{
    return m_time->text();
}

void MainStatusBar::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    // A default-constructed QLocale follows the application's default locale.
    const QLocale locale;
    m_date->setText(locale.toString(now.date(), QLocale::ShortFormat));
    m_time->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

void MainStatusBar::mousePressEvent(QMouseEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    // Shift must be up; other modifiers such as Meta are not checked.
    if (event->button() == Qt::LeftButton && (held & Qt::ControlModifier) && (held & Qt::AltModifier)
        && !(held & Qt::ShiftModifier)) {
        event->accept();
        emit advancedToggleRequested();
        return;
    }
    // Any other press goes on to QStatusBar.
    QStatusBar::mousePressEvent(event);
}

} // namespace quillon

#include "moc_mainstatusbar.cpp"
