#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quillon {

/// The service login `frmLogin`: the password box `txtPassword` (six characters at most, shown as
/// "*"), OK and Cancel. OK with the right password closes it with `LoginSucceeded` set; a wrong
/// one shows "Wrong Password,Please try again!" and puts the focus back into the box with its
/// text selected, as often as the user likes. Enter in the box moves the focus to OK.
class frmLogin : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMaxChars = 6;

    /// `check` tells whether a typed text is the service password.
    explicit frmLogin(std::function<bool(const QString &)> check, QWidget *parent = nullptr);

    bool loginSucceeded() const { return m_succeeded; }
    QLineEdit *passwordBox() const { return m_password; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void tryPassword();

    std::function<bool(const QString &)> m_check;
    QLineEdit *m_password;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    bool m_succeeded = false;
};

} // namespace quillon
