/*
 * Reports a press on a service frame, after the group box's own handling, as clicked.
 */
#include "ui/service/servicepage.h"

#include <QMouseEvent>

namespace quillon {

void ServiceFrame::mousePressEvent(QMouseEvent *event)
{
    QGroupBox::mousePressEvent(event);
    emit clicked();
}

} // namespace quillon

#include "moc_servicepage.cpp"
