/*
 * A line edit that holds typing and pasting to a KeyRule, turns Up/Down into steps and reports the
 * focus leaving for another control. keyPressEvent swallows refused keys, and keys that would
 * overfill the box, and replays mapped ones with the mapped text. Other changes, such as a paste
 * or a drop, are trimmed by RuleValidator, which compares the new input with the last accepted
 * text. setBoxText raises the validator's bypass flag around setText so the program's own text
 * skips the rule.
 */
#include "ui/common/ruleedit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>

#include <algorithm>

namespace quillon {

/// Filters what an edit inserts: the characters between the unchanged start and the unchanged end
/// of the text go through the box's rule and are cut to the room that is left. Text the program
/// sets passes unfiltered.
class RuleValidator : public QValidator {
public:
    RuleValidator(RuleEdit *box) : QValidator(box), m_box(box)
    {
        // m_accepted follows every text change, including the program's, so it is the base each
        // later edit is compared with.
        connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { m_accepted = text; });
    }

    bool bypass = false;

    State validate(QString &input, int &pos) const override
    {
        if (bypass || input == m_accepted)
            return Acceptable;
        const KeyRule rule = m_box->rule();
        const int oldLength = static_cast<int>(m_accepted.size());
        const int newLength = static_cast<int>(input.size());
        pos = std::clamp(pos, 0, newLength);

        // The unchanged end lies after the caret, the unchanged start before the inserted part.
        int suffix = 0;
        // The unchanged end may not reach before the caret: typing 'a' at the end of "aa" keeps
        // suffix 0, so the new 'a' counts as inserted.
        while (suffix < oldLength && suffix < newLength - pos
               && input.at(newLength - 1 - suffix) == m_accepted.at(oldLength - 1 - suffix))
            ++suffix;
        int prefix = 0;
        while (prefix < oldLength - suffix && prefix < newLength - suffix
               && input.at(prefix) == m_accepted.at(prefix))
            ++prefix;

        const QString inserted = input.mid(prefix, newLength - suffix - prefix);
        // With maxLength 8, old text "ABCDEF" and "XYZ" pasted at the end give a room of 2, so
        // only "XY" stays.
        const int room = std::max(0, rule.maxLength - (prefix + suffix));
        QString kept;
        for (QChar c : inserted) {
            if (kept.size() >= room)
                break;
            const QChar mapped = rule.map ? rule.map(c) : c;
            if (!mapped.isNull())
                kept.append(mapped);
        }
        // Acceptable is returned either way, so an edit is only trimmed, never refused; the caret
        // goes to the end of what was kept.
        if (kept != inserted) {
            input = input.left(prefix) + kept + input.right(suffix);
            pos = prefix + static_cast<int>(kept.size());
        }
        return Acceptable;
    }

private:
    RuleEdit *m_box;
    QString m_accepted;
};

RuleEdit::RuleEdit(QWidget *parent) : QLineEdit(parent)
{
    m_validator = new RuleValidator(this);
    setValidator(m_validator);
}

void RuleEdit::setRule(KeyRule rule)
{
    m_rule = rule;
}

void RuleEdit::setBoxText(const QString &text)
{
    // Text the program sets is never filtered or cut.
    m_validator->bypass = true;
    setText(text);
    m_validator->bypass = false;
}

void RuleEdit::keyPressEvent(QKeyEvent *event)
{
    // With arrow steps on, Up and Down never move the caret; they emit +1 or -1.
    if (m_arrowSteps && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        emit stepped(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        const QChar mapped = m_rule.map ? m_rule.map(typed.at(0)) : typed.at(0);
        // With selectionMakesRoom false, a full box refuses keys even over a selection.
        const bool roomInSelection = m_rule.selectionMakesRoom && hasSelectedText();
        if (mapped.isNull() || (!roomInSelection && text().size() >= m_rule.maxLength)) {
            event->accept(); // refused
            return;
        }
        // A mapped key, 'a' to 'A' for instance, is replayed as a copy carrying the new text, and
        // the original takes the copy's accepted state.
        if (mapped != typed.at(0)) {
            QKeyEvent converted(event->type(), event->key(), event->modifiers(), QString(mapped),
                                event->isAutoRepeat(), static_cast<ushort>(event->count()));
            QLineEdit::keyPressEvent(&converted);
            event->setAccepted(converted.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void RuleEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_selectAllOnFocus) {
        selectAll();
        // The click that brought the focus would otherwise place the caret and drop the selection.
        m_keepSelectionOnPress = event->reason() == Qt::MouseFocusReason;
    }
}

void RuleEdit::focusOutEvent(QFocusEvent *event)
{
    m_keepSelectionOnPress = false;
    QLineEdit::focusOutEvent(event);
    // Tested after the base handler has run.
    if (LeftForAnotherControl(event))
        emit left();
}

void RuleEdit::mousePressEvent(QMouseEvent *event)
{
    // Only the first left press after a mouse focus is swallowed, so the select-all survives it;
    // any press clears the flag.
    if (m_keepSelectionOnPress && event->button() == Qt::LeftButton) {
        m_keepSelectionOnPress = false;
        event->accept();
        return;
    }
    m_keepSelectionOnPress = false;
    QLineEdit::mousePressEvent(event);
}

} // namespace quillon

#include "moc_ruleedit.cpp"
