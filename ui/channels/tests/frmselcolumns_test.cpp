// The Visible Columns dialog: its boxes and buttons, and the widths the table gets afterwards.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "gridfixture.h"
#include "ui/channels/frmselcolumns.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// Column indexes as plain ints, because the dialog's ColumnSel and the grid's columnWidth both
// take an int.
constexpr int kTxPower = static_cast<int>(Column::TxPower);
constexpr int kName = static_cast<int>(Column::Name);

// Runs the Visible Columns command on the fixture's grid; `act` works the dialog once it is up
// and must close it.
void chooseColumns(GridFixture &f, const std::function<void(frmSelColumns &)> &act)
{
    // The timer callback sets this; checking it after chooseColumns returns makes the test fail if
    // the dialog never came up, instead of passing without having run act.
    bool ran = false;
    // A zero-delay timer fires inside the modal event loop that the static chooseColumns call
    // below starts, so the dialog is the active modal widget by then. A failing QVERIFY in here
    // only leaves the lambda, which is why ran is checked again outside.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<frmSelColumns *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        ran = true;
        act(*dialog);
        // Rejects a dialog that act left open, so the modal loop ends and the test cannot hang.
        if (dialog->isVisible())
            dialog->reject();
    });
    frmSelColumns::chooseColumns(*f.grid, f.window.get());
    QVERIFY(ran);
}

// A column counts as hidden exactly when its width is 0; the indexes come back in ascending order,
// so they can be compared with a literal list.
QList<int> hiddenColumns(const GridFixture &f)
{
    QList<int> hidden;
    for (int c = 0; c < kColumnCount; ++c) {
        if (f.grid->columnWidth(c) == 0)
            hidden << c;
    }
    return hidden;
}

} // namespace

class FrmSelColumnsTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a new fixture, so column widths set by one test never carry into the next.
    void init() { f = std::make_unique<GridFixture>(); }
    void cleanup() { f.reset(); }

    // Of all the columns, only 2 to 13 have a visible box. The position checks show the two-column
    // layout: box 8 sits to the right of box 7 and on the same row as box 2.
    void showsTwelveBoxesWithCaptions()
    {
        chooseColumns(*f, [](frmSelColumns &d) {
            for (int c = 0; c < kColumnCount; ++c)
                QCOMPARE(d.ColumnSel(c)->isVisible(), c >= 2 && c <= 13);
            QCOMPARE(d.ColumnSel(10)->text(), QStringLiteral("PTT ID"));
            QCOMPARE(d.ColumnSel(kTxPower)->text(), QStringLiteral("TX Power"));
            QCOMPARE(d.windowTitle(), QStringLiteral("Visible Columns"));
            // Left column TX Freq to W/N, right column CH.Name to Scrambler.
            QVERIFY(d.ColumnSel(8)->x() > d.ColumnSel(7)->x());
            QCOMPARE(d.ColumnSel(8)->y(), d.ColumnSel(2)->y());
        });
    }

    // Two Enter presses from Encode must land on ScanAdd with TX Power at width 0, so moving skips
    // the hidden column. Comparing with the bytes taken before shows that moving writes nothing.
    void hiddenTxPowerIsSkippedByEnter()
    {
        f->program(3, standardRecord());
        const auto before = f->image.bytes();
        chooseColumns(*f, [](frmSelColumns &d) {
            d.ColumnSel(kTxPower)->setChecked(false);
            d.okButton()->click();
        });
        QCOMPARE(hiddenColumns(*f), QList<int>{kTxPower});
        // The dialog took the activation; the test window has to be active again before keys typed
        // through the fixture reach the grid.
        f->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        f->grid->setCurrentCell(3, static_cast<int>(Column::Encode));
        f->grid->setFocus();
        f->type(QStringLiteral("<Enter><Enter>"));
        QCOMPARE(f->grid->currentColumn(), static_cast<int>(Column::ScanAdd));
        QVERIFY(f->image.bytes() == before);
    }

    // Select All changes only the boxes. Cancel must leave every width as it was, so Name is still
    // the one hidden column.
    void selectAllThenCancelChangesNothing()
    {
        f->grid->setColumnVisible(kName, false);
        chooseColumns(*f, [](frmSelColumns &d) {
            QVERIFY(!d.ColumnSel(kName)->isChecked());
            d.selectAllButton()->click();
            QVERIFY(d.ColumnSel(kName)->isChecked());
            d.cancelButton()->click();
        });
        QCOMPARE(hiddenColumns(*f), QList<int>{kName});
    }

    // On a new fixture every box starts checked, so Inverse unchecks all twelve, and after OK all
    // twelve selectable columns have width 0.
    void inverseThenOkLeavesFixedColumns()
    {
        chooseColumns(*f, [](frmSelColumns &d) {
            d.inverseButton()->click();
            for (int c = 2; c <= 13; ++c)
                QVERIFY(!d.ColumnSel(c)->isChecked());
            d.okButton()->click();
        });
        QCOMPARE(hiddenColumns(*f), (QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    }

    // The width before hiding is taken first; showing the column again must give back that exact
    // width.
    void showingAgainRestoresStartWidth()
    {
        const int start = f->grid->columnWidth(kName);
        QVERIFY(start > 0);
        chooseColumns(*f, [](frmSelColumns &d) {
            d.ColumnSel(kName)->setChecked(false);
            d.okButton()->click();
        });
        QCOMPARE(f->grid->columnWidth(kName), 0);
        chooseColumns(*f, [](frmSelColumns &d) {
            d.ColumnSel(kName)->setChecked(true);
            d.okButton()->click();
        });
        QCOMPARE(f->grid->columnWidth(kName), start);
    }

    // Return on box 7 moves the focus to box 8 and leaves box 7 checked. Enter on the last box,
    // 13, moves to Select All and does not close the dialog.
    void enterMovesThroughTheBoxes()
    {
        chooseColumns(*f, [](frmSelColumns &d) {
            // The dialog's own focus widget: the offscreen desktop may not activate it.
            d.ColumnSel(7)->setFocus();
            QTest::keyClick(d.ColumnSel(7), Qt::Key_Return);
            QCOMPARE(d.focusWidget(), d.ColumnSel(8));
            QVERIFY(d.ColumnSel(7)->isChecked());
            d.ColumnSel(13)->setFocus();
            QTest::keyClick(d.ColumnSel(13), Qt::Key_Enter);
            QCOMPARE(d.focusWidget(), d.selectAllButton());
            QVERIFY(d.isVisible());
        });
    }

private:
    std::unique_ptr<GridFixture> f;
};

std::unique_ptr<QObject> makeFrmSelColumnsTest()
{
    return std::make_unique<FrmSelColumnsTest>();
}

#include "frmselcolumns_test.moc"
