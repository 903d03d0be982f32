#include "ui/signalling/signallingpage.h"

#include <QKeyEvent>

#include "ui/signalling/celleditor.h"
#include "ui/signalling/entermove.h"
#include "ui/signalling/signalgrid.h"

namespace quillon {

SignallingPage::SignallingPage(MemoryImage &image, QWidget *parent) : QWidget(parent), m_image(image) {}

void SignallingPage::focusSave()
{
    FocusControl(m_saveButton);
}

void SignallingPage::wireCodeList(SignalGrid *grid, CellEditor *editor, QChar (*firstKey)(QChar))
{
    const auto moveOn = [this, grid] {
        if (grid->gridRow() >= SignalGrid::kRows)
            focusSave();
        else
            grid->setGridCell(grid->gridRow() + 1, 1);
    };
    grid->keyHandler = [editor, firstKey, moveOn](QKeyEvent *event) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            moveOn();
            return true;
        }
        const QString typed = event->text();
        if (typed.size() == 1) {
            const QChar first = firstKey(typed.at(0));
            if (!first.isNull()) {
                editor->open(first);
                return true;
            }
        }
        return false;
    };
    connect(grid, &SignalGrid::leftButtonReleased, this, [editor] { editor->open(); });
    connect(editor, &CellEditor::committed, this,
            [grid, moveOn](int row, int column, const QString &text, bool byEnter) {
                grid->setCellText(row, column, text);
                if (byEnter)
                    moveOn();
            });
}

} // namespace quillon
