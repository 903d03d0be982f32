#include "ui/channels/celltexteditor.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "model/channelrecord.h"

namespace quillon {

CellTextEditor::CellTextEditor(QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("txtMemChannel"));
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    // Text reaches the editor only through the key filter: no drops, no input method, and the
    // right button asks for the main window's Edit menu instead of the standard one.
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setContextMenuPolicy(Qt::NoContextMenu);
    hide();
}

bool CellTextEditor::acceptsCharacter(QChar c) const
{
    const ushort code = c.unicode();
    if (m_mode == Mode::Frequency) {
        const bool digitOrStop = c == QLatin1Char('.') || (code >= '0' && code <= '9');
        return digitOrStop && (text().size() < kFrequencyLength || hasSelectedText());
    }
    return IsChannelNameCode(code) && text().size() < kNameLength;
}

bool CellTextEditor::event(QEvent *event)
{
    if (ClaimsChannelCommandShortcut(event))
        return true;
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Other Ctrl chords type nothing here: leave them to the main window's shortcuts
        // (the line edit would claim Ctrl+A, Ctrl+X, Ctrl+Z for itself).
        if (IsControlChord(key) && TypesCharacter(key)) {
            key->ignore();
            return false;
        }
    }
    return QLineEdit::event(event);
}

void CellTextEditor::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if (const auto command = ChannelCommandKey(event)) {
        emit channelCommand(*command);
        return;
    }
    if (IsEnterKey(event)) {
        emit enterPressed();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Pasting from the desktop would bypass the character rules.
    if (event->matches(QKeySequence::Paste))
        return;
    if (IsControlChord(event) && TypesCharacter(event))
        return;
    const QChar stop = FrequencyKeyChar(event);
    if (!stop.isNull() && m_mode == Mode::Frequency) {
        if (acceptsCharacter(stop))
            insert(QString(stop));
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed[0].isPrint()) {
        if (acceptsCharacter(typed[0]))
            insert(typed.left(1));
        return;
    }
    // Keys that type nothing (arrows, Home, End, Delete, ...) edit as usual.
    QLineEdit::keyPressEvent(event);
}

void CellTextEditor::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (LeftForAnotherControl(event))
        emit focusLost();
}

void CellTextEditor::mousePressEvent(QMouseEvent *event)
{
    // The middle button would paste the desktop's selection past the character rules.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
        m_rightPressed = true;
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void CellTextEditor::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
        event->accept();
        if (m_rightPressed && rect().contains(event->position().toPoint()))
            emit editMenuRequested(event->globalPosition().toPoint());
        m_rightPressed = false;
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace quillon
