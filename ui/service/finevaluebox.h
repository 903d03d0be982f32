#pragma once

#include "ui/common/ruleedit.h"

namespace quillon {

/// One fine value of the analogue gain page: the box `Text1` (digits only) and its spinner
/// `UpDown1`. The box is a RuleEdit that takes digits while it holds fewer than five characters
/// (four for the tone transmit level) or has a selection, and Backspace; it selects its text on
/// getting the focus. Leaving it clamps the number to the maximum and hands it to the spinner.
/// Up and Down step round (past the maximum to 0 and back); the spinner's arrows step within the
/// range. Both act on the number the box shows, clamped first as leaving the box would.
class FineValueBox : public RuleEdit {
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

private:
    void clampToSpinner();
    void stepRound(int direction);
    void showUserValue(int value);

    int m_maximum;
    int m_spinner = 0;
    QWidget *m_spinnerWidget;
};

} // namespace quillon
