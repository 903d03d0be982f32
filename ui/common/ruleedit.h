#pragma once

#include <QLineEdit>

#include "ui/common/keyrules.h"

namespace quillon {

class RuleValidator;

/// The single-line text box of the settings windows and of the in-cell grid editor. Every character that reaches it, typed or
/// pasted or dropped, goes through its KeyRule: refused characters are dropped, mapped ones
/// converted, and the text never grows past the rule's length. Texts that the program sets with
/// setBoxText (loaded from the image, or corrected by a validation) are shown as they are.
///
/// The box selects its whole text when it gets the focus; with arrow steps on, the Up and Down keys
/// emit stepped() instead of moving the caret; leaving it for another control emits left().
class RuleEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit RuleEdit(QWidget *parent = nullptr);

    void setRule(KeyRule rule);
    KeyRule rule() const { return m_rule; }
    int maxChars() const { return m_rule.maxLength; }

    /// Shows `text` as the program's own, without the key rule.
    void setBoxText(const QString &text);

    void setArrowSteps(bool on) { m_arrowSteps = on; }
    void setSelectAllOnFocus(bool on) { m_selectAllOnFocus = on; }

signals:
    /// Up (+1) or Down (-1) with arrow steps on.
    void stepped(int direction);
    /// The focus went to another control of the window.
    void left();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    KeyRule m_rule;
    RuleValidator *m_validator = nullptr;
    bool m_arrowSteps = false;
    bool m_selectAllOnFocus = true;
    bool m_keepSelectionOnPress = false;
};

} // namespace quillon
