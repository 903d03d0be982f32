// Timings of the main window on this machine (a benchmark, not a test): the language switch with 128
// programmed channels (the table rebuilt for a replaced document and repainted) and start-up until the
// window is shown; opening the manual. Prints medians in milliseconds (print_bench times the print
// preview).
//   mainwindow_bench [RUNS]

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "text/stringtable.h"
#include "ui/channels/channelgrid.h"
#include "ui/help/helplauncher.h"
#include "ui/main/tests/windowfixture.h"

using namespace quillon;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 21;

    std::vector<double> startUp;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir dir;
        QElapsedTimer clock;
        clock.start();
        auto window = std::make_unique<frmMain>(WindowFixture::options(dir.filePath(QStringLiteral("q.ini"))));
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return 1;
        startUp.push_back(clock.nsecsElapsed() / 1e6);
    }

    WindowFixture f;
    f.programChannels(1, 128);
    f.window().show();
    if (!QTest::qWaitForWindowExposed(&f.window()))
        return 1;
    ChannelGrid *grid = f.window().findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"));
    std::vector<double> refresh, languageSwitch;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        f.window().document().replace(f.window().document().image().bytes(), kUntitled);
        grid->viewport()->repaint();
        refresh.push_back(clock.nsecsElapsed() / 1e6);

        clock.restart();
        f.window().switchLanguage(i % 2 == 0 ? kChinese : kEnglish);
        grid->viewport()->repaint();
        languageSwitch.push_back(clock.nsecsElapsed() / 1e6);
    }
    // Help > Manual: the window created and its first page laid out and shown.
    std::vector<double> manual;
    for (int i = 0; i < runs; ++i) {
        HelpLauncher help(QStringLiteral("/nonexistent/"));
        QElapsedTimer clock;
        clock.start();
        help.showContents(i % 2);
        if (!QTest::qWaitForWindowExposed(help.window()))
            return 1;
        manual.push_back(clock.nsecsElapsed() / 1e6);
    }

    std::printf("runs %d\n", runs);
    std::printf("manual opened (contents shown): median %.2f ms\n", median(manual));
    std::printf("start-up to window shown: median %.2f ms\n", median(startUp));
    std::printf("replaced document + repaint (128 channels): median %.2f ms\n", median(refresh));
    std::printf("language switch (all texts + refresh + repaint): median %.2f ms\n", median(languageSwitch));
    std::printf("BENCH main window built and shown, in process|%.1f|ms|-|-\n", median(startUp));
    std::printf("BENCH table rebuilt for a replaced document and repainted, 128 channels|%.2f|ms|-|-\n", median(refresh));
    std::printf("BENCH language switch, 128 channels|%.2f|ms|-|-\n", median(languageSwitch));
    std::printf("BENCH manual opened|%.1f|ms|-|-\n", median(manual));
    return 0;
}
