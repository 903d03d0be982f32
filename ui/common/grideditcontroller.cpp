/*
 * Joins a GridView, its CellEditor and the CellLists named by column rules into one editing flow.
 * Keys reach handleKey through the grid's key handlers, and clicks arrive as the grid's release,
 * click and double-click signals. Both lead to openEditor, which applies the open rule and then
 * the column's rule to choose the text editor or a list. Commits from the editor and from the
 * lists come back to commit, which either passes everything to the commit handler or checks the
 * text, writes it to the model and moves along the Enter path. m_lists and the key claim work
 * together: filters go on whichever of them is set up second.
 */
#include "ui/common/grideditcontroller.h"

#include <QKeyEvent>

#include <algorithm>

namespace quillon {

namespace paths {

// With lastRow 8, row 3 gives row 4 in the same column, and row 8 gives nullopt, which ends the
// path.
EnterPath Down(int lastRow)
{
    return [lastRow](GridCell from) -> std::optional<GridCell> {
        if (from.row >= lastRow)
            return std::nullopt;
        return GridCell{from.row + 1, from.column};
    };
}

// Across(1, 3, 5): (2,1) gives (2,2), (2,3) gives (3,1), and (5,3) gives nullopt. The column test
// comes first, so the last row is still walked to lastColumn before the path ends.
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

// Only the leading run of digits counts: "42x7" keeps "42", and "-5" has none, so it becomes
// emptyText. With low 1 and high 99, "007" gives "7", "250" gives "99" and "0" gives "1".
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
        // ok is false only when the digits overflow long long. Clamping in long long keeps large
        // values from wrapping before they are compared with the bounds.
        return QString::number(ok ? std::clamp<long long>(value, low, high) : high);
    };
}

// PaddedHex(4) turns "1f" into "001F". rightJustified does not cut, so a text longer than `digits`
// keeps its length and is only put in capitals.
std::function<QString(const QString &)> PaddedHex(int digits, const QString &emptyText)
{
    return [=](const QString &text) {
        if (text.isEmpty())
            return emptyText;
        return text.rightJustified(digits, QLatin1Char('0')).toUpper();
    };
}

} // namespace checks

// The controller is a child of the grid and goes with it. installKeyHandler puts each new handler
// in front, so handlers the owner installs afterwards run before handleKey.
GridEditController::GridEditController(GridView *grid, CellEditor *editor)
    : QObject(grid), m_grid(grid), m_editor(editor)
{
    grid->installKeyHandler([this](QKeyEvent *event) { return handleKey(event); });
    connect(grid, &GridView::cellReleased, this, [this] { clicked(ClickOpening::Release); });
    connect(grid, &GridView::cellClicked, this, [this] { clicked(ClickOpening::Click); });
    connect(grid, &GridView::cellDoubleClicked, this, [this] { clicked(ClickOpening::DoubleClick); });
    connect(editor, &CellEditor::committed, this,
            [this](GridCell cell, const QString &text, bool byEnter) { commit(cell, text, byEnter); });
}

// A list shared by several columns is connected only once, so a single commit is not handled
// twice. When a key claim already exists, the new list gets the filter here, because setKeyClaim
// only reaches lists known at its call.
void GridEditController::setColumnRule(int column, ColumnRule rule)
{
    CellList *list = rule.list;
    if (list && std::find(m_lists.begin(), m_lists.end(), list) == m_lists.end()) {
        m_lists.push_back(list);
        connect(list, &CellList::committed, this,
                [this](GridCell cell, const QString &text, bool byEnter) { commit(cell, text, byEnter); });
        if (m_claims)
            list->installEventFilter(this);
    }
    m_columns[column] = std::move(rule);
}

// Only the first call installs the filters; later calls just replace the two functions, which the
// installed filters read at each event.
void GridEditController::setKeyClaim(std::function<bool(const QKeyEvent *)> claims,
                                     std::function<void(const QKeyEvent *)> run)
{
    const bool installed = static_cast<bool>(m_claims);
    m_claims = std::move(claims);
    m_runClaimed = std::move(run);
    if (installed)
        return;
    m_grid->installEventFilter(this);
    m_editor->installEventFilter(this);
    for (CellList *list : m_lists)
        list->installEventFilter(this);
}

