/*
 * Holds the document's path, starting at kUntitled, and derives untitled state and window title
 * from it.
 */
#include "ui/main/document.h"

#include "files/document.h"

namespace quillon {

Document::Document() : m_path(QString::fromLatin1(kUntitled)) {}

bool Document::isUntitled() const
{
    return m_path == QLatin1String(kUntitled);
}

QString Document::DocumentTitle() const
{
    return QString::fromStdString(quillon::DocumentTitle(m_path.toStdString()));
}

} // namespace quillon
