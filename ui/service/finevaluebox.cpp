#include "ui/service/finevaluebox.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/keyrules.h"

namespace quillon {

FineValueBox::FineValueBox(int maximum, int maxChars, QWidget *parent) : RuleEdit(parent), m_maximum(maximum)
{
    setRule({keys::Digit, maxChars});
    setArrowSteps(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QLineEdit::textEdited, this, &FineValueBox::userChanged);
    connect(this, &RuleEdit::stepped, this, &FineValueBox::stepRound);
    connect(this, &RuleEdit::left, this, &FineValueBox::clampToSpinner);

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
    setBoxText(QString::number(value));
}

void FineValueBox::showUserValue(int value)
{
    const QString shown = QString::number(value);
    if (shown != text()) {
        setBoxText(shown);
        emit userChanged();
    }
}

// The arrows keep the focus where it is, so the box may still hold a number being typed: the
// step starts from what the box shows.
void FineValueBox::spinBy(int step)
{
    clampToSpinner();
    m_spinner = qBound(0, m_spinner + step, m_maximum);
    showUserValue(m_spinner);
}

// Up and Down in the box: past the maximum to 0, below 0 to the maximum; the text stays selected.
void FineValueBox::stepRound(int direction)
{
    clampToSpinner();
    if (direction > 0)
        m_spinner = m_spinner >= m_maximum ? 0 : m_spinner + 1;
    else
        m_spinner = m_spinner <= 0 ? m_maximum : m_spinner - 1;
    showUserValue(m_spinner);
    selectAll();
}

// Leaving the box: a number above the maximum becomes the maximum; the spinner takes the number.
void FineValueBox::clampToSpinner()
{
    const int value = number();
    if (value > m_maximum)
        showUserValue(m_maximum);
    m_spinner = qMin(value, m_maximum);
}

// The box takes digits, Backspace and the arrow steps; Enter is the page's; Tab and Escape go on
// to the window; every other key (caret moves, Delete, command chords) is ignored.
void FineValueBox::keyPressEvent(QKeyEvent *event)
{
    if (IsEnterKey(event)) {
        event->accept();
        emit enterPressed();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        event->ignore();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Backspace:
        RuleEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    if (!IsControlChord(event) && TypesCharacter(event))
        RuleEdit::keyPressEvent(event);
    else
        event->accept();
}

} // namespace quillon

#include "moc_finevaluebox.cpp"
