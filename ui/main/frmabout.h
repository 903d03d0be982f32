#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quillon {

/// The About box: product, version "3.01" and release date, the application's icon and the
/// rights notice, with an OK button `CmdOk`.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    static const QString kVersion;

    explicit frmAbout(QWidget *parent = nullptr);

    /// The lines of the text field in the current language and locale.
    static QString aboutText();

private:
    QLabel *m_icon;
    QPlainTextEdit *m_text;
    QLabel *m_notice;
    QPushButton *m_ok;
};

} // namespace quillon
