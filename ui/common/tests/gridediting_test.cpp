// The editing grid: its edit-copy model, the in-cell editor's open / commit / Escape / focus-loss
// rules, per-column key rules and checks, and Enter along a path. The fixture is a small hex grid
// with a label column, built the way a memory map or a tuning grid would use it.

#include <QAbstractItemModelTester>
#include <QAction>
#include <QHeaderView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "ui/common/celleditor.h"
#include "ui/common/celllist.h"
#include "ui/common/grideditcontroller.h"
#include "ui/common/gridmodel.h"
#include "ui/common/gridview.h"

using namespace quillon;

namespace {

constexpr int kRows = 3;
constexpr int kLastColumn = 2;

/// A window with a 3-row grid: label column 0, hex byte columns 1-2, a box after the grid.
struct HexGrid {
    HexGrid()
    {
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        view = new GridView(window.get());
        model = new GridModel(kRows, {QString(), QStringLiteral("0"), QStringLiteral("1")}, view);
        model->setLabelColumns(1);
        for (int r = 1; r <= kRows; ++r) {
            model->setText(r, 0, QString::number(r - 1));
            for (int c = 1; c <= kLastColumn; ++c)
                model->setText(r, c, QStringLiteral("FF"));
        }
        model->setToneRule([](int, int, const QString &text) {
            return text == QLatin1String("00") ? CellTone::Red : CellTone::Normal;
        });
        view->setModel(model);
        editor = new CellEditor(view);
        controller = new GridEditController(view, editor);
        for (int c = 1; c <= kLastColumn; ++c)
            controller->setColumnRule(c, {{keys::HexDigit, 2}, nullptr, checks::PaddedHex(2, QStringLiteral("FF"))});
        controller->setEnterPath(paths::Across(1, kLastColumn, kRows));
        controller->setGridEnter(GridEditController::GridEnter::Open);
        other = new QLineEdit(window.get());
        layout->addWidget(view);
        layout->addWidget(other);
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("window not active");
        view->setCurrentCell(1, 1);
        view->setFocus();
    }

    void type(const QString &keys)
    {
        for (QChar c : keys) {
            QWidget *target = QApplication::focusWidget();
            if (c == QLatin1Char('\n'))
                QTest::keyClick(target, Qt::Key_Return);
            else
                QTest::keyClick(target, c.toLatin1());
        }
    }

    void click(int row, int column)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cellRect(row, column).center());
    }

    std::unique_ptr<QWidget> window;
    GridView *view = nullptr;
    GridModel *model = nullptr;
    CellEditor *editor = nullptr;
    GridEditController *controller = nullptr;
    QLineEdit *other = nullptr;
};

GridCell Cell(int row, int column)
{
    return {row, column};
}

} // namespace

class GridEditingTest : public QObject {
    Q_OBJECT

private slots:
    void modelPassesTheTesterAndColoursFromTexts();
    void keyOpensWithThatCharacterEnterCommitsAndMoves();
    void clickAndEnterOpenWithTextSelected();
    void selectingKeyOpensOnTheCellText();
    void rowHeadingsAndFitToContents();
    void escapeRestoresAndFocusLossCommitsInPlace();
    void pathEndsAtTheLastCell();
    void openRuleRedirectsOrRefuses();
    void scrollingAbandonsTheEdit();
    void listColumnOpensOnClickAndEnterOnly();
    void bothEditorKindsFollowTheirCellAndTheScrolling_data();
    void bothEditorKindsFollowTheirCellAndTheScrolling();
    void clickOpeningRules();
    void keyClaimHoldsTheWindowShortcutBack();
    void typingOnlyEditorAndScrollCommit();
    void checks_data();
    void checks();
};

