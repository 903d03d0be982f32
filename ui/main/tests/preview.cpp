// Shows the main window in a given state, to look at it under a screen (not a test):
//   mainwindow_preview [--zh] [--menu mnuSet] [--about] [--no-buttons] [--panel]
//                      [--window radio|memorymap|columns] [--shot FILE.png] [FILE.dat]
// With --shot the window (or the dialog named by --window) is saved as a picture and the
// program ends.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "text/stringtable.h"
#include "ui/channels/channelgrid.h"
#include "ui/channels/picgui.h"
#include "ui/main/frmmain.h"
#include "ui/main/mainstatusbar.h"
#include "ui/main/tests/windowfixture.h"
#include "ui/main/workarea.h"

using namespace quillon;

// Builds the window on a settings file inside a temporary folder, so the user's own settings are
// neither read nor changed; the timed steps below run only once app.exec() starts the event loop.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTemporaryDir dir;
    // dir must outlive window because the settings file lives in it; both end together when main
    // returns.
    frmMain window(WindowFixture::options(dir.filePath(QStringLiteral("q.ini"))));
    window.show();
    for (const QString &arg : args) {
        // Each argument ending in ".dat" is opened in turn, so when several are given the last one
        // is the document left on screen.
        if (arg.endsWith(QLatin1String(".dat")))
            window.openFile(arg);
    }
    if (args.contains(QLatin1String("--zh")))
        window.switchLanguage(kChinese);
    if (args.contains(QLatin1String("--no-buttons")))
        window.findChild<QAction *>(QStringLiteral("mnuView_Buttons"))->trigger();
    window.findChild<QAction *>(QStringLiteral("mnuProgram_Advanced"))->setVisible(true);
    // Sample log text and a COM status, so those areas are not empty in the picture.
    window.appendStatusLog(QStringLiteral("Opening Port...\r\nTransfering data blocks...\r\nComplete.\r\n"));
    window.findChild<MainStatusBar *>(QStringLiteral("staDateTime"))->setComStatus(QStringLiteral("COM1"));
    // An option given as the last argument has no value and is ignored: with "--menu" alone,
    // menuAt + 1 equals args.size() and no menu pops up.
    const int menuAt = args.indexOf(QLatin1String("--menu"));
    if (menuAt >= 0 && menuAt + 1 < args.size()) {
        QAction *item = window.findChild<QAction *>(args[menuAt + 1]);
        // The 300 ms wait lets the shown window lay out its menu bar, so actionGeometry returns
        // the item's real place under which the menu opens.
        QTimer::singleShot(300, &window, [&window, item] {
            const QRect bar = window.menuBar()->actionGeometry(item);
            item->menu()->popup(window.menuBar()->mapToGlobal(bar.bottomLeft()));
        });
    }
    if (args.contains(QLatin1String("--about")))
        QTimer::singleShot(300, &window,
                           [&window] { window.findChild<QAction *>(QStringLiteral("mnuHelp_About"))->trigger(); });
    if (args.contains(QLatin1String("--panel"))) {
        window.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->setCurrentCell(1, 1);
        window.findChild<QAction *>(QStringLiteral("mnuSet_GUI"))->trigger();
    }
    const int shotAt = args.indexOf(QLatin1String("--shot"));
    const QString shot = shotAt >= 0 && shotAt + 1 < args.size() ? args[shotAt + 1] : QString();
    const int windowAt = args.indexOf(QLatin1String("--window"));
    const QString dialog = windowAt >= 0 && windowAt + 1 < args.size() ? args[windowAt + 1] : QString();
    if (!dialog.isEmpty()) {
        // A --window name other than the three below opens nothing, and the shot then saves the
        // main window.
        QTimer::singleShot(300, &window, [&window, dialog] {
            if (dialog == QLatin1String("radio"))
                window.findChild<QAction *>(QStringLiteral("mnuProgram_Radio"))->trigger();
            else if (dialog == QLatin1String("memorymap"))
                emit window.memoryMapRequested();
            else if (dialog == QLatin1String("columns"))
                window.findChild<QAction *>(QStringLiteral("mnuView_Columns"))->trigger();
        });
    }
    if (!shot.isEmpty()) {
        // At 1200 ms this runs after every 300 ms step, so a dialog opened by --window or --about
        // is the active modal widget that gets saved; with none open, the main window is saved.
        QTimer::singleShot(1200, &window, [&window, shot] {
            QWidget *shown = QApplication::activeModalWidget();
            (shown ? shown : &window)->grab().save(shot);
            // The dialog is closed before quit is queued, so quitting happens on a later turn of
            // the event loop.
            if (auto *modal = qobject_cast<QDialog *>(shown))
                modal->reject();
            QTimer::singleShot(0, qApp, &QApplication::quit);
        });
    }
    return app.exec();
}
