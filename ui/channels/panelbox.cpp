#include "ui/channels/panelbox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

#include "model/channelrecord.h"
#include "ui/common/keyrules.h"

namespace quillon {
namespace {

// Characters and lengths of the three kinds of box; a validator also keeps pasted text in bounds.
struct KindRule {
    KeyRule::Map map;
    int maxLength;
};

KindRule ruleOf(PanelBox::Kind kind)
{
    switch (kind) {
    case PanelBox::Kind::Channel: return {keys::Digit, 3};
    case PanelBox::Kind::Frequency: return {keys::DigitOrPoint, 9};
    case PanelBox::Kind::Name: return {keys::ChannelNameChar, 7};
    }
    return {nullptr, 0};
}

// Takes a text whose every character the box's rule accepts, converted by it (a comma typed or
// pasted into a frequency becomes the decimal point); refuses the change otherwise.
class KindValidator : public QValidator {
public:
    KindValidator(KeyRule::Map map, QObject *parent) : QValidator(parent), m_map(map) {}

    State validate(QString &input, int &) const override
    {
        for (QChar &c : input) {
            const QChar mapped = m_map(c);
            if (mapped.isNull())
                return Invalid;
            c = mapped;
        }
        return Acceptable;
    }

private:
    KeyRule::Map m_map;
};

// The window went away for a while (a menu, a message box, another program): the box keeps the
// focus as far as the panel is concerned.
bool isPassing(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

} // namespace

PanelBox::PanelBox(Kind kind, const QString &name, QWidget *parent) : QLineEdit(parent), m_kind(kind)
{
    setObjectName(name);
    const KindRule rule = ruleOf(kind);
    setMaxLength(rule.maxLength);
    setValidator(new KindValidator(rule.map, this));
    // No standard menu: its Paste and Undo would bypass the panel's commit rules.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void PanelBox::keyPressEvent(QKeyEvent *event)
{
    if (IsEnterKey(event)) {
        event->accept();
        emit enterPressed();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        setText(m_startingText);
        emit restored();
        return;
    }
    if (m_kind == Kind::Channel && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        event->accept();
        emit stepped(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    // Ctrl chords (copy, paste, undo of the box) are not the panel's editing.
    if (IsControlChord(event) && TypesCharacter(event)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void PanelBox::focusInEvent(QFocusEvent *event)
{
    if (!isPassing(event->reason()))
        m_startingText = text();
    QLineEdit::focusInEvent(event);
    if (m_selectOnFocus) {
        m_selectOnFocus = false;
        selectAll();
    }
}

void PanelBox::selectWhole()
{
    // A box without the focus would draw the selection and a caret as if it took the keys: it
    // selects its text when the focus comes to it instead.
    if (hasFocus()) {
        selectAll();
        return;
    }
    deselect();
    m_selectOnFocus = true;
}

void PanelBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!isPassing(event->reason()))
        emit focusLost();
}

} // namespace quillon

#include "moc_panelbox.cpp"