void GridEditingTest::modelPassesTheTesterAndColoursFromTexts()
{
    GridModel model(kRows, {QStringLiteral("Num"), QStringLiteral("Code")});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setLabelColumns(1);
    model.setText(2, 1, QStringLiteral("12"));
    QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("12"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Code"));
    QCOMPARE(model.flags(model.index(0, 0)), Qt::NoItemFlags);
    QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsSelectable);
    QCOMPARE(model.tone(1, 0), CellTone::Grey);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setToneRule([](int row, int, const QString &text) {
        return text.isEmpty() ? (row == 3 ? CellTone::Grey : CellTone::Normal) : CellTone::Red;
    });
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    QVERIFY(!model.index(0, 1).data(Qt::BackgroundRole).isValid());
    QCOMPARE(model.tone(3, 1), CellTone::Grey);
    QVERIFY(model.setData(model.index(1, 1), QString(), Qt::EditRole));
    QCOMPARE(model.tone(2, 1), CellTone::Normal);
}

void GridEditingTest::keyOpensWithThatCharacterEnterCommitsAndMoves()
{
    HexGrid g;
    g.type(QStringLiteral("a"));
    QVERIFY(g.editor->isVisible());
    QCOMPARE(g.editor->text(), QStringLiteral("A"));
    QCOMPARE(g.editor->cursorPosition(), 1);
    QCOMPARE(g.editor->geometry(), g.view->cellRect(1, 1));
    g.type(QStringLiteral("bc")); // the third character is refused
    QCOMPARE(g.editor->text(), QStringLiteral("AB"));
    g.type(QStringLiteral("\n"));
    QCOMPARE(g.model->text(1, 1), QStringLiteral("AB"));
    QCOMPARE(g.view->currentCell(), Cell(1, 2));
    QCOMPARE(QApplication::focusWidget(), g.view);

    // The check completes the text; the end of a row goes on at the first column of the next.
    g.type(QStringLiteral("7\n"));
    QCOMPARE(g.model->text(1, 2), QStringLiteral("07"));
    QCOMPARE(g.view->currentCell(), Cell(2, 1));

    // Keys the column does not take neither open the editor nor move.
    g.type(QStringLiteral("g"));
    QVERIFY(!g.editor->isVisible());
    QCOMPARE(g.view->currentCell(), Cell(2, 1));
}

void GridEditingTest::clickAndEnterOpenWithTextSelected()
{
    HexGrid g;
    g.model->setText(2, 2, QStringLiteral("3C"));
    g.view->setCurrentCell(2, 2);
    g.click(2, 2);
    QVERIFY(g.editor->isVisible());
    QCOMPARE(g.editor->selectedText(), QStringLiteral("3C"));
    g.type(QStringLiteral("\n"));
    QCOMPARE(g.model->text(2, 2), QStringLiteral("3C"));
    QCOMPARE(g.view->currentCell(), Cell(3, 1));

    // Enter on the grid opens the editor here (GridEnter::Open); a click on a label does nothing.
    g.type(QStringLiteral("\n"));
    QVERIFY(g.editor->isVisible());
    QCOMPARE(g.editor->selectedText(), QStringLiteral("FF"));
    g.type(QStringLiteral("\n"));
    g.click(1, 0);
    QVERIFY(!g.editor->isVisible());
    QCOMPARE(g.view->currentCell(), Cell(3, 2));
}

// A key in a column's opensSelected set opens the editor as a click does; the keys of its
// firstKey rule still open it holding the character.
void GridEditingTest::selectingKeyOpensOnTheCellText()
{
    HexGrid g;
    ColumnRule rule{{keys::HexDigit, 2}, keys::DigitOrPoint, nullptr};
    rule.opensSelected = [](QChar c) { return c == QLatin1Char('.'); };
    g.controller->setColumnRule(1, rule);
    g.model->setText(1, 1, QStringLiteral("3C"));
    g.view->setCurrentCell(1, 1);
    g.type(QStringLiteral("."));
    QVERIFY(g.editor->isOpen());
    QCOMPARE(g.editor->text(), QStringLiteral("3C"));
    QCOMPARE(g.editor->selectedText(), QStringLiteral("3C"));
    g.type(QStringLiteral("\n"));
    QCOMPARE(g.model->text(1, 1), QStringLiteral("3C"));

    g.view->setCurrentCell(1, 1);
    g.type(QStringLiteral("7"));
    QCOMPARE(g.editor->text(), QStringLiteral("7"));
    QCOMPARE(g.editor->selectedText(), QString());
    g.type(QStringLiteral("\n"));
    // Column 2 has no such key: '.' opens nothing there.
    g.view->setCurrentCell(1, 2);
    g.type(QStringLiteral("."));
    QVERIFY(!g.editor->isOpen());
}

