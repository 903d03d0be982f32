#include "ui/service/finevaluebox.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillon {

FineValueBox::FineValueBox(int maximum, int maxChars, QWidget *parent)
    : QLineEdit(parent), m_maximum(maximum), m_maxChars(maxChars)
{
    setMaxLength(maxChars);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QLineEdit::textEdited, this, &FineValueBox::userChanged);

    m_spinnerWidget = new QWidget(parent);
    auto *column = new QVBoxLayout(m_spinnerWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto arrow = [this, column](Qt::ArrowType type, int step) {
        auto *button = new QToolButton(m_spinnerWidget);
        button->setArrowType(type);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setFixedSize(16, 11);
        connect(button, &QToolButton::clicked, this, [this, step] { spinBy(step); });
        column->addWidget(button);
    };
    arrow(Qt::UpArrow, 1);
    arrow(Qt::DownArrow, -1);
}

void FineValueBox::setValue(int value)
{
    m_spinner = value;
    setText(QString::number(value));
}

void FineValueBox::showUserValue(int value)
{
    const QString shown = QString::number(value);
    if (shown != text()) {
        setText(shown);
        emit userChanged();
    }
}

void FineValueBox::spinBy(int step)
{
    m_spinner = qBound(0, m_spinner + step, m_maximum);
    showUserValue(m_spinner);
}

// Leaving the box: a number above the maximum becomes the maximum; the spinner takes the number.
void FineValueBox::clampToSpinner()
{
    const int value = number();
    if (value > m_maximum)
        showUserValue(m_maximum);
    m_spinner = qMin(value, m_maximum);
}

void FineValueBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit enterPressed();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        event->accept();
        clampToSpinner();
        const bool up = event->key() == Qt::Key_Up;
        if (up)
            m_spinner = m_spinner >= m_maximum ? 0 : m_spinner + 1;
        else
            m_spinner = m_spinner <= 0 ? m_maximum : m_spinner - 1;
        showUserValue(m_spinner);
        selectAll();
        return;
    }
    case Qt::Key_Backspace:
        QLineEdit::keyPressEvent(event);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        event->ignore();
        return;
    default:
        break;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].unicode() < 0x80 && typed[0].isDigit()
        && (text().size() < m_maxChars || hasSelectedText()))
        QLineEdit::keyPressEvent(event);
    else
        event->accept();
}

void FineValueBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
    // The press that gave the focus must not drop the selection again.
    m_selectOnPress = event->reason() == Qt::MouseFocusReason;
}

void FineValueBox::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (m_selectOnPress) {
        m_selectOnPress = false;
        selectAll();
    }
}

void FineValueBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        clampToSpinner();
}

} // namespace quillon
