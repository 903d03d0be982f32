// The memory map: the grid and its labels, the editor's keys, Enter and Escape, scrolling, and
// the image after OK or Cancel, byte for byte.

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "ui/auxiliary/frmmemorymap.h"
#include "ui/common/celleditor.h"
#include "ui/common/gridview.h"
#include "ui/common/tests/documentimage.h"
#include "ui/common/tests/uitestsupport.h"

using namespace quillon;
using namespace quillon::test;

class FrmMemoryMapTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Every byte different from its neighbours.
        document = std::make_unique<Document>();
        {
            auto group = document->edit(test::kTestSetUp);
            for (int a = 0; a < MemoryImage::kSize; ++a)
                group.image().setByte(a, static_cast<std::uint8_t>(a * 7 + 3));
        }
        before = image().bytes();
        dialog = std::make_unique<frmMemoryMap>(*document);
        showActive(dialog.get());
    }
    void cleanup()
    {
        dialog.reset();
        document.reset();
    }

    void showsHexCellsAndHeadings()
    {
        QAbstractItemModel *model = dialog->grid()->model();
        QCOMPARE(model->rowCount(), 256);
        QCOMPARE(model->columnCount(), 16);
        QCOMPARE(model->headerData(10, Qt::Horizontal).toString(), QStringLiteral("A"));
        QCOMPARE(model->headerData(0xA5, Qt::Vertical).toString(), QStringLiteral("A5"));
        QCOMPARE(model->headerData(0, Qt::Vertical).toString(), QStringLiteral("0"));
        QCOMPARE(model->index(0x83, 1).data().toString(), QStringLiteral("5A")); // 0x831 * 7 + 3
        // The labels keep their first texts until the current cell first moves.
        QCOMPARE(current(), qMakePair(0, 0));
        QCOMPARE(dialog->addressLabel()->text(), QStringLiteral("0000"));
        QCOMPARE(dialog->valueLabel()->text(), QString());
        go(0x83, 1);
        QCOMPARE(dialog->addressLabel()->text(), QStringLiteral("831"));
        QCOMPARE(dialog->valueLabel()->text(), QStringLiteral("90"));
        go(0x0A, 5);
        QCOMPARE(dialog->addressLabel()->text(), QStringLiteral("A5"));
        go(0, 0);
        QCOMPARE(dialog->addressLabel()->text(), QStringLiteral("00"));
        QCOMPARE(dialog->valueLabel()->text(), QStringLiteral("3"));
        QCOMPARE(dialog->grid()->verticalHeader()->width(), 2 * dialog->grid()->columnWidth(0));
    }

    void typedDigitAndEnterMoveOn()
    {
        type(QStringLiteral("a<Enter>"));
        QCOMPARE(text(0, 0), QStringLiteral("0A"));
        QCOMPARE(current(), qMakePair(0, 1));
        QCOMPARE(dialog->addressLabel()->text(), QStringLiteral("01"));
        QCOMPARE(dialog->valueLabel()->text(), QStringLiteral("10"));
        QCOMPARE(QApplication::focusWidget(), dialog->grid());
        // Keypad digits, lower case, a third digit refused, a selection replaced.
        type(QStringLiteral("<KP7>f9<Enter><Enter>b<Enter>"));
        QCOMPARE(text(0, 1), QStringLiteral("7F"));
        QCOMPARE(text(0, 2), QStringLiteral("0B"));
        dialog->okButton()->click();
        auto expected = before;
        expected[0] = 0x0A;
        expected[1] = 0x7F;
        expected[2] = 0x0B;
        compareImages(image().bytes(), expected);
    }

    void okIsOneUndoStep()
    {
        // Edits at both ends of the image and in the middle: one step puts all of them back.
        const std::size_t steps = document->undoCount();
        type(QStringLiteral("12<Enter>"));
        go(0x83, 1);
        type(QStringLiteral("<Enter><Back><Enter>"));
        go(0xFF, 15);
        type(QStringLiteral("c<Enter>"));
        dialog->okButton()->click();
        auto after = before;
        after[0x000] = 0x12;
        after[0x831] = 0xFF;
        after[0xFFF] = 0x0C;
        compareImages(image().bytes(), after);
        QCOMPARE(document->undoCount(), steps + 1);

        QVERIFY(document->undo());
        compareImages(image().bytes(), before);
        QVERIFY(document->redo());
        compareImages(image().bytes(), after);
    }

    void clearedCellBecomesFF()
    {
        go(0, 3);
        type(QStringLiteral("<Enter><Back>"));
        // Leaving the editor by a click on another cell commits it.
        const QRect other = dialog->grid()->visualRect(dialog->grid()->model()->index(2, 2));
        QTest::mousePress(dialog->grid()->viewport(), Qt::LeftButton, {}, other.center());
        QVERIFY(!dialog->editor()->isOpen());
        QCOMPARE(text(0, 3), QStringLiteral("FF"));
        QTest::mouseRelease(dialog->grid()->viewport(), Qt::LeftButton, {}, other.center());
        QVERIFY(dialog->editor()->isOpen()); // the release opens the editor on the new cell
    }

    void enterAtRowEnds()
    {
        go(0x7F, 15);
        type(QStringLiteral("1<Enter>"));
        QCOMPARE(current(), qMakePair(0x80, 0));
        go(0xFF, 15);
        type(QStringLiteral("<Enter><Enter>"));
        QCOMPARE(current(), qMakePair(0xFF, 15));
        QCOMPARE(text(0xFF, 15), QStringLiteral("%1").arg(before[0xFFF], 2, 16, QLatin1Char('0')).toUpper());
    }

    void escapeInsideAndOutsideTheEditor()
    {
        go(1, 1);
        type(QStringLiteral("5<Esc>"));
        QVERIFY(!dialog->editor()->isOpen());
        QVERIFY(dialog->isVisible());
        QCOMPARE(text(1, 1), QStringLiteral("%1").arg(before[0x11], 2, 16, QLatin1Char('0')).toUpper());
        QCOMPARE(QApplication::focusWidget(), dialog->grid());
        type(QStringLiteral("2<Enter><Esc>"));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        compareImages(image().bytes(), before);
    }

    void scrollingAbandonsTheEdit()
    {
        type(QStringLiteral("4"));
        QVERIFY(dialog->editor()->isOpen());
        dialog->grid()->verticalScrollBar()->setValue(100);
        QVERIFY(!dialog->editor()->isOpen());
        QCOMPARE(text(0, 0), QStringLiteral("03"));
        // A key on the current cell scrolled out of sight brings it back before the editor
        // opens over it, so the edit is not abandoned at once.
        type(QStringLiteral("4"));
        QVERIFY(dialog->editor()->isOpen());
        QVERIFY(dialog->grid()->viewport()->rect().contains(dialog->editor()->geometry()));
        type(QStringLiteral("<Enter>"));
        QCOMPARE(text(0, 0), QStringLiteral("04"));
    }

    void otherKeysOnTheGrid()
    {
        // Letters past F open nothing and leave the window open; the keypad's separator opens
        // the editor on the cell's text, all selected.
        type(QStringLiteral("gz"));
        QVERIFY(!dialog->editor()->isOpen());
        QVERIFY(dialog->isVisible());
        QTest::keyClick(dialog->grid(), Qt::Key_Period, Qt::KeypadModifier);
        QVERIFY(dialog->editor()->isOpen());
        QCOMPARE(dialog->editor()->selectedText(), QStringLiteral("03"));
        type(QStringLiteral("<Esc>"));
        compareImages(image().bytes(), before);
    }

    void cancelAfterEditsAndOkWithout()
    {
        type(QStringLiteral("12<Enter>34<Enter>"));
        dialog->cancelButton()->click();
        compareImages(image().bytes(), before);

        int notified = 0;
        const Subscription counting = image().subscribe([&](int, int) { ++notified; });
        const std::size_t steps = document->undoCount();
        frmMemoryMap again(*document);
        again.okButton()->click();
        compareImages(image().bytes(), before);
        QCOMPARE(notified, 0);
        QCOMPARE(document->undoCount(), steps);
    }

private:
    QString text(int row, int column) const { return dialog->grid()->model()->index(row, column).data().toString(); }
    // Cells by image row (0x00-0xFF) and column: the grid's data rows count from 1.
    void go(int imageRow, int column) { dialog->grid()->setCurrentCell(imageRow + 1, column); }
    QPair<int, int> current() const
    {
        const GridCell cell = dialog->grid()->currentCell();
        return qMakePair(cell.row - 1, cell.column);
    }

    const MemoryImage &image() const { return document->image(); }

    std::unique_ptr<Document> document;
    MemoryImage::Bytes before{};
    std::unique_ptr<frmMemoryMap> dialog;
};

std::unique_ptr<QObject> makeFrmMemoryMapTest()
{
    return std::make_unique<FrmMemoryMapTest>();
}

#include "frmmemorymap_test.moc"
