#include "ui/common/grideditcontroller.h"

#include <QKeyEvent>

#include <algorithm>

namespace quillon {

namespace paths {

EnterPath Down(int lastRow)
{
    return [lastRow](GridCell from) -> std::optional<GridCell> {
        if (from.row >= lastRow)
            return std::nullopt;
        return GridCell{from.row + 1, from.column};
    };
}

EnterPath Across(int firstColumn, int lastColumn, int lastRow)
{
    return [=](GridCell from) -> std::optional<GridCell> {
        if (from.column < lastColumn)
            return GridCell{from.row, from.column + 1};
        if (from.row >= lastRow)
            return std::nullopt;
        return GridCell{from.row + 1, firstColumn};
    };
}

} // namespace paths

namespace checks {

std::function<QString(const QString &)> ClampedInteger(int low, int high, const QString &emptyText)
{
    return [=](const QString &text) {
        QString digits;
        for (QChar c : text) {
            if (!c.isDigit())
                break;
            digits.append(c);
        }
        if (digits.isEmpty())
            return emptyText;
        // More digits than an int holds are past the upper bound anyway.
        bool ok = false;
        const long long value = digits.toLongLong(&ok);
        return QString::number(ok ? std::clamp<long long>(value, low, high) : high);
    };
}

std::function<QString(const QString &)> PaddedHex(int digits, const QString &emptyText)
{
    return [=](const QString &text) {
        if (text.isEmpty())
            return emptyText;
        return text.rightJustified(digits, QLatin1Char('0')).toUpper();
    };
}

} // namespace checks

GridEditController::GridEditController(GridView *grid, CellEditor *editor)
    : QObject(grid), m_grid(grid), m_editor(editor)
{
    grid->installKeyHandler([this](QKeyEvent *event) { return handleKey(event); });
    connect(grid, &GridView::cellReleased, this, [this] { openEditor(); });
    connect(editor, &CellEditor::committed, this,
            [this](GridCell cell, const QString &text, bool byEnter) { commit(cell, text, byEnter); });
}

void GridEditController::setColumnRule(int column, ColumnRule rule)
{
    m_columns[column] = std::move(rule);
}

const ColumnRule *GridEditController::columnRule(int column) const
{
    const auto found = m_columns.find(column);
    return found == m_columns.end() ? nullptr : &found->second;
}

void GridEditController::openEditor(QChar firstKey)
{
    GridCell cell = m_grid->currentCell();
    if (!cell.isValid())
        return;
    if (m_openRule) {
        const std::optional<GridCell> target = m_openRule(cell);
        if (!target)
            return;
        cell = *target;
        if (cell != m_grid->currentCell())
            m_grid->setCurrentCell(cell);
    }
    const ColumnRule *rule = columnRule(cell.column);
    if (!rule)
        return;
    m_editor->setRule(rule->keys);
    m_editor->open(firstKey);
}

bool GridEditController::advance(GridCell from)
{
    const std::optional<GridCell> next = m_path ? m_path(from) : std::nullopt;
    if (!next) {
        emit pathEnded();
        return false;
    }
    m_grid->setCurrentCell(*next);
    return true;
}

bool GridEditController::handleKey(QKeyEvent *event)
{
    const GridCell current = m_grid->currentCell();
    if (IsEnterKey(event)) {
        if (!current.isValid())
            return false;
        if (m_gridEnter == GridEnter::Open)
            openEditor();
        else
            advance(current);
        return true;
    }
    const QChar typed = TypedChar(event);
    if (typed.isNull() || !current.isValid())
        return false;
    const ColumnRule *rule = columnRule(current.column);
    if (!rule)
        return false;
    if (rule->opensSelected && rule->opensSelected(typed)) {
        openEditor();
        return true;
    }
    const KeyRule::Map firstKey = rule->firstKey ? rule->firstKey : rule->keys.map;
    const QChar first = firstKey ? firstKey(typed) : typed;
    if (first.isNull())
        return false;
    openEditor(first);
    return true;
}

void GridEditController::commit(GridCell cell, const QString &text, bool byEnter)
{
    if (m_commitHandler) {
        m_commitHandler(cell, text, byEnter);
        return;
    }
    const ColumnRule *rule = columnRule(cell.column);
    const QString value = rule && rule->check ? rule->check(text) : text;
    if (QAbstractItemModel *model = m_grid->model())
        model->setData(m_grid->cellIndex(cell.row, cell.column), value, Qt::EditRole);
    if (byEnter)
        advance(cell);
}

} // namespace quillon
