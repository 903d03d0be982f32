#pragma once

#include <QPersistentModelIndex>
#include <QTableView>

#include <array>
#include <memory>

#include "model/channeledit.h"
#include "model/document.h"
#include "ui/channels/channelkeys.h"

namespace quillon {

class ChannelTableModel;
class CellTextEditor;
class CellListEditor;
class ChannelKeyController;
class ChannelRowCommands;

/// The channel table of the main window: a view of the channel records and names of the memory
/// image (129 rows with the header, 15 columns) with the in-table editors laid over its cells.
/// Its keys go through a ChannelKeyController; the channel clipboard and the row operations are
/// ChannelRowCommands, offered here as the table's own commands.
///
/// Every cell text is a function of the image and the language index; the grid writes each
/// accepted edit into the image at once, each edit and each row operation one edit group of the
/// document.
class ChannelGrid : public QTableView {
    Q_OBJECT

public:
    explicit ChannelGrid(Document &document, QWidget *parent = nullptr);
    ~ChannelGrid() override;

    /// Rebuilds rows 1-128 from the image (the document wrote the canonical forms when it was
    /// replaced), makes row 1 column 1 current and reports the Manual flag (bit 4 of 0x831).
    /// An editor still open is closed without writing: the image it was opened on is gone.
    void RefreshChannelTable();
    /// Header texts and the entries of the in-table lists in the current language.
    void applyLanguageTexts();

    /// Channel of the current row (1-128, 0 before the first cell is entered) and current column.
    int CurrentChannel() const;
    int CurrentColumn() const;
    void setCurrentCell(int channel, int column);

    /// Text of a cell of channel 1-128 (column 0 is the channel number).
    QString cellText(int channel, int column) const;

    /// Commits an open in-cell editor (as Enter would, without moving on) and gives the focus to
    /// the table; does nothing when no editor is open.
    void CommitCellEdit();
    bool isEditing() const;

    bool SingleClickEditing() const;
    void setSingleClickEditing(bool on);

    bool ColumnVisible(int column) const;
    void setColumnVisible(int column, bool visible);
    /// Width of a visible column in pixels, recorded when the table was set up.
    int SavedColumnWidth(int column) const;
    /// The width that shows every visible column whole: the columns, the frame and the vertical
    /// scroll bar (the widths follow the font).
    int widthForAllColumns() const;

    /// Context-help topic of the table (7007-7012 by column; kept for other columns).
    int helpTopic() const;

    // Channel clipboard and row operations (ChannelRowCommands), on the current row /
    // CurrentChannel. Each commits an open editor first.
    void copyChannel();
    void pasteChannel();
    /// Edit menu Clear, toolbar Clear, Ctrl+D: empties the channel of the current row; the
    /// current cell stays where it is.
    void clearCurrentChannel();
    void moveChannelUp();
    void moveChannelDown();
    void insertChannel();
    void deleteChannel();
    /// The Clear channel button: empties CurrentChannel and selects its whole row like the other
    /// channel operations.
    void clearChannelRow();
    bool clipboardHasChannel() const;

signals:
    /// A channel was copied: the main window enables Paste.
    void channelCopied();
    /// Reported by every RefreshChannelTable: the Manual check mark.
    void manualFlagChanged(bool checked);
    /// Right mouse button released on the text editor: the main window pops up its Edit menu.
    void editMenuRequested(const QPoint &globalPos);
    /// The More column was entered by an opening gesture: the single-channel panel toggles.
    void moreRequested();
    /// RefreshChannelTable has rebuilt the rows (the single-channel panel reloads when shown).
    void tableRefreshed();
    void helpTopicChanged(int topic);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    friend class ChannelRowCommands;
    enum class Editor { None, Text, Tone, Value };

    void setUpColumns();
    bool isChannelEmpty(int channel) const;
    /// Click, double click or Enter on the current cell.
    void openByGesture();
    /// A character typed into the table: digits and full stop open the frequency and name
    /// editors, letters and space the name editor.
    void openByTyping(QChar typed, bool nameKey);
    /// Opens the editor of the current cell; `typed` (when not null) replaces its text.
    void openCellEditor(const QString &typed);
    /// Commits the open editor; `moveOn` is Enter's move to the next visible column.
    void commitEditor(bool moveOn, bool focusTable);
    void cancelTextEditor();
    void moveOnFrom(int channel, int firstColumn, int editedColumn);
    void runCommand(ChannelCommand command);
    void placeEditor();
    QWidget *editorWidget() const;
    /// After a channel operation: row `channel` selected as a whole with column 0 current.
    void selectWholeRow(int channel);

    Document &m_document;
    ChannelTableModel *m_model = nullptr;
    CellTextEditor *m_textEditor = nullptr;
    CellListEditor *m_toneList = nullptr;
    CellListEditor *m_valueList = nullptr;

    Editor m_editor = Editor::None;
    int m_editChannel = 0;
    int m_editColumn = 0;
    bool m_singleClickEditing = true;
    int m_helpTopic = 0;
    std::array<int, kColumnCount> m_savedWidths{};
    QPersistentModelIndex m_pressIndex;
    std::unique_ptr<ChannelKeyController> m_keys;
    ChannelRowCommands *m_rows = nullptr;
};

} // namespace quillon
