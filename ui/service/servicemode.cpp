#include "ui/service/servicemode.h"

#include "settings/servicepassword.h"
#include "settings/settingsstore.h"
#include "ui/main/prompter.h"
#include "ui/main/uitext.h"
#include "ui/service/frmadv.h"
#include "ui/service/frmlogin.h"
#include "ui/service/servicetexts.h"

namespace quillon {

void OpenServiceMode(QWidget *parent, const SettingsStore &settings, MemoryImage &image, BandTable &bands,
                     std::function<QString()> device)
{
    if (!ServicePassword::isConfigured(settings)) {
        Prompter::current().ask(parent, kProductName, UiText(ServiceText::kServiceLocked), Icon::Information,
                                Buttons::Ok, Answer::Ok);
        return;
    }
    frmLogin login([&settings](const QString &typed) { return ServicePassword::matches(settings, typed); }, parent);
    login.exec();
    if (!login.LoginSucceeded())
        return;
    frmAdv window(image, bands, std::move(device), parent);
    window.exec();
}

} // namespace quillon