// Row headings come from the model and show only when asked for; a fitted grid shows every cell
// at its size hint, with nothing to scroll.
void GridEditingTest::rowHeadingsAndFitToContents()
{
    HexGrid g;
    g.model->setRowHeaders({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    QCOMPARE(g.model->headerData(1, Qt::Vertical).toString(), QStringLiteral("second"));
    QVERIFY(g.view->verticalHeader()->isHidden());
    g.view->setRowHeadingsShown(true);
    QVERIFY(!g.view->verticalHeader()->isHidden());
    g.model->setText(3, 2, QStringLiteral("a much longer text than the heading"));
    g.view->fitToContents();
    g.view->resize(g.view->sizeHint());
    QCoreApplication::processEvents();
    QCOMPARE(g.view->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(g.view->verticalScrollBar()->maximum(), 0);
    QVERIFY(g.view->verticalHeader()->width() >= g.view->fontMetrics().horizontalAdvance(QStringLiteral("second")));
}

void GridEditingTest::escapeRestoresAndFocusLossCommitsInPlace()
{
    HexGrid g;
    QSignalSpy escaped(g.editor, &CellEditor::escaped);
    g.type(QStringLiteral("5"));
    QTest::keyClick(g.editor, Qt::Key_Escape);
    QVERIFY(!g.editor->isVisible());
    QCOMPARE(escaped.count(), 1);
    QCOMPARE(g.model->text(1, 1), QStringLiteral("FF"));
    QCOMPARE(QApplication::focusWidget(), g.view);
    QCOMPARE(g.view->currentCell(), Cell(1, 1));

    // Emptied and left for another control: the check's empty text, and the cell stays current.
    g.click(1, 1);
    QTest::keyClick(g.editor, Qt::Key_Backspace);
    QTest::mouseClick(g.other, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), g.other);
    QCOMPARE(g.model->text(1, 1), QStringLiteral("FF"));
    g.view->setFocus();
    g.type(QStringLiteral("0"));
    g.other->setFocus();
    QCOMPARE(g.model->text(1, 1), QStringLiteral("00"));
    QCOMPARE(g.model->tone(1, 1), CellTone::Red);
    QCOMPARE(g.view->currentCell(), Cell(1, 1));

    // Escape that keeps the editor open puts the old text back into it.
    g.editor->setEscapeKeepsOpen(true);
    g.view->setFocus();
    g.type(QStringLiteral("9"));
    QTest::keyClick(g.editor, Qt::Key_Escape);
    QVERIFY(g.editor->isVisible());
    QCOMPARE(g.editor->text(), QStringLiteral("00"));
}

void GridEditingTest::pathEndsAtTheLastCell()
{
    HexGrid g;
    QSignalSpy ended(g.controller, &GridEditController::pathEnded);
    g.view->setCurrentCell(kRows, kLastColumn);
    g.type(QStringLiteral("1\n"));
    QCOMPARE(g.model->text(kRows, kLastColumn), QStringLiteral("01"));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(g.view->currentCell(), Cell(kRows, kLastColumn));

    // Down the column, and Enter moving the current cell on a grid that does not open by Enter.
    g.controller->setEnterPath(paths::Down(kRows));
    g.controller->setGridEnter(GridEditController::GridEnter::Move);
    g.view->setCurrentCell(1, 2);
    g.type(QStringLiteral("\n\n"));
    QVERIFY(!g.editor->isVisible());
    QCOMPARE(g.view->currentCell(), Cell(3, 2));
    g.type(QStringLiteral("\n"));
    QCOMPARE(ended.count(), 2);
}

void GridEditingTest::openRuleRedirectsOrRefuses()
{
    HexGrid g;
    // Row 2 is read-only; a key on column 2 of row 1 opens on column 1.
    g.controller->setOpenRule([](GridCell cell) -> std::optional<GridCell> {
        if (cell.row == 2)
            return std::nullopt;
        return GridCell{cell.row, 1};
    });
    g.view->setCurrentCell(1, 2);
    g.type(QStringLiteral("c"));
    QVERIFY(g.editor->isVisible());
    QCOMPARE(g.view->currentCell(), Cell(1, 1));
    QCOMPARE(g.editor->geometry(), g.view->cellRect(1, 1));
    g.type(QStringLiteral("\n"));
    g.view->setCurrentCell(2, 1);
    g.type(QStringLiteral("c"));
    g.click(2, 1);
    QVERIFY(!g.editor->isVisible());
    QCOMPARE(g.model->text(2, 1), QStringLiteral("FF"));
}

void GridEditingTest::scrollingAbandonsTheEdit()
{
    HexGrid g;
    g.view->setFixedHeight(g.view->horizontalHeader()->height() + g.view->rowHeight(0) + 4);
    QApplication::processEvents();
    QVERIFY(g.view->verticalScrollBar()->maximum() > 0);
    g.type(QStringLiteral("4"));
    g.view->verticalScrollBar()->setValue(g.view->verticalScrollBar()->maximum());
    QVERIFY(!g.editor->isVisible());
    QCOMPARE(g.model->text(1, 1), QStringLiteral("FF"));
}

// A column edited by a drop-down list: a click or Enter opens it on the cell's entry, typing does
// not; Enter commits the chosen entry and moves on, leaving for another control commits in place,
// Escape leaves it open, and a text that is no entry is kept when nothing is chosen.
void GridEditingTest::listColumnOpensOnClickAndEnterOnly()
{
    HexGrid g;
    auto *list = new CellList(g.view, QStringLiteral("lstByte"));
    ColumnRule rule;
    rule.list = list;
    rule.entries = [] { return QStringList{QStringLiteral("00"), QStringLiteral("7F"), QStringLiteral("FF")}; };
    g.controller->setColumnRule(2, rule);
    QSignalSpy opened(g.controller, &GridEditController::opened);

    g.view->setCurrentCell(1, 2);
    g.type(QStringLiteral("1"));
    QVERIFY(!list->isVisible());
    QVERIFY(!g.editor->isVisible());
    g.type(QStringLiteral("\n"));
    QVERIFY(list->isVisible() && list->hasFocus());
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentText(), QStringLiteral("FF"));
    QCOMPARE(list->geometry(), g.view->cellRect(1, 2));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(1).value<CellList *>(), list);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Left); // left to the window: the grid does not move under the list
    QCOMPARE(g.view->currentCell(), Cell(1, 2));
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!list->isVisible());
    QCOMPARE(g.model->text(1, 2), QStringLiteral("7F"));
    QCOMPARE(g.view->currentCell(), Cell(2, 1));
    QVERIFY(g.view->hasFocus());

    g.model->setText(2, 2, QStringLiteral("AB"));
    g.click(2, 2);
    QVERIFY(list->isVisible());
    QCOMPARE(list->currentIndex(), -1);
    QTest::mouseClick(g.other, Qt::LeftButton);
    QVERIFY(!list->isVisible());
    QVERIFY(g.other->hasFocus());
    QCOMPARE(g.model->text(2, 2), QStringLiteral("AB"));
    QCOMPARE(g.view->currentCell(), Cell(2, 2));

    g.view->setCurrentCell(3, 2);
    g.view->setFocus();
    g.type(QStringLiteral("\n"));
    QTest::keyClick(list, Qt::Key_Home);
    QVERIFY(g.controller->isEditing());
    g.controller->commitIfOpen(true);
    QVERIFY(!g.controller->isEditing());
    QVERIFY(g.view->hasFocus());
    QCOMPARE(g.model->text(3, 2), QStringLiteral("00"));
}