bool GridEditController::eventFilter(QObject *watched, QEvent *event)
{
    if (m_claims && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_claims(key)) {
            // Accepting the override holds the window's shortcut back; the key press follows.
            key->accept();
            // The action runs only on the KeyPress, so one press runs it once even though its
            // override was also claimed. Returning true keeps both events from the grid, editor or
            // list.
            if (event->type() == QEvent::KeyPress && m_runClaimed)
                m_runClaimed(key);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void GridEditController::clicked(ClickOpening opening)
{
    // Each grid signal arrives with its own kind, and only the kind chosen by setClickOpening
    // opens the editor.
    if (opening == m_clickOpening)
        openEditor();
}

CellOverlay *GridEditController::openEditorOrList() const
{
    // The text editor is asked first, then the lists in the order they were added.
    if (m_editor->isOpen())
        return m_editor;
    for (CellList *list : m_lists) {
        if (list->isOpen())
            return list;
    }
    return nullptr;
}

bool GridEditController::isEditing() const
{
    return openEditorOrList() != nullptr;
}

void GridEditController::commitIfOpen(bool focusGrid)
{
    if (CellOverlay *open = openEditorOrList())
        open->commitIfOpen(focusGrid);
}

void GridEditController::discard()
{
    if (CellOverlay *open = openEditorOrList())
        open->discard(true);
}

void GridEditController::placeEditor()
{
    if (CellOverlay *open = openEditorOrList())
        open->place();
}

const ColumnRule *GridEditController::columnRule(int column) const
{
    const auto found = m_columns.find(column);
    return found == m_columns.end() ? nullptr : &found->second;
}

void GridEditController::openEditor(QChar firstKey)
{
    GridCell cell = m_grid->currentCell();
    // Does nothing when there is no current cell or when something is already open.
    if (!cell.isValid() || isEditing())
        return;
    if (m_openRule) {
        const std::optional<GridCell> target = m_openRule(cell);
        if (!target)
            return;
        cell = *target;
        // The current cell follows a redirected target, so the editor lies over the cell it edits.
        // The column rule below is the target's.
        if (cell != m_grid->currentCell())
            m_grid->setCurrentCell(cell);
    }
    const ColumnRule *rule = columnRule(cell.column);
    if (!rule)
        return;
    CellOverlay *editor = m_editor;
    if (rule->list) {
        // Lists open by a click or Enter only: `firstKey` is null.
        if (rule->entries)
            rule->list->setEntries(rule->entries());
        editor = rule->list;
    } else {
        // The text editor is shared by all columns, so each opening sets the rule of this column
        // again.
        m_editor->setRule(rule->keys);
    }
    editor->open(firstKey);
    emit opened(cell, rule->list);
}

bool GridEditController::advance(GridCell from)
{
    // With no path set, Enter counts as the end of the path and pathEnded is emitted.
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
    // Returning true stops the grid's later handlers and its own moves. The ignored event then
    // passes up to the parent widget, that is, the window.
    if (isEditing()) {
        // Left over by an open editor: not the grid's business.
        event->ignore();
        return true;
    }
    const GridCell current = m_grid->currentCell();
    if (IsEnterKey(event)) {
        // Enter with no current cell returns false, so later handlers and the grid's default see
        // it.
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
    // List columns do not open by typing, so the key goes back to the grid.
    if (!rule || rule->list)
        return false;
    if (rule->opensSelected && rule->opensSelected(typed)) {
        openEditor();
        return true;
    }
    // Without its own firstKey the column uses the editor's map, and without any map the character
    // goes in as typed. A map that returns a null character refuses the key.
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
    // A null text from a list means nothing was chosen: the model is left alone, but Enter still
    // advances. The check applies only to text-editor columns, so ClampedInteger(0, 255, "0")
    // stores "300" as "255".
    const bool listUnchosen = rule && rule->list && text.isNull();
    const QString value = rule && rule->check && !rule->list ? rule->check(text) : text;
    QAbstractItemModel *model = m_grid->model();
    if (model && !listUnchosen)
        model->setData(m_grid->cellIndex(cell.row, cell.column), value, Qt::EditRole);
    // Only a commit by Enter moves; a commit from losing the focus leaves the current cell where
    // it is.
    if (byEnter)
        advance(cell);
}

} // namespace quillon

#include "moc_grideditcontroller.cpp"
