// Times opening the memory map and scrolling it from the top to the bottom, one page at a time,
// drawing every page (run under a screen or with QT_QPA_PLATFORM=offscreen).

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextStream>

#include "ui/auxiliary/frmmemorymap.h"
#include "ui/common/gridview.h"

using namespace quillon;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Document document;
    QTextStream out(stdout);
    for (int run = 0; run < 3; ++run) {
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
    }
    return 0;
}
