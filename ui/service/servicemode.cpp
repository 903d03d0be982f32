/*
 * Opens the service window only after the password check. The settings are reloaded first; with no
 * password configured a message names the settings file and the function returns. Otherwise a
 * login dialog checks each typed text against the file as it is at that moment, and only a
 * succeeded login opens the service window, both dialogs running modally in turn.
 */
#include "ui/service/servicemode.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "model/document.h"
#include "settings/servicepassword.h"
#include "settings/settingsstore.h"
#include "text/textids.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"
#include "ui/service/frmadv.h"
#include "ui/service/frmlogin.h"

namespace quillon {
namespace {

/// `path` as one argument of a command typed into the system's shell.
QString shellArgument(const QString &path)
{
#ifdef Q_OS_WIN
    // A path made only of these characters is used as it is; anything else is enclosed in double
    // quotes.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.:@%+=,\\\\-]+$"));
    if (plain.match(path).hasMatch())
        return path;
    return QLatin1Char('"') + path + QLatin1Char('"');
#else
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:@%+=,-]+$"));
    if (plain.match(path).hasMatch())
        return path;
    // Each single quote inside becomes '\'' (close, escaped quote, reopen) before the whole is
    // wrapped in single quotes, so a/b's becomes 'a/b'\''s'.
    QString quoted = path;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
#endif
}

} // namespace

void OpenServiceMode(QWidget *parent, SettingsStore &settings, Document &document, std::function<QString()> device)
{
    settings.reload();
    if (!ServicePassword::isConfigured(settings)) {
        const QString file = QDir::toNativeSeparators(QFileInfo(settings.fileName()).absoluteFilePath());
        Prompter::current().ask(parent, kProductName, UiText(text::ServiceLocked).arg(file, shellArgument(file)),
                                Icon::Information, Buttons::Ok, Answer::Ok);
        return;
    }
    frmLogin login(
        [&settings](const QString &typed) {
            settings.reload();
            return ServicePassword::matches(settings, typed);
        },
        parent);
    login.exec();
    if (!login.loginSucceeded())
        return;
    frmAdv window(document, std::move(device), parent);
    window.exec();
}

} // namespace quillon
