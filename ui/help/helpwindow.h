#pragma once

#include <QString>
#include <QWidget>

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

    /// Shows the page of context number `context` (7007-7012: the channel table's columns) in
    /// `language` (0 English, 1 Chinese); an unknown number shows the contents. False when the
    /// number is unknown.
    bool showTopic(int context, int language);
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
