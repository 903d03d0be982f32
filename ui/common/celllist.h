#pragma once

#include <QComboBox>
#include <QStringList>

#include "ui/common/celloverlay.h"

namespace quillon {

/// A drop-down list laid over one cell of a GridView, for a column whose values are entries of a
/// list (the steps it shares with the text editor are CellOverlay's). It opens over the grid's
/// current cell with the entry that reads as the cell's text chosen (none when no entry does);
/// the arrows and the mouse choose as usual.
///
/// - Enter with the drop-down closed commits and gives the focus back to the grid; with it open,
///   Enter picks the entry as usual.
/// - Leaving the list for another control commits; opening its own drop-down does not.
/// - Scrolling the grid commits and gives the focus to the grid.
/// - Escape means nothing here: the key goes on to the window.
///
/// Committing only reports the chosen entry (committed(), a null text when none is chosen);
/// GridEditController, or the owner, writes it and moves the current cell.
class CellList : public QComboBox, public CellOverlay {
    Q_OBJECT

public:
    CellList(GridView *grid, const QString &objectName);

    /// Fills the list with `entries` unless it holds exactly them already.
    void setEntries(const QStringList &entries);

signals:
    /// The list closed with `text` for its cell (null when no entry is chosen); `byEnter` is false
    /// when it lost the focus or was committed by the owner.
    void committed(GridCell cell, const QString &text, bool byEnter);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    void showValue(QChar firstKey) override;
    QString value() const override { return currentIndex() >= 0 ? currentText() : QString(); }
    void reportCommitted(GridCell cell, const QString &text, bool byEnter) override;
};

} // namespace quillon
