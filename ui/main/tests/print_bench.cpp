// Timings of File > Print and File > Export PDF with 128 programmed channels (not a test): the
// print preview shown with every page painted, and the PDF file written. Prints the medians.
//   print_bench [RUNS]

#include <QApplication>
#include <QElapsedTimer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/channels/channelgrid.h"
#include "ui/main/channelprinter.h"
#include "ui/main/printcommands.h"
#include "ui/main/tests/windowfixture.h"

using namespace quillon;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char *figure, double value, const char *goal, const char *reference)
{
    std::printf("BENCH %s|%.1f|ms|%s|%s\n", figure, value, goal, reference);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 7;

    WindowFixture f;
    f.programChannels(1, 128);
    f.window().show();
    if (!QTest::qWaitForWindowExposed(&f.window()))
        return 1;
    const ChannelGrid &grid = *f.window().findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"));

    // File > Print: the texts taken, the preview dialog shown and every page painted.
    std::vector<double> preview;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(QPageLayout::Landscape);
        QPrintPreviewDialog dialog(&printer, &f.window());
        const ChannelPrinter pages(grid, f.window().document(), QStringLiteral("bench.dat"));
        bool painted = false;
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *target) {
            pages.print(*target);
            painted = true;
        });
        dialog.show();
        if (!QTest::qWaitFor([&painted] { return painted; }, 30000))
            return 1;
        QApplication::processEvents();
        preview.push_back(clock.nsecsElapsed() / 1e6);
    }

    // File > Export PDF: the pages drawn and the file written.
    std::vector<double> pdf;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!f.window()
                 .findChild<PrintCommands *>(QStringLiteral("PrintCommands"))
                 ->exportPdf(f.path(QStringLiteral("bench.pdf"))))
            return 1;
        pdf.push_back(clock.nsecsElapsed() / 1e6);
    }

    std::printf("runs %d\n", runs);
    // The references: the same figures when the settings page was a picture of the Function
    // Setting page drawn at the printer's resolution (median of 5 on the shared build machine).
    report("print preview of 128 channels", median(preview), "<= 250", "2426");
    report("PDF export of 128 channels", median(pdf), "<= 250", "330");
    return 0;
}
