/*
 * Answers F1 and Help > Manual by opening the help file at a topic. In the main window, F1 comes
 * through a window-wide shortcut action. In any other window, an application-wide event filter
 * catches the key press. Both paths end in showHelpFor, which walks up from the widget through its
 * parents and takes the first topic found: the channel grid's column topic, a numeric helpTopic
 * property or an objectName that FindHelpTopic knows. If none is found, it falls back to the main
 * window's topic.
 */
#include "ui/main/mainhelp.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>

#include "text/stringtable.h"
#include "ui/channels/channelgrid.h"
#include "ui/help/helplauncher.h"
#include "ui/help/helptopics.h"
#include "ui/main/frmabout.h"

namespace quillon {
namespace {

const QString kHelpFileName = QStringLiteral("Halvex_e.chm");

// The topic F1 shows when nothing nearer has one.
const QString kMainTopic = QStringLiteral("frmMain");

} // namespace

MainHelp::MainHelp(QWidget *window, const ChannelGrid &grid, QAction *manual, QAction *about, QObject *parent)
    : QObject(parent),
      m_window(window),
      m_grid(grid),
      m_help(std::make_unique<HelpLauncher>(QCoreApplication::applicationDirPath() + QLatin1Char('/')))
{
    setObjectName(QStringLiteral("MainHelp"));
    // The action belongs to the window and is added to it, so F1 works wherever the focus sits
    // inside the main window.
    auto *help = new QAction(m_window);
    help->setObjectName(QStringLiteral("Help"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WindowShortcut);
    m_window->addAction(help);
    connect(help, &QAction::triggered, this, &MainHelp::showHelp);
    connect(manual, &QAction::triggered, this, &MainHelp::showManual);
    connect(about, &QAction::triggered, this, [this] {
        frmAbout box(m_window);
        box.exec();
    });
    // F1 in the other windows (modal ones block the main window's shortcut).
    qApp->installEventFilter(this);
}

MainHelp::~MainHelp()
{
    qApp->removeEventFilter(this);
}

void MainHelp::startUp()
{
    // helpFilePath joins this folder with the file name, so before startUp it returns the bare
    // name alone.
    m_applicationFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString MainHelp::helpFilePath() const
{
    return m_applicationFolder + kHelpFileName;
}

void MainHelp::showHelp()
{
    // With no widget holding focus, the search starts at the main window itself.
    showHelpFor(QApplication::focusWidget() ? QApplication::focusWidget() : m_window);
}

void MainHelp::showHelpFor(QWidget *widget)
{
    const int language = LanguageIndex();
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        // The channel table knows the topic of its current column (also inside its editors).
        if (w == &m_grid && m_grid.helpTopic() != 0) {
            m_help->showTopic(m_grid.helpTopic(), language);
            return;
        }
        bool isNumber = false;
        // A property that is missing or not a number fails the toInt check, and a number
        // FindHelpTopic does not know is passed over; either way the walk goes on to the name,
        // then the parent.
        const int context = w->property("helpTopic").toInt(&isNumber);
        if (isNumber && FindHelpTopic(context)) {
            m_help->showTopic(context, language);
            return;
        }
        if (FindHelpTopic(w->objectName())) {
            m_help->showTopic(w->objectName(), language);
            return;
        }
    }
    m_help->showTopic(kMainTopic, language);
}

void MainHelp::showManual()
{
    m_help->showContents(LanguageIndex());
}

bool MainHelp::eventFilter(QObject *watched, QEvent *event)
{
    // Only a bare F1 counts; Shift+F1 or Ctrl+F1 pass through untouched.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1
        && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // The main window has its own F1; the manual's window has nothing to ask for.
        if (widget->window() != m_window && !qobject_cast<HelpWindow *>(widget->window())) {
            showHelpFor(widget);
            // Returning true consumes the key press, so the widget itself never sees this F1.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quillon

#include "moc_mainhelp.cpp"
