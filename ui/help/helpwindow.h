#pragma once

#include <QString>
#include <QWidget>

#include "ui/common/helpcontext.h"

class QTextBrowser;
class QToolBar;
class QAction;

namespace quillon {

struct HelpTopic;

/// The manual (`frmHelp`): the HTML pages compiled into the program, in a QTextBrowser with
/// Back, Forward and Contents. Links between the pages, and to the other language, work inside it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    /// Shows the page of `context` in `language` (0 English, 1 Chinese); HelpContext::None shows
    /// the contents and gives false.
    bool showTopic(HelpContext context, int language);
    /// The same for a context number from a widget's "helpTopic" property; a number that names no
    /// topic shows the contents and gives false.
    bool showTopic(int contextNumber, int language);
    /// The same for a topic name: a window's objectName or an area of the main window.
    bool showTopic(const QString &name, int language);

    QTextBrowser *browser() const { return m_browser; }

private:
    void open(const HelpTopic &topic, int language);
    void applyLanguageTexts();

    QTextBrowser *m_browser = nullptr;
    QToolBar *m_toolBar = nullptr;
    QAction *m_back = nullptr;
    QAction *m_forward = nullptr;
    QAction *m_contents = nullptr;
    int m_language = 0;
};

} // namespace quillon
