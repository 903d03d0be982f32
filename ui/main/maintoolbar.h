#pragma once

#include <QList>
#include <QToolBar>

namespace quillon {

class MainMenus;

/// The main window's toolbar `tlbActions`: 17 positions of keyed buttons and separators. A button
/// whose command is also a menu item shows that item's action (one action per command, so enabling
/// or checking it updates both places); the CH-Up, CH-Down, Insert and Delete buttons have actions
/// of their own, named by their key. Each button widget carries its key as objectName ("New",
/// "Open", ... "About").
///
/// Releasing the right mouse button over the toolbar while Shift, Ctrl and Alt are held asks for
/// the memory map.
class MainToolBar : public QToolBar {
    Q_OBJECT

public:
    /// Takes the shared actions from `menus`.
    explicit MainToolBar(const MainMenus &menus, QWidget *parent = nullptr);

    /// The action of the button with this key; null when there is none.
    QAction *button(const QString &key) const;
    /// The action of every button, in toolbar order.
    QList<QAction *> buttons() const;

    /// Tooltips (and the texts of the toolbar's own actions) in the current language.
    void applyLanguageTexts();

signals:
    void memoryMapRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Key {
        QString key;
        QAction *action;
        int tooltipId;
        bool shared; // the action is a menu item's, whose text the menu sets
    };
    QList<Key> m_keys;
};

} // namespace quillon
