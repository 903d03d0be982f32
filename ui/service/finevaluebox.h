#pragma once

#include <QLineEdit>
#include <QWidget>

class QToolButton;

namespace quillon {

/// One fine value of the analogue gain page: the box `Text1` (digits only) and its spinner
/// `UpDown1`. The box selects its text on getting the focus, takes digits while it holds fewer
/// than five characters (four for the tone transmit level) or has a selection, and Backspace.
/// Leaving it clamps the number to the maximum and hands it to the spinner; Up and Down step the
/// spinner round (past the maximum to 0 and back); the spinner's arrows step within the range.
class FineValueBox : public QLineEdit {
    Q_OBJECT

public:
    FineValueBox(int maximum, int maxChars, QWidget *parent = nullptr);

    int maximum() const { return m_maximum; }
    /// The spinner's value.
    int spinnerValue() const { return m_spinner; }
    /// Shows `value` as loaded from the image; the spinner takes it.
    void setValue(int value);
    /// The number in the box; an empty box counts as 0.
    int number() const { return text().toInt(); }

    /// The spinner beside the box (`UpDown1`): two small arrow buttons.
    QWidget *spinnerWidget() const { return m_spinnerWidget; }
    /// Clicks on the spinner's arrows.
    void spinBy(int step);

signals:
    /// The user changed the box's text (typing, arrows or the spinner).
    void userChanged();
    /// Enter in the box.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void clampToSpinner();
    void showUserValue(int value);

    int m_maximum;
    int m_maxChars;
    int m_spinner = 0;
    bool m_selectOnPress = false;
    QWidget *m_spinnerWidget;
};

} // namespace quillon
