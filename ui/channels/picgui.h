#pragma once

#include <QWidget>

#include <array>
#include <functional>

#include "model/channeledit.h"
#include "ui/common/documentpage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace quillon {

class ChannelGrid;
class PanelBox;

/// The single-channel panel (`PicGUI`): one channel at a time in labelled boxes and lists, with
/// the channel's signalling type and 5-tone auto response that the table does not show. It shows
/// the table's current channel, edits the same image through the same channel commits as the
/// table, and so leaves the table showing every change it made.
///
/// Boxes commit when they lose the focus; lists write on every choice the user makes; each such
/// write is stored into an edit group "Edit Channel n" that the panel opens at that moment, so
/// one undo step. Loading the panel (`load`, the original InitGUI) writes nothing. While shown,
/// the panel reloads after every step of the document that it did not make itself (undo, redo,
/// another window's write).
class PicGUI : public QWidget, public DocumentPage {
    Q_OBJECT

public:
    PicGUI(Document &document, ChannelGrid &grid, QWidget *parent = nullptr);

    /// The panel switch (Settings > Use Alternate GUI, the More column, ">>").
    bool isShown() const { return m_shown; }
    void setShown(bool shown);
    void toggle() { setShown(!m_shown); }

    /// Loads the panel for the table's current channel (channel 1 when there is none).
    void load(const Document &document) override;
    /// Writes the change the user just made (a left box, a chosen list item) into `group`.
    void store(Document::EditGroup &group) override;
    /// Commits the box that has the focus, as leaving it would; the commands of the main window
    /// call it before their own work.
    void commitPendingEdit() override;
    /// load when the panel is shown (after a channel operation).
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

    using Write = std::function<void(MemoryImage &image, const BandTable &bands)>;
    /// Stores `write` as one edit group of the document, named after the panel's channel.
    void commit(Write write);
    /// The same for a write that needs the group itself (frequencies, whose notices the group carries).
    using GroupWrite = std::function<void(Document::EditGroup &group)>;
    void commit(const GroupWrite &write);

    void setDetailsEnabled(bool enabled);
    void loadEncode();
    void showAutoResponse(bool shown);
    static void selectText(QComboBox *list, const QString &text);

    Document &m_document;
    ChannelGrid &m_grid;
    bool m_shown = false;
    bool m_built = false;
    /// True while the panel's own edit group closes: its step needs no reload.
    bool m_committing = false;
    /// Time of the last mouse press that committed a box without taking its focus.
    quint64 m_pressTime = 0;
    /// The change `store` writes next.
    GroupWrite m_pending;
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
