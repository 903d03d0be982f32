#pragma once

#include <QDialog>

#include "model/document.h"

class QComboBox;
class QPushButton;

namespace quillon {

class CellGrid;
class RadioPresetModel;

/// The broadcast radio presets window (`frmRadio`): the current preset in `cboRadioCh` and the 25
/// preset frequencies in the grid `MSRadioGrid`, edited in a copy and written to the document
/// only by OK, as one edit group (one undo step).
class frmRadio : public QDialog {
    Q_OBJECT

public:
    explicit frmRadio(Document &document, QWidget *parent = nullptr);

    QComboBox *channelList() const { return m_channel; }
    CellGrid *grid() const { return m_grid; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool gridKey(QKeyEvent *event);
    bool editorKey(QKeyEvent *event);
    /// Opens the editor on the current cell when it is the frequency of a preset.
    void openEditor(const QString &typed);
    void commitEditor(bool byEnter);
    /// Enter's move from a cell: down the frequency columns, then out of the grid.
    void moveOn(int row, int column);
    void writeBack();

    Document &m_document;
    RadioPresetModel *m_model = nullptr;
    QComboBox *m_channel = nullptr;
    CellGrid *m_grid = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace quillon
