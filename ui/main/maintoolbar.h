#pragma once

#include <QList>
#include <QToolBar>

namespace quillon {

/// The main window's toolbar `tlbActions`: 17 positions of keyed buttons and separators. Each
/// button's action carries its key as objectName ("New", "Open", ... "About").
///
/// Releasing the right mouse button over the toolbar while Shift, Ctrl and Alt are held asks for
/// the memory map.
class MainToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit MainToolBar(QWidget *parent = nullptr);

    /// The button with this key; null when there is none.
    QAction *button(const QString &key) const;
    /// Every button, in toolbar order.
    QList<QAction *> buttons() const;

    /// Tooltips in the current language.
    void applyLanguageTexts();

signals:
    void memoryMapRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Key {
        QAction *action;
        int tooltipId;
    };
    QList<Key> m_keys;
};

} // namespace quillon
