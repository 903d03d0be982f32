#pragma once

// Shared set-up of the service window tests: an image with a recognisable service region, the
// default band table, a scripted prompter and helpers to drive the cell editors with keys.

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "model/bandtable.h"
#include "model/memoryimage.h"
#include "model/servicetables.h"
#include "ui/common/tests/documentimage.h"
#include "ui/common/tests/scriptedprompter.h"
#include "ui/service/frmadv.h"
#include "ui/common/celleditor.h"
#include "ui/common/gridmodel.h"
#include "ui/common/gridview.h"

namespace quillon::test {

/// Every byte distinct from its neighbours, and the band bytes of the default table.
inline void fillImage(MemoryImage &image, BandTable &bands)
{
    for (int i = 0; i < MemoryImage::kSize; ++i)
        image.setByte(i, static_cast<std::uint8_t>((i * 7 + 3) & 0xFF));
    // A gain table as a radio holds it: list indexes 0-7, fine values within their ranges, so
    // that saving it unchanged writes the same bytes.
    for (int i = 0; i < GainTable::kListCount; ++i) {
        image.setByte(GainTable::inputAddress(i), static_cast<std::uint8_t>(i));
        image.setByte(GainTable::outputAddress(i), static_cast<std::uint8_t>(7 - i));
    }
    for (int k = 0; k < GainTable::kFineCount; ++k)
        image.setByte(GainTable::fineAddress(k), static_cast<std::uint8_t>(k == GainTable::kToneTxLevel ? 5 : 0x10 + k));
    ResetBandTable(bands);
    StoreBandTable(bands, image);
    image.takeSnapshot();
}

/// `fillImage` as the document of a window under test: its bytes and the default band table.
inline void fillImage(DocumentImage &document)
{
    MemoryImage image;
    BandTable bands;
    fillImage(image, bands);
    document.assign(image.bytes());
}

/// The image with `changes` (address, byte) applied to `before`.
inline MemoryImage::Bytes with(MemoryImage::Bytes before, std::initializer_list<std::pair<int, int>> changes)
{
    for (const auto &[address, value] : changes)
        before[static_cast<std::size_t>(address)] = static_cast<std::uint8_t>(value);
    return before;
}

/// The edit copy behind a grid of the service window.
inline GridModel *model(const GridView *grid)
{
    return qobject_cast<GridModel *>(grid->model());
}

/// The cell editor of a grid of the service window.
inline CellEditor *editor(const GridView *grid)
{
    return grid->findChild<CellEditor *>();
}

/// Opens the editor of `grid` on (row, column) (data rows count from 1) with Enter, types `keys` and presses `finish`
/// (Qt::Key_unknown: the editor stays open).
inline void editCell(GridView *grid, int row, int column, const QString &keys, Qt::Key finish = Qt::Key_Return)
{
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentCell(row, column);
    QTest::keyClick(grid, Qt::Key_Return);
    CellEditor *editor = test::editor(grid);
    QVERIFY(editor->isOpen());
    if (!keys.isNull()) {
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, keys);
    }
    if (finish != Qt::Key_unknown)
        QTest::keyClick(editor, finish);
}

/// The window shown and active, so that the focus moves as it would on a screen.
struct Window {
    DocumentImage image;
    const BandTable &bands = image.bands();
    std::unique_ptr<frmAdv> window;
    QString device = QStringLiteral("/dev/quillon-no-such-port");

    void open()
    {
        window = std::make_unique<frmAdv>(image.document(), [this] { return device; });
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
};

} // namespace quillon::test
