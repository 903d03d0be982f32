// Time to open the service window: construction, texts, pages built and loaded, first paint.
// Prints the median of repeated openings; not a test.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "model/document.h"
#include "text/stringtable.h"
#include "ui/service/frmadv.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quillon::Document document; // the default image with the default bands
    constexpr int kRuns = 25;
    for (int language : {quillon::kEnglish, quillon::kChinese}) {
        quillon::SetLanguageIndex(language);
        std::vector<qint64> micros;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer clock;
            clock.start();
            quillon::frmAdv window(document, [] { return QString(); });
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                return 1;
            micros.push_back(clock.nsecsElapsed() / 1000);
        }
        std::sort(micros.begin(), micros.end());
        std::printf("open service window (%s): median %.1f ms, min %.1f ms, max %.1f ms over %d runs\n",
                    language == quillon::kEnglish ? "English" : "Chinese", micros[kRuns / 2] / 1000.0,
                    micros.front() / 1000.0, micros.back() / 1000.0, kRuns);
        std::printf("BENCH service window opened (%s)|%.1f|ms|-|-\n",
                    language == quillon::kEnglish ? "English" : "Chinese", micros[kRuns / 2] / 1000.0);
    }
    return 0;
}
