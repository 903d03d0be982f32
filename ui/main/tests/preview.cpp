// Shows the main window in a given state, to look at it under a screen (not a test):
//   mainwindow_preview [--zh] [--menu mnuSet] [--about] [--no-buttons] [FILE.dat]

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "text/stringtable.h"
#include "ui/main/frmmain.h"
#include "ui/main/tests/windowfixture.h"
#include "ui/main/workarea.h"

using namespace quillon;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTemporaryDir dir;
    frmMain window(WindowFixture::options(dir.filePath(QStringLiteral("q.ini"))));
    window.show();
    for (const QString &arg : args) {
        if (arg.endsWith(QLatin1String(".dat")))
            window.openFile(arg);
    }
    if (args.contains(QLatin1String("--zh")))
        window.switchLanguage(kChinese);
    if (args.contains(QLatin1String("--no-buttons")))
        window.menuItem(QStringLiteral("mnuView_Buttons"))->trigger();
    window.setAdvancedShown(true);
    window.appendStatusLog(QStringLiteral("Opening Port...\r\nTransfering data blocks...\r\nComplete.\r\n"));
    window.setComStatus(QStringLiteral("COM1"));
    const int menuAt = args.indexOf(QLatin1String("--menu"));
    if (menuAt >= 0 && menuAt + 1 < args.size()) {
        QAction *item = window.menuItem(args[menuAt + 1]);
        QTimer::singleShot(300, &window, [&window, item] {
            const QRect bar = window.menuBar()->actionGeometry(item);
            item->menu()->popup(window.menuBar()->mapToGlobal(bar.bottomLeft()));
        });
    }
    if (args.contains(QLatin1String("--about")))
        QTimer::singleShot(300, &window, [&window] { window.showAbout(); });
    return app.exec();
}
