/*
 * Base of the optional-features pages. It keeps the window's Save button and wires one-column code
 * lists to a GridEditController, whose pathEnded signal hands the focus to Save.
 */
#include "ui/signalling/signallingpage.h"

#include "ui/common/entermove.h"
#include "ui/common/grideditcontroller.h"
#include "ui/signalling/signalgrid.h"

namespace quillon {

SignallingPage::SignallingPage(QWidget *parent) : QWidget(parent) {}

void SignallingPage::focusSave()
{
    FocusControl(m_saveButton);
}

GridEditController *SignallingPage::wireCodeList(SignalGrid *grid, CellEditor *editor, KeyRule keys,
                                                 KeyRule::Map firstKey)
{
    auto *controller = new GridEditController(grid, editor);
    controller->setColumnRule(1, {keys, firstKey, nullptr});
    // Enter moves down through the kRows rows, and past the last row the path ends.
    controller->setEnterPath(paths::Down(SignalGrid::kRows));
    connect(controller, &GridEditController::pathEnded, this, &SignallingPage::focusSave);
    return controller;
}

} // namespace quillon

#include "moc_signallingpage.cpp"
