#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "model/document.h"

class QAction;
class QMenu;
class QMenuBar;

namespace quillon {

/// The main window's menu bar: File, Edit, Program, Transfer, Settings, View and Help with their
/// items, shortcuts and check marks. Every menu and item carries its product name as objectName
/// (mnuFile, mnuFile_New, mnuEdit_Copy, mnuSet_GUI, mnuSet_COM1 ...); captions come from the string
/// table and are set again by applyLanguageTexts.
class MainMenus : public QObject {
    Q_OBJECT

public:
    /// Fills `menuBar` (owned by the caller's window).
    MainMenus(QMenuBar *menuBar, QObject *parent = nullptr);

    /// The item or submenu action with this objectName; null when there is none.
    QAction *item(const QString &name) const;
    /// The menu with this objectName; null when there is none.
    QMenu *menu(const QString &name) const;
    /// The items that first commit an open cell edit: every File, Edit, Program and Transfer item,
    /// the COM-port and language items, Visible Columns and About.
    QList<QAction *> committingItems() const;

    /// The COM Port submenu item of COM `comNumber` (1-4).
    QAction *portItem(int comNumber) const;

    /// Edit > Undo and Redo name the steps they would take ("&Undo Insert Channel"); an empty
    /// name leaves the plain caption. The names follow the language.
    void setStepNames(StepName undo, StepName redo);

    /// Captions in the current language.
    void applyLanguageTexts();

private:
    QMenu *addMenu(QMenuBar *bar, const char *name, int captionId);
    QMenu *addSubmenu(QMenu *parent, const char *name, int captionId);
    QAction *addItem(QMenu *menu, const char *name, int captionId, const char *shortcut = nullptr,
                     bool checkable = false);

    struct Caption {
        QAction *action;
        int id;
    };
    QList<Caption> m_captions;
    QList<QMenu *> m_menus;
    QList<QAction *> m_items;
    StepName m_undoStep;
    StepName m_redoStep;
};

} // namespace quillon
