#pragma once

#include <QPointer>
#include <QWidget>

#include "model/memoryimage.h"
#include "ui/common/keyrules.h"

namespace quillon {

class CellEditor;
class GridEditController;
class SignalGrid;

/// The pages of the optional-features window, numbered as the window's page array counts them.
enum class Page { CommonSet = 0, Dtmf = 1, Msk = 2, TwoTone = 3, FiveTone = 4, FunctionSetting = 5, PttId = 6 };

/// A page of the optional-features window: an edit copy of some settings of the memory image.
/// LoadFromImage sets the controls from the image, StoreToImage writes them back; nothing else
/// touches the image.
class SignallingPage : public QWidget {
    Q_OBJECT

public:
    SignallingPage(MemoryImage &image, QWidget *parent = nullptr);

    virtual void LoadFromImage() = 0;
    virtual void StoreToImage() = 0;
    /// Puts the text of an open in-cell editor into its cell (before a store).
    virtual void CommitPendingEdit() {}

    /// The window's Save button, where several keys send the focus.
    void setSaveButton(QWidget *button) { m_saveButton = button; }

protected:
    void focusSave();
    /// Wires a list of codes edited in one column (DTMF and MSK call lists): a key that
    /// `firstKey` accepts opens the editor holding it, a click opens it, the editor takes `keys`,
    /// and Enter in the grid or in the editor moves to the next row, from the last row to Save.
    GridEditController *wireCodeList(SignalGrid *grid, CellEditor *editor, KeyRule keys, KeyRule::Map firstKey);

    MemoryImage &m_image;

private:
    QPointer<QWidget> m_saveButton;
};

} // namespace quillon
