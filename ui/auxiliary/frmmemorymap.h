#pragma once

#include <QDialog>

#include "ui/common/documentpage.h"

class QLabel;
class QPushButton;

namespace quillon {

class CellEditor;
class GridEditController;
class GridModel;
class GridView;

/// The memory map (`frmMemoryMap`): all 4096 bytes of the image as a hex grid `msgMemory` over an
/// edit copy, with the current cell's address (`lblAddr`) and value (`LblValue`). OK writes every
/// byte of the copy back into the image as one edit group "Memory Map" (one undo step); Cancel
/// and Escape leave the image as it was.
///
/// The grid numbers its rows as every editing grid does: image row r (addresses 16·r to
/// 16·r + 15) is grid row r + 1, and column c holds the byte at 16·r + c. The row headings "0" to
/// "FF" stand beside the rows, the column headings "0" to "F" above them.
class frmMemoryMap : public QDialog, public DocumentPage {
    Q_OBJECT

public:
    explicit frmMemoryMap(Document &document, QWidget *parent = nullptr);

    void load(const Document &document) override;
    void store(Document::EditGroup &group) override;
    /// Commits an open cell editor.
    void commitPendingEdit() override;

    GridView *grid() const { return m_grid; }
    CellEditor *editor() const { return m_editor; }
    QLabel *addressLabel() const { return m_address; }
    QLabel *valueLabel() const { return m_value; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void showCurrentCell();
    void writeBack();

    Document &m_document;
    GridModel *m_model = nullptr;
    GridView *m_grid = nullptr;
    CellEditor *m_editor = nullptr;
    GridEditController *m_controller = nullptr;
    /// The current cell has moved since the window opened: the labels show it.
    bool m_cellEntered = false;
    QLabel *m_address = nullptr;
    QLabel *m_value = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace quillon
