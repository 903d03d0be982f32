/*
 * Builds the About dialog: the application icon beside a read-only text field filled by aboutText,
 * the rights notice, and an OK button that accepts. aboutText is static, so it can be called
 * without a dialog, and uses the current language and locale.
 */
#include "ui/main/frmabout.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "text/textids.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"
#include "ui/main/appicon.h"

namespace quillon {

// The version shown on the About text's version line.
const QString frmAbout::kVersion = QStringLiteral("3.01");

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent),
      m_icon(new QLabel(this)),
      m_text(new QPlainTextEdit(this)),
      m_notice(new QLabel(this)),
      m_ok(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(UiText(text::About) + QLatin1Char(' ') + kProductName);
    setWindowIcon(AppIcon());

    m_icon->setPixmap(AppIcon().pixmap(64, 64));
    m_icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_text->setObjectName(QStringLiteral("txtAbout"));
    m_text->setReadOnly(true);
    m_text->setPlainText(aboutText());
    m_text->setMinimumWidth(340);
    // The height is fixed to about six line spacings, so the field does not grow with the layout.
    m_text->setFixedHeight(m_text->fontMetrics().lineSpacing() * 6 + 12); // the five lines and a margin
    m_notice->setText(UiText(text::Copyright) + QLatin1Char('\n') + UiText(text::AllRightsReserved));
    m_ok->setObjectName(QStringLiteral("CmdOk"));
    m_ok->setText(UiText(text::Ok));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *body = new QHBoxLayout;
    body->addWidget(m_icon);
    body->addWidget(m_text, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_notice, 1);
    bottom->addWidget(m_ok);
    auto *column = new QVBoxLayout(this);
    column->addLayout(body);
    column->addLayout(bottom);
}

QString frmAbout::aboutText()
{
    // The release date is formatted in the user's locale short format, so its appearance varies by
    // locale.
    const QString release = QLocale().toString(QDate(2009, 1, 4), QLocale::ShortFormat);
    // The empty third entry gives a blank line between the product lines and the version lines.
    return QStringList{
        kProductName + QLatin1Char(' ') + UiText(text::RadioProgrammingSoftware),
        UiText(text::For) + QLatin1Char(' ') + kProductName,
        QString(),
        UiText(text::Version) + QLatin1Char(' ') + kVersion,
        UiText(text::Release) + QLatin1Char(' ') + release,
    }.join(QLatin1Char('\n'));
}

} // namespace quillon

#include "moc_frmabout.cpp"
