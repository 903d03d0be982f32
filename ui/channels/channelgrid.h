#pragma once

#include <array>
#include <optional>

#include "model/channeledit.h"
#include "model/document.h"
#include "model/subscription.h"
#include "ui/channels/channelrowcommands.h"
#include "ui/common/gridview.h"

namespace quillon {

class CellEditor;
class CellList;
class ChannelTableModel;
class GridEditController;

/// The channel table of the main window: a view of the channel records and names of the memory
/// image (129 rows with the header, 15 columns) on the shared editing grid. Its in-cell editors are
/// the grid's text editor (`txtMemChannel`: RX Freq, TX Freq, CH.Name) and two lists (`cboQtDqt`:
/// Decode and Encode; `cboPowerScan`: the other editable columns), opened and committed by the
/// rules of a GridEditController; the channel clipboard and the row operations are
/// ChannelRowCommands, offered here as the table's own commands.
///
/// The table follows the document: a replaced document rebuilds the rows, every change of the
/// image's bytes updates the rows it touches, and every change of the Manual flag (bit 4 of 0x831)
/// is reported. Every cell text is a function of the image and the language index; the grid writes
/// each accepted edit into the image at once, each edit and each row operation one edit group of
/// the document.
class ChannelGrid : public GridView {
    Q_OBJECT

public:
    explicit ChannelGrid(Document &document, QWidget *parent = nullptr);
    ~ChannelGrid() override;

    /// Header texts, the entries of the in-table lists and every row in the current language;
    /// an open editor is closed and row 1 column 1 becomes current, as after a refresh.
    void applyLanguageTexts();

    /// Channel of the current row (1-128, 0 before the first cell is entered) and current column.
    int currentChannel() const;
    int currentColumn() const;
    using GridView::setCurrentCell;
    void setCurrentCell(int channel, int column);

    /// Commits an open in-cell editor (as Enter would, without moving on) and gives the focus to
    /// the table; does nothing when no editor is open.
    void commitCellEdit();
    bool isEditing() const;

    bool singleClickEditing() const;
    void setSingleClickEditing(bool on);

    bool columnVisible(int column) const;
    void setColumnVisible(int column, bool visible);
    /// Width of a visible column in pixels, recorded when the table was set up.
    int savedColumnWidth(int column) const;
    /// The width that shows every visible column whole: the columns, the frame and the vertical
    /// scroll bar (the widths follow the font).
    int widthForAllColumns() const;

    /// Context-help topic of the table (`HelpContext::RxFreq` to `ScanAdd` by column; kept for other
    /// columns).
    int helpTopic() const;

    /// The table scrolls: its size is the window's to give, not that of its 128 rows.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// The channel clipboard and the row operations on the current channel (Edit > Copy, Paste
    /// and Clear, the channel buttons); Ctrl+C, Ctrl+V and Ctrl+D in the table run them too.
    ChannelRowCommands *rowCommands() const { return m_rows; }
    /// After a channel operation: row `channel` selected as a whole with column 0 current, and
    /// the focus in the table.
    void selectWholeRow(int channel);

signals:
    /// The Manual check mark: reported when the flag changes, whoever changed it.
    void manualFlagChanged(bool checked);
    /// Right mouse button released on the text editor: the main window pops up its Edit menu.
    void editMenuRequested(const QPoint &globalPos);
    /// The More column was entered by an opening gesture: the single-channel panel toggles.
    void moreRequested();
    /// The rows were rebuilt (a replaced document, a language switch): the
    /// single-channel panel reloads when shown.
    void tableRefreshed();
    void helpTopicChanged(int topic);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void setUpColumns();
    /// Makes a column at least `width` pixels wide, as its saved width too.
    void widenColumn(int column, int width);
    void setUpEditing();
    /// Closes an open editor without writing, renders every row, makes row 1 column 1 current.
    void rebuild();
    /// Reports the Manual flag when it differs from what was reported last.
    void reportManualFlag();
    bool isChannelEmpty(int channel) const;
    /// Where an opening gesture or key on `cell` opens an editor, or nothing.
    std::optional<GridCell> openTarget(GridCell cell);
    /// Where Enter goes after a commit of `from`: the next visible column to the right.
    std::optional<GridCell> nextColumn(GridCell from) const;
    /// Writes an edited cell into the image (one edit group) and, after Enter, moves on.
    void commitCell(GridCell cell, const QString &text, bool byEnter);

    Document &m_document;
    ChannelTableModel *m_model = nullptr;
    CellEditor *m_textEditor = nullptr;
    CellList *m_toneList = nullptr;
    CellList *m_valueList = nullptr;
    GridEditController *m_controller = nullptr;
    ChannelRowCommands *m_rows = nullptr;

    bool m_singleClickEditing = true;
    int m_helpTopic = 0;
    std::optional<bool> m_manualShown;
    std::array<int, kColumnCount> m_savedWidths{};
    bool m_fullWidthNameFitted = false;
    Subscription m_documentSubscription;
    Subscription m_imageSubscription;
};

} // namespace quillon