// The text box and the list share their steps: laid over their cell again when the columns
// move; when the grid scrolls under them the text box gives the edit up, the list commits its
// chosen entry, and the grid has the focus.
void GridEditingTest::bothEditorKindsFollowTheirCellAndTheScrolling_data()
{
    QTest::addColumn<bool>("isList");
    QTest::addColumn<QString>("afterScrolling");
    QTest::newRow("text box") << false << QStringLiteral("FF");
    QTest::newRow("list") << true << QStringLiteral("7F");
}

void GridEditingTest::bothEditorKindsFollowTheirCellAndTheScrolling()
{
    QFETCH(bool, isList);
    QFETCH(QString, afterScrolling);
    HexGrid g;
    auto *list = new CellList(g.view, QStringLiteral("lstByte"));
    if (isList) {
        ColumnRule rule;
        rule.list = list;
        rule.entries = [] { return QStringList{QStringLiteral("00"), QStringLiteral("7F"), QStringLiteral("FF")}; };
        g.controller->setColumnRule(2, rule);
    }
    QWidget *editor = isList ? static_cast<QWidget *>(list) : g.editor;
    g.view->setFixedHeight(g.view->horizontalHeader()->height() + g.view->rowHeight(0) + 4);
    QApplication::processEvents();
    QVERIFY(g.view->verticalScrollBar()->maximum() > 0);

    g.view->setCurrentCell(1, 2);
    g.type(QStringLiteral("\n"));
    QVERIFY(editor->isVisible() && editor->hasFocus());
    g.view->setColumnWidth(1, g.view->columnWidth(1) + 30);
    g.controller->placeEditor();
    QCOMPARE(editor->geometry(), g.view->cellRect(1, 2));

    if (isList)
        QTest::keyClick(list, Qt::Key_Up);
    else
        g.type(QStringLiteral("7F"));
    g.view->verticalScrollBar()->setValue(g.view->verticalScrollBar()->maximum());
    QVERIFY(!editor->isVisible());
    QVERIFY(!g.controller->isEditing());
    QVERIFY(g.view->hasFocus());
    QCOMPARE(g.model->text(1, 2), afterScrolling);
}

