#pragma once

#include <QDialog>

#include "ui/common/documentpage.h"

class QComboBox;
class QPushButton;

namespace quillon {

class CellEditor;
class GridEditController;
class GridModel;
class GridView;
struct GridCell;

/// The broadcast radio presets window (`frmRadio`): the current preset in `cboRadioCh` and the 25
/// preset frequencies in the grid `MSRadioGrid`, edited in a copy and written to the document
/// only by OK, as one edit group "Radio Presets" (one undo step).
///
/// The grid has 10 rows under its heading row and 6 columns: columns 0, 2 and 4 number the
/// presets on grey, columns 1, 3 and 5 hold their frequencies. Presets 1-10 fill columns 0-1,
/// 11-20 columns 2-3, and 21-25 rows 1-5 of columns 4-5.
class frmRadio : public QDialog, public DocumentPage {
    Q_OBJECT

public:
    static constexpr int kRows = 10;
    static constexpr int kColumns = 6;

    explicit frmRadio(Document &document, QWidget *parent = nullptr);

    void load(const Document &document) override;
    void store(Document::EditGroup &group) override;
    /// Commits an open cell editor.
    void commitPendingEdit() override;

    QComboBox *channelList() const { return m_channel; }
    GridView *grid() const { return m_grid; }
    CellEditor *editor() const { return m_editor; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Puts a committed text into its cell: pulled into the receiver's range (with the message)
    /// and onto its raster; Enter then moves on.
    void commit(GridCell cell, const QString &typed, bool byEnter);
    void writeBack();

    Document &m_document;
    GridModel *m_model = nullptr;
    QComboBox *m_channel = nullptr;
    GridView *m_grid = nullptr;
    CellEditor *m_editor = nullptr;
    GridEditController *m_controller = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace quillon
