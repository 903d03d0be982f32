#pragma once

#include <QObject>

#include "model/document.h"
#include "model/subscription.h"
#include "ui/main/channelbuttonpane.h"

class QAction;
class QMenu;
class QPoint;

namespace quillon {

class ChannelGrid;

/// The Edit menu and the channel commands of the main window: Undo and Redo (named after the steps
/// they would take), Copy, Paste and Clear of the channel clipboard, the row commands of the
/// toolbar and the channel buttons (CH-Up, CH-Down, Insert, Delete, Clear) and Settings > Manual.
/// Its items follow the document's history, the channel clipboard, the single-channel panel
/// covering the table and a running transfer; the Manual check mark follows byte 0x831.
class EditCommands : public QObject {
    Q_OBJECT

public:
    /// The items it drives (the menus and the toolbar own them).
    struct Actions {
        QMenu *editMenu = nullptr;
        QAction *undo = nullptr;
        QAction *redo = nullptr;
        QAction *copy = nullptr;
        QAction *paste = nullptr;
        QAction *clear = nullptr;
        QAction *moveUp = nullptr;
        QAction *moveDown = nullptr;
        QAction *insert = nullptr;
        QAction *deleteChannel = nullptr;
        QAction *manual = nullptr;
    };

    EditCommands(Document &document, ChannelGrid &grid, const Actions &actions, QObject *parent = nullptr);

    /// A channel button or toolbar row command on the current channel.
    void runChannelCommand(ChannelButtonPane::Command command);

public slots:
    /// The single-channel panel covers the table: the Edit menu, Copy and Clear are off.
    void setTableCovered(bool covered);
    /// Undo and Redo stay disabled while a transfer runs.
    void setTransferRunning(bool running);
    /// New or Open replaced the document: nothing is offered for pasting.
    void disablePaste();

signals:
    /// Edit > Undo and Redo would take these steps now.
    void stepNamesChanged(quillon::StepName undo, quillon::StepName redo);
    /// A row command has run; the current channel may have moved.
    void channelCommandDone();

private:
    void updateUndoItems();
    void setPasteEnabled(bool enabled);

    Document &m_document;
    ChannelGrid &m_grid;
    Actions m_actions;
    bool m_transferRunning = false;
    Subscription m_documentSubscription;
};

} // namespace quillon
