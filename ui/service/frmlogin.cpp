#include "ui/service/frmlogin.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "settings/secretwipe.h"
#include "text/textids.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"

namespace quillon {

frmLogin::frmLogin(std::function<bool(const QString &)> check, QWidget *parent)
    : QDialog(parent), m_check(std::move(check))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(UiText(text::Login));
    setModal(true);
    auto *label = new QLabel(UiText(text::Password), this);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("txtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*"
    m_password->setMaxLength(kMaxChars);
    m_password->setContextMenuPolicy(Qt::NoContextMenu);
    m_password->installEventFilter(this);
    m_ok = new QPushButton(UiText(text::Ok), this);
    m_ok->setObjectName(QStringLiteral("CmdOk"));
    m_cancel = new QPushButton(UiText(text::Cancel), this);
    m_cancel->setObjectName(QStringLiteral("CmdCancel"));
    // Enter presses the button that has the focus, never a default one from the box.
    for (QPushButton *button : {m_ok, m_cancel}) {
        button->setAutoDefault(true);
        button->setDefault(false);
    }

    auto *layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_password, 0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 1, 0, 1, 2);

    connect(m_ok, &QPushButton::clicked, this, &frmLogin::tryPassword);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_succeeded = false;
        reject();
    });
    m_password->setFocus(Qt::OtherFocusReason);
}

void frmLogin::tryPassword()
{
    // The check derives the password's digest, which takes about a second.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool right = m_check && m_check(m_password->text());
    QGuiApplication::restoreOverrideCursor();
    if (right) {
        m_succeeded = true;
        accept();
        return;
    }
    Prompter::current().ask(this, UiText(text::Login), UiText(text::WrongPassword), Icon::None,
                            Buttons::Ok, Answer::Ok);
    m_password->setFocus(Qt::OtherFocusReason);
    m_password->selectAll();
}

// The typed digits are not left in memory once the dialog ends: the box lets go of its text
// (and of its undo steps), and the characters are then overwritten where they lie.
void frmLogin::done(int result)
{
    QString typed = m_password->text();
    m_password->setText(QString());
    WipeText(typed);
    QDialog::done(result);
}

bool frmLogin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_password && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_ok->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quillon

#include "moc_frmlogin.cpp"
