#pragma once

#include <QLineEdit>

namespace quillon {

/// A text box of the single-channel panel: the channel number, a frequency or the name.
///
/// It takes only the characters of its kind (digits; digits and the full stop; character codes
/// 32-122), remembers its text when it receives the focus (its starting text, which Esc puts
/// back) and reports Enter, the arrow keys Up and Down and the loss of the focus to the panel.
class PanelBox : public QLineEdit {
    Q_OBJECT

public:
    enum class Kind { Channel, Frequency, Name };

    PanelBox(Kind kind, const QString &name, QWidget *parent = nullptr);

    QString startingText() const { return m_startingText; }
    void setStartingText(const QString &text) { m_startingText = text; }
    /// Selects the whole text: at once when the box has the focus, else when it gets it.
    void selectWhole();

signals:
    void enterPressed();
    /// Up (+1) or Down (-1) in the channel box.
    void stepped(int delta);
    /// Esc put the starting text back.
    void restored();
    /// The focus went to another control of the window.
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    Kind m_kind;
    QString m_startingText;
    bool m_selectOnFocus = false;
};

} // namespace quillon