// Click opens on a press and release on the same cell, DoubleClick on a double click only;
// Release (the default) on any release over the current cell.
void GridEditingTest::clickOpeningRules()
{
    HexGrid g;
    const auto drag = [&g](GridCell from, GridCell to) {
        QTest::mousePress(g.view->viewport(), Qt::LeftButton, {}, g.view->cellRect(from.row, from.column).center());
        QTest::mouseMove(g.view->viewport(), g.view->cellRect(to.row, to.column).center());
        QTest::mouseRelease(g.view->viewport(), Qt::LeftButton, {}, g.view->cellRect(to.row, to.column).center());
    };
    drag(Cell(1, 1), Cell(2, 1));
    QCOMPARE(g.view->currentCell(), Cell(2, 1));
    QVERIFY(g.editor->isOpen());
    g.controller->discard();

    g.controller->setClickOpening(GridEditController::ClickOpening::Click);
    drag(Cell(2, 1), Cell(3, 1));
    QCOMPARE(g.view->currentCell(), Cell(3, 1));
    QVERIFY(!g.editor->isOpen());
    g.click(2, 2);
    QVERIFY(g.editor->isOpen());
    QCOMPARE(g.editor->cell(), Cell(2, 2));
    g.controller->discard();
    QVERIFY(g.view->hasFocus());

    g.controller->setClickOpening(GridEditController::ClickOpening::DoubleClick);
    g.click(1, 2);
    QVERIFY(!g.editor->isOpen());
    QTest::mouseDClick(g.view->viewport(), Qt::LeftButton, {}, g.view->cellRect(1, 2).center());
    QVERIFY(g.editor->isOpen());
    QCOMPARE(g.editor->cell(), Cell(1, 2));
}

