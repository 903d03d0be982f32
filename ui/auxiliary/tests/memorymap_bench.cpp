// Times opening the memory map and scrolling it from the top to the bottom, one page at a time,
// drawing every page (run under a screen or with QT_QPA_PLATFORM=offscreen). A benchmark.

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "ui/auxiliary/frmmemorymap.h"
#include "ui/common/gridview.h"

using namespace quillon;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Document document;
    QTextStream out(stdout);
    std::vector<double> opens, scrolls;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        frmMemoryMap dialog(document);
        dialog.show();
        QApplication::processEvents();
        const qint64 open = timer.nsecsElapsed();

        timer.restart();
        QScrollBar *bar = dialog.grid()->verticalScrollBar();
        int pages = 0;
        for (int value = bar->minimum(); value <= bar->maximum(); value += bar->pageStep(), ++pages) {
            bar->setValue(value);
            dialog.grid()->viewport()->repaint();
        }
        const qint64 scroll = timer.nsecsElapsed();
        out << "open " << open / 1000000.0 << " ms, scroll " << pages << " pages " << scroll / 1000000.0 << " ms\n";
        out.flush();
        opens.push_back(open / 1e6);
        scrolls.push_back(scroll / 1e6);
    }
    std::sort(opens.begin(), opens.end());
    std::sort(scrolls.begin(), scrolls.end());
    out << "BENCH memory map opened|" << QString::number(opens[opens.size() / 2], 'f', 1) << "|ms|-|-\n";
    out << "BENCH memory map scrolled through, every page drawn|" << QString::number(scrolls[scrolls.size() / 2], 'f', 1)
        << "|ms|-|-\n";
    return 0;
}
