#pragma once

#include <QWidget>

#include <array>
#include <functional>

#include "model/channeledit.h"
#include "model/document.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace quillon {

class ChannelGrid;
class PanelBox;

/// The single-channel panel (`PicGUI`): one channel at a time in labelled boxes and lists, with
/// the channel's signalling type and 5-tone auto response that the table does not show. It is a
/// second view of the document beside the table: it shows the table's current channel, rendered
/// from the image by the same channel-row functions as the table's cells (RenderChannelTexts),
/// and edits it through the same channel commits as the table.
///
/// Boxes commit when they lose the focus (or when anything else is done first: the channel
/// arrows, a click anywhere, a command of the window, which calls commitPendingEdit); lists
/// write on every choice the user makes. Each such write is an edit group "Edit Channel n" of
/// its own, opened and closed at that moment, so one undo step. While shown, the panel renders
/// its channel again after every step of the document (its own, undo, redo, another window's
/// write), so it always shows what the image holds.
///
/// Since every field is written the moment it is committed, the panel holds no pending state for
/// a window to store: it is not a DocumentPage.
class PicGUI : public QWidget {
    Q_OBJECT

public:
    PicGUI(Document &document, ChannelGrid &grid, QWidget *parent = nullptr);

    /// The panel switch (Settings > Use Alternate GUI, the More column, ">>").
    bool isShown() const { return m_shown; }
    void setShown(bool shown);
    void toggle() { setShown(!m_shown); }

    /// Commits the box that has the focus, as leaving it would; the commands of the main window
    /// call it before their own work.
    void commitPendingEdit();
    /// Shows the table's current channel again when the panel is shown (after a channel
    /// operation that moved the table's current row).
    void reloadIfShown();
    /// Captions and list entries in the current language.
    void applyLanguageTexts();

signals:
    void shownChanged(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The lists that write a value column of the table, in the panel's order.
    static constexpr std::array<Column, 8> kValueColumns = {Column::ScanAdd, Column::TxPower, Column::WideNarrow,
                                                           Column::Bcl,     Column::PttId,   Column::Vox,
                                                           Column::Option,  Column::Scrambler};

    /// Makes the boxes and lists, once, the first time they are needed.
    void ensureBuilt();
    void build();
    void setTabChain();
    QComboBox *addList(const char *name);
    QComboBox *valueList(Column column) const;

    int channel() const;
    /// Shows the table's current channel (channel 1 when there is none) as the image holds it.
    /// Writes nothing.
    void render();
    /// Commits the RX, TX or name box when it has the focus, as leaving it would.
    void commitTypedBox();
    void selectChannel(int channel);
    void stepChannel(int delta, bool wrap);
    void channelEdited();
    void channelLeft();

    void rxLeft();
    void txLeft();
    void nameLeft();
    void toneChosen(QComboBox *list, ToneSlot slot);
    void valueChosen(Column column);
    void typeChosen(int index);
    void autoResponseChosen(int index);
    void clearClicked();

    /// Runs `write` in an edit group of its own, named after the panel's channel, and shows the
    /// channel as the image then holds it.
    void commit(const std::function<void(Document::EditGroup &group)> &write);

    void setDetailsEnabled(bool enabled);
    void showAutoResponse(bool shown);
    static void selectText(QComboBox *list, const QString &text);

    Document &m_document;
    ChannelGrid &m_grid;
    bool m_shown = false;
    bool m_built = false;
    /// Time of the last mouse press that committed a box without taking its focus.
    quint64 m_pressTime = 0;
    Subscription m_documentSubscription;

    PanelBox *m_channel = nullptr;
    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
    PanelBox *m_name = nullptr;
    PanelBox *m_rx = nullptr;
    PanelBox *m_tx = nullptr;
    QGroupBox *m_toneFrame = nullptr;
    QComboBox *m_decode = nullptr;
    QComboBox *m_encode = nullptr;
    std::array<QComboBox *, kValueColumns.size()> m_values{};
    QGroupBox *m_signalFrame = nullptr;
    QComboBox *m_type = nullptr;
    QComboBox *m_autoResponse = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_close = nullptr;

    // Captions set by applyLanguageTexts: label and string id.
    struct Caption {
        QLabel *label;
        int id;
    };
    std::vector<Caption> m_captions;
    QLabel *m_autoResponseLabel = nullptr;
};

} // namespace quillon
