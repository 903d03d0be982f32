#pragma once

#include <QComboBox>

#include "ui/channels/channelkeys.h"

namespace quillon {

/// A drop-down list laid over a cell: the tone list (`cboQtDqt`, Decode and Encode) or the value
/// list (`cboPowerScan`, the other editable columns). Arrows and mouse choose as usual; Enter,
/// the channel commands and the loss of the focus are reported to the grid.
class CellListEditor : public QComboBox {
    Q_OBJECT

public:
    CellListEditor(const QString &name, QWidget *parent = nullptr);

    /// Fills the list with `entries` unless it holds exactly them already.
    void setEntries(const QStringList &entries);

signals:
    void enterPressed();
    void channelCommand(ChannelCommand command);
    void focusLost();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace quillon
