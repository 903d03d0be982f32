#pragma once

#include <QDialog>

#include "model/document.h"

class QLabel;
class QPushButton;

namespace quillon {

class CellGrid;
class MemoryMapModel;

/// The memory map (`frmMemoryMap`): all 4096 bytes of the image as a hex grid `msgMemory` over an
/// edit copy, with the current cell's address (`lblAddr`) and value (`LblValue`). OK writes every
/// byte of the copy back into the image as one edit group (one undo step); Cancel and Escape
/// leave the image as it was.
class frmMemoryMap : public QDialog {
    Q_OBJECT

public:
    explicit frmMemoryMap(Document &document, QWidget *parent = nullptr);

    CellGrid *grid() const { return m_grid; }
    QLabel *addressLabel() const { return m_address; }
    QLabel *valueLabel() const { return m_value; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    bool gridKey(QKeyEvent *event);
    bool editorKey(QKeyEvent *event);
    /// Commits the open editor: an empty text is FF, one digit gets a leading 0.
    void commitEditor(bool byEnter);
    /// Closes the editor and leaves the cell as it was.
    void abandonEditor();
    void showCurrentCell();
    void writeBack();

    Document &m_document;
    MemoryMapModel *m_model = nullptr;
    CellGrid *m_grid = nullptr;
    QLabel *m_address = nullptr;
    QLabel *m_value = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace quillon
