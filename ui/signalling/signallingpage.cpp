#include "ui/signalling/signallingpage.h"

#include "ui/signalling/entermove.h"

namespace quillon {

SignallingPage::SignallingPage(MemoryImage &image, QWidget *parent) : QWidget(parent), m_image(image) {}

void SignallingPage::focusSave()
{
    FocusControl(m_saveButton);
}

} // namespace quillon
