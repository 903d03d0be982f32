// The service window on a chosen page and in a chosen language, to look at under a screen:
//   service_preview [en|zh] [A|C|B0|B1|B2|B3] [PNG]
// With PNG the window is grabbed into that file and the program ends.

#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include "model/document.h"
#include "text/stringtable.h"
#include "ui/common/uitext.h"
#include "ui/service/frmadv.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    quillon::SetLanguageIndex(args.value(1) == QLatin1String("zh") ? quillon::kChinese : quillon::kEnglish);
    quillon::ApplyToolkitLanguage(quillon::LanguageIndex());
    quillon::Document document; // the default image with the default bands
    quillon::frmAdv window(document, [] { return QString(); });
    window.show();
    window.selectNode(args.value(2, QStringLiteral("A")));
    const QString png = args.value(3);
    if (!png.isEmpty()) {
        QTimer::singleShot(500, &window, [&] {
            window.grab().save(png);
            app.quit();
        });
    }
    return app.exec();
}
