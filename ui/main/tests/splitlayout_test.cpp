// The arithmetic of the work area's splitter bars, without a screen: each row runs a few steps
// on a layout with 4-pixel bars and checks the bar positions and the three panes.

#include <QTest>

#include "ui/main/splitlayout.h"

using quillon::SplitLayout;

// Test object with two slots: the table-driven panes check, and a separate check of the drag
// handles once bars leave the area.
class SplitLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a list of steps, the expected bar positions and the expected button, table
    // and status rectangles.
    void panes_data();
    void panes();
    void handlesStayGrabbable();
};

namespace {

// Steps: "area W H", "bars X Y", "dragV X", "dragH Y", "buttons on|off", "status on|off".
void run(SplitLayout &layout, const QStringList &steps)
{
    for (const QString &step : steps) {
        // Words are split on single spaces, so each step must keep exactly one space between its
        // words; a word that is not a number reads as 0 through toInt.
        const QStringList w = step.split(QLatin1Char(' '));
        // An unknown word fails the test, and QFAIL returns from run, so the steps after it are
        // not applied.
        if (w[0] == QLatin1String("area"))
            layout.setArea(QSize(w[1].toInt(), w[2].toInt()));
        else if (w[0] == QLatin1String("bars"))
            layout.setBars(w[1].toInt(), w[2].toInt());
        else if (w[0] == QLatin1String("dragV"))
            layout.dragVerticalBar(w[1].toInt());
        else if (w[0] == QLatin1String("dragH"))
            layout.dragHorizontalBar(w[1].toInt());
        else if (w[0] == QLatin1String("buttons"))
            layout.setButtonsShown(w[1] == QLatin1String("on"));
        else if (w[0] == QLatin1String("status"))
            layout.setStatusShown(w[1] == QLatin1String("on"));
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

} // namespace

void SplitLayoutTest::panes_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRect>("buttons");
    QTest::addColumn<QRect>("table");
    QTest::addColumn<QRect>("status");

    // Every row starts from a 600 x 500 area with the vertical bar at x 100 and the horizontal bar
    // at y 300. With 4-pixel bars the table starts at 104 and is 600 - 104 = 496 wide. The status
    // window starts at 304 and is 500 - 304 = 196 high.
    const QStringList start{"area 600 500", "bars 100 300"};
    QTest::newRow("start") << start << 100 << 300 << QRect(0, 0, 100, 500) << QRect(104, 0, 496, 300)
                           << QRect(104, 304, 496, 196);
    // Hiding the buttons puts the vertical bar at -4, so the table starts at -4 + 4 = 0 and spans
    // all 600 pixels.
    QTest::newRow("buttons off") << start + QStringList{"buttons off"} << -4 << 300 << QRect(0, 0, 0, 500)
                                 << QRect(0, 0, 600, 300) << QRect(0, 304, 600, 196);
    // Showing the buttons again puts the bar back at 100, which is 600 / 6.
    QTest::newRow("buttons on: a sixth") << start + QStringList{"buttons off", "buttons on"} << 100 << 300
                                         << QRect(0, 0, 100, 500) << QRect(104, 0, 496, 300)
                                         << QRect(104, 304, 496, 196);
    // A drag while the buttons are hidden places the bar at the dragged x (80), and the buttons
    // pane comes back 80 wide.
    QTest::newRow("buttons off, bar dragged right") << start + QStringList{"buttons off", "dragV 80"} << 80 << 300
                                                    << QRect(0, 0, 80, 500) << QRect(84, 0, 516, 300)
                                                    << QRect(84, 304, 516, 196);
    // Hiding the status window moves the horizontal bar to the area's height (500), leaving the
    // status window 0 high.
    QTest::newRow("status off") << start + QStringList{"status off"} << 100 << 500 << QRect(0, 0, 100, 500)
                                << QRect(104, 0, 496, 500) << QRect(104, 500, 496, 0);
    // The bar was dragged to 50, but showing the status window again puts it at 375, which is 500
    // * 3 / 4, not at 50. The status window then runs from 379 to the bottom, 121 high.
    QTest::newRow("status off and on: three quarters")
        << start + QStringList{"dragH 50", "status off", "status on"} << 100 << 375 << QRect(0, 0, 100, 500)
        << QRect(104, 0, 496, 375) << QRect(104, 379, 496, 121);
    // Drags clamp to the area less the bar width: 1000 becomes 600 - 4 = 596. A drag below zero
    // (the next row) becomes 0.
    QTest::newRow("drag past the right edge") << start + QStringList{"dragV 1000"} << 596 << 300
                                              << QRect(0, 0, 596, 500) << QRect(600, 0, 0, 300)
                                              << QRect(600, 304, 0, 196);
    QTest::newRow("drag past the left edge") << start + QStringList{"dragV -50"} << 0 << 300 << QRect(0, 0, 0, 500)
                                             << QRect(4, 0, 596, 300) << QRect(4, 304, 596, 196);
    // Clamped to 500 - 4 = 496, the bar's bottom row is 499, so the status window starts at 500
    // with no height.
    QTest::newRow("drag past the bottom") << start + QStringList{"dragH 900"} << 100 << 496 << QRect(0, 0, 100, 500)
                                          << QRect(104, 0, 496, 496) << QRect(104, 500, 496, 0);
    QTest::newRow("drag past the top") << start + QStringList{"dragH -9"} << 100 << 0 << QRect(0, 0, 100, 500)
                                       << QRect(104, 0, 496, 0) << QRect(104, 4, 496, 496);
    // A resize keeps both bars where they were; only the table's width and the status window's
    // height change.
    QTest::newRow("resize keeps the bars") << start + QStringList{"area 800 700"} << 100 << 300
                                           << QRect(0, 0, 100, 700) << QRect(104, 0, 696, 300)
                                           << QRect(104, 304, 696, 396);
    // After shrinking to 90 x 200, the bars keep 100 and 300, past the area. The panes are cut at
    // the area's edges, so none gets a negative size.
    QTest::newRow("shrink: no negative pane") << start + QStringList{"area 90 200"} << 100 << 300
                                              << QRect(0, 0, 90, 200) << QRect(90, 0, 0, 200)
                                              << QRect(90, 200, 0, 0);
    // A status window hidden before the resize stays hidden: the bar follows the new height to
    // 800.
    QTest::newRow("hidden status stays hidden when the window grows")
        << start + QStringList{"status off", "area 600 800"} << 100 << 800 << QRect(0, 0, 100, 800)
        << QRect(104, 0, 496, 800) << QRect(104, 800, 496, 0);
    // Once dragged back to 200, the bar keeps that position through the resize, and the status
    // window takes the added height (800 - 204 = 596).
    QTest::newRow("status dragged back into view stays put")
        << start + QStringList{"status off", "dragH 200", "area 600 800"} << 100 << 200 << QRect(0, 0, 100, 800)
        << QRect(104, 0, 496, 200) << QRect(104, 204, 496, 596);
    // The clamp uses the area current at the drag (300 x 200), giving 296 and 196.
    QTest::newRow("drag limits follow the current area")
        << start + QStringList{"area 300 200", "dragV 999", "dragH 999"} << 296 << 196 << QRect(0, 0, 296, 200)
        << QRect(300, 0, 0, 196) << QRect(300, 200, 0, 0);
}

void SplitLayoutTest::panes()
{
    QFETCH(QStringList, steps);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QRect, buttons);
    QFETCH(QRect, table);
    QFETCH(QRect, status);
    // The 4 is the bar thickness every row assumes.
    SplitLayout layout(4);
    run(layout, steps);
    QCOMPARE(layout.barX(), x);
    QCOMPARE(layout.barY(), y);
    QCOMPARE(layout.buttonPane(), buttons);
    QCOMPARE(layout.tablePane(), table);
    QCOMPARE(layout.statusWindow(), status);
    // The bars lie between the panes and the single-channel panel covers buttons and table.
    QCOMPARE(layout.verticalBar().right() + 1, table.left());
    // Where a bar lies at or past the area's edge (the status off rows, y 500), these two checks
    // only hold if the bar's rectangle there is zero high.
    QCOMPARE(layout.horizontalBar().top(), table.bottom() + 1);
    QCOMPARE(layout.horizontalBar().bottom() + 1, status.top());
    // The cover starts at x 0 whether or not the buttons are shown, and is exactly as high as the
    // table.
    QCOMPARE(layout.panelCover(), QRect(0, 0, layout.area().width(), table.height()));
}

void SplitLayoutTest::handlesStayGrabbable()
{
    SplitLayout layout(4);
    layout.setArea(QSize(600, 500));
    layout.setBars(100, 300);
    // With both panes shown, each handle is the bar itself: the vertical one covers the full
    // height, and the horizontal one covers only the table's width.
    QCOMPARE(layout.verticalHandle(), QRect(100, 0, 4, 500));
    QCOMPARE(layout.horizontalHandle(), QRect(104, 300, 496, 4));

    // Pushed off the area by View > Buttons and View > Status Window, the bars can still be
    // grabbed at the edge of the table.
    layout.setButtonsShown(false);
    layout.setStatusShown(false);
    // The bars now sit at -4 and 500, but the handles are kept 4 pixels inside the area, at x 0
    // and y 496. The horizontal handle spans all 600 pixels because the table now starts at 0.
    QCOMPARE(layout.verticalHandle(), QRect(0, 0, 4, 500));
    QCOMPARE(layout.horizontalHandle(), QRect(0, 496, 600, 4));
}

// Hands the test object to the caller through a unique_ptr.
std::unique_ptr<QObject> makeSplitLayoutTest()
{
    return std::make_unique<SplitLayoutTest>();
}

#include "splitlayout_test.moc"
