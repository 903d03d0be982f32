/*
 * Turns an undo step's name into text: none for text 0, otherwise with the number put in where the
 * text has %1.
 */
#include "ui/common/documentpage.h"

#include "ui/common/uitext.h"

namespace quillon {

QString StepNameText(StepName name)
{
    if (name.text == 0)
        return QString();
    const QString text = UiText(name.text);
    return text.contains(QLatin1String("%1")) ? text.arg(name.number) : text;
}

} // namespace quillon
