// Opens a signalling window on the default image for a look at it (not a test):
//   signalling_preview <page 0-6 | emb> <language 0 | 1> [milliseconds] [edit]
// With "edit", the in-cell editor of the page's grid is opened on row 1 with a typed "1".
#include <QApplication>
#include <QTimer>
#include <QTest>
#include <QTreeWidget>

#include "model/document.h"
#include "text/stringtable.h"
#include "ui/signalling/frmembmsg.h"
#include "ui/signalling/frmopsign.h"
#include "ui/signalling/signalgrid.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("5");
    quillon::SetLanguageIndex(argc > 2 ? std::atoi(argv[2]) : 0);
    const int lifetime = argc > 3 ? std::atoi(argv[3]) : 3000;

    // A new document holds the default image.
    quillon::Document image;

    QTimer::singleShot(lifetime, &app, &QApplication::quit);
    if (what == QLatin1String("emb")) {
        quillon::frmEmbMsg window(image);
        window.show();
        return app.exec();
    }
    quillon::FrmOpSign window(image);
    const char *keys[] = {"C0", "C1", "C2", "C3", "C4", "B0", "B1"};
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("TreeOPS"));
    const QString key = QLatin1String(keys[what.toInt() % 7]);
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key)
            tree->setCurrentItem(*it);
    window.show();
    if (argc > 4) {
        QTimer::singleShot(500, &window, [&window] {
            for (auto *grid : window.findChildren<quillon::SignalGrid *>())
                if (grid->isVisible()) {
                    grid->setFocus();
                    grid->setCurrentCell(1, 1);
                    QTest::keyClick(grid, Qt::Key_1);
                }
        });
    }
    return app.exec();
}
