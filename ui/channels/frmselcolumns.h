#pragma once

#include <QDialog>

#include <array>

#include "model/channeledit.h"

class QCheckBox;
class QPushButton;

namespace quillon {

class ChannelGrid;

/// The Visible Columns dialog (`frmSelColumns`): one check box per optional column of the channel
/// table (TX Freq to Scrambler, in two columns), Select All, Inverse, OK and Cancel. It works on a
/// copy of the visibility flags; OK hands back the ticked boxes, Cancel nothing.
class frmSelColumns : public QDialog {
    Q_OBJECT

public:
    using Flags = std::array<bool, kColumnCount>;

    /// Columns whose box the user can change; CH, RX Freq and More are always shown.
    static constexpr int kFirstOptional = static_cast<int>(Column::TxFreq);
    static constexpr int kLastOptional = static_cast<int>(Column::Scrambler);

    explicit frmSelColumns(const Flags &visible, QWidget *parent = nullptr);

    /// The flags the dialog was opened with, with boxes 2-13 taken over after OK.
    Flags visibleColumns() const { return m_result; }

    /// Check box of `column` (`ColumnSel`); boxes 0, 1 and 14 exist but are never shown.
    QCheckBox *ColumnSel(int column) const { return m_boxes[static_cast<std::size_t>(column)]; }
    QPushButton *selectAllButton() const { return m_selectAll; }
    QPushButton *inverseButton() const { return m_inverse; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    /// The Visible Columns command on `grid`: shows the dialog modally and, once it is closed by
    /// OK or Cancel, gives every column 1-14 its saved width when visible and width 0 when not.
    static void chooseColumns(ChannelGrid &grid, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void accepted();

    std::array<QCheckBox *, kColumnCount> m_boxes{};
    QPushButton *m_selectAll = nullptr;
    QPushButton *m_inverse = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    Flags m_result{};
};

} // namespace quillon
