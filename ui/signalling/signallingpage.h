#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/common/documentpage.h"
#include "ui/common/keyrules.h"

namespace quillon {

class CellEditor;
class GridEditController;
class SignalGrid;

/// The pages of the optional-features window, numbered as the window's page array counts them.
enum class Page { CommonSet = 0, Dtmf = 1, Msk = 2, TwoTone = 3, FiveTone = 4, FunctionSetting = 5, PttId = 6 };

/// A page of the optional-features window: an edit copy of some settings of the memory image,
/// loaded from the document and stored into the window's edit group on Save.
class SignallingPage : public QWidget, public DocumentPage {
    Q_OBJECT

public:
    explicit SignallingPage(QWidget *parent = nullptr);

    /// The window's Save button, where several keys send the focus.
    void setSaveButton(QWidget *button) { m_saveButton = button; }

protected:
    void focusSave();
    /// Wires a list of codes edited in one column (DTMF and MSK call lists): a key that
    /// `firstKey` accepts opens the editor holding it, a click opens it, the editor takes `keys`,
    /// and Enter in the grid or in the editor moves to the next row, from the last row to Save.
    GridEditController *wireCodeList(SignalGrid *grid, CellEditor *editor, KeyRule keys, KeyRule::Map firstKey);

private:
    QPointer<QWidget> m_saveButton;
};

} // namespace quillon
