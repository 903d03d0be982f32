#pragma once

#include <QPointer>
#include <QString>

#include "ui/help/helpwindow.h"

namespace quillon {

/// What F1 and Help > Manual open: the radio software's help file "Halvex_e.chm" when it lies in
/// the application folder (opened by the desktop, as the original did), otherwise the built-in
/// manual in one HelpWindow, created on first use and raised on every later request.
class HelpLauncher {
public:
    static const QString kHelpFileName;

    explicit HelpLauncher(QString applicationFolder);
    ~HelpLauncher();
    HelpLauncher(const HelpLauncher &) = delete;
    HelpLauncher &operator=(const HelpLauncher &) = delete;

    void showTopic(HelpContext context, int language);
    /// A context number from a widget's "helpTopic" property.
    void showTopic(int contextNumber, int language);
    void showTopic(const QString &name, int language);

    /// Help > Manual: the built-in manual's contents, whether or not the help file is present.
    void showContents(int language);

    /// True when the help file is present and is opened instead of the manual.
    bool usesHelpFile() const;
    /// The manual's window once it has been opened; null before.
    HelpWindow *window() const { return m_window; }

private:
    HelpWindow *manual();

    QString m_applicationFolder;
    QPointer<HelpWindow> m_window;
};

} // namespace quillon