// A claimed chord runs the grid's command on the grid and in its editors; the window's shortcut
// for the same keys stays quiet. Other chords reach the window as before.
void GridEditingTest::keyClaimHoldsTheWindowShortcutBack()
{
    HexGrid g;
    int windowFired = 0;
    auto *action = new QAction(g.window.get());
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    g.window->addAction(action);
    QObject::connect(action, &QAction::triggered, [&windowFired] { ++windowFired; });
    int claimed = 0;
    g.controller->setKeyClaim([](const QKeyEvent *key) { return key->key() == Qt::Key_D && (key->modifiers() & Qt::ControlModifier); },
                              [&claimed](const QKeyEvent *) { ++claimed; });

    QTest::keyClick(g.view, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(claimed, 1);
    g.type(QStringLiteral("\n"));
    QVERIFY(g.editor->hasFocus());
    QTest::keyClick(g.editor, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(claimed, 2);
    QCOMPARE(windowFired, 0);

    g.controller->setKeyClaim([](const QKeyEvent *) { return false; }, nullptr);
    g.controller->discard();
    QTest::keyClick(g.view, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(windowFired, 1);
    QCOMPARE(claimed, 2);
}

// A typing-only editor takes typed keys alone: the desktop's clipboard is refused, Ctrl chords go
// to the window's shortcuts, the right button asks for the owner's menu. With scroll commits,
// scrolling keeps the typed text. A rule whose selection makes no room keeps a full box as it is.
void GridEditingTest::typingOnlyEditorAndScrollCommit()
{
    HexGrid g;
    g.view->setFixedHeight(g.view->horizontalHeader()->height() + g.view->rowHeight(0) + 4);
    QApplication::processEvents();
    g.editor->setTypingOnly(true);
    g.editor->setScrollCommits(true);
    int windowFired = 0;
    auto *action = new QAction(g.window.get());
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    g.window->addAction(action);
    QObject::connect(action, &QAction::triggered, [&windowFired] { ++windowFired; });
    QSignalSpy menu(g.editor, &CellEditor::menuRequested);

    QApplication::clipboard()->setText(QStringLiteral("AB"));
    g.type(QStringLiteral("\n"));
    QTest::keyClick(g.editor, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(g.editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(g.editor->text(), QStringLiteral("FF"));
    QTest::keyClick(g.editor, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(windowFired, 1);
    QTest::mouseClick(g.editor, Qt::RightButton, {}, QPoint(3, 3));
    QCOMPARE(menu.count(), 1);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(g.editor->isOpen());

    g.type(QStringLiteral("4"));
    QCOMPARE(g.editor->text(), QStringLiteral("4"));
    g.view->verticalScrollBar()->setValue(g.view->verticalScrollBar()->maximum());
    QVERIFY(!g.editor->isVisible());
    QVERIFY(g.view->hasFocus());
    QCOMPARE(g.model->text(1, 1), QStringLiteral("04"));

    g.controller->setColumnRule(2, {{keys::HexDigit, 2, false}, nullptr, nullptr});
    g.view->setCurrentCell(1, 2);
    g.type(QStringLiteral("\n"));
    QCOMPARE(g.editor->selectedText(), QStringLiteral("FF"));
    g.type(QStringLiteral("1"));
    QCOMPARE(g.editor->text(), QStringLiteral("FF"));
}

void GridEditingTest::checks_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("committed");
    QTest::newRow("byte above the bound") << "int" << "300" << "255";
    QTest::newRow("leading zeros go") << "int" << "007" << "7";
    QTest::newRow("empty byte") << "int" << "" << "0";
    QTest::newRow("huge number") << "int" << "99999999999999999999" << "255";
    QTest::newRow("one hex digit") << "hex" << "A" << "0A";
    QTest::newRow("empty hex") << "hex" << "" << "FF";
}

void GridEditingTest::checks()
{
    QFETCH(QString, check);
    QFETCH(QString, typed);
    QFETCH(QString, committed);
    const auto rule = check == QLatin1String("int") ? checks::ClampedInteger(0, 255, QStringLiteral("0"))
                                                    : checks::PaddedHex(2, QStringLiteral("FF"));
    QCOMPARE(rule(typed), committed);
}

std::unique_ptr<QObject> makeGridEditingTest()
{
    return std::make_unique<GridEditingTest>();
}

#include "gridediting_test.moc"
