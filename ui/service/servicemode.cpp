#include "ui/service/servicemode.h"

#include <optional>

#include "model/document.h"
#include "settings/servicepassword.h"
#include "settings/settingsstore.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"
#include "ui/service/frmadv.h"
#include "ui/service/frmlogin.h"
#include "ui/service/servicetexts.h"

namespace quillon {

void OpenServiceMode(QWidget *parent, const SettingsStore &settings, Document &document,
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
    // The window edits a copy of the band table; each write hands it to the document with the bytes.
    BandTable bands = document.bands();
    std::optional<Document::EditGroup> group;
    frmAdv window(document.viewImage(), bands, std::move(device), parent);
    QObject::connect(&window, &frmAdv::aboutToWrite, &window, [&] { group.emplace(document.edit()); });
    QObject::connect(&window, &frmAdv::written, &window, [&] {
        if (bands != document.bands())
            group->setBands(bands);
        group.reset();
    });
    window.exec();
}

} // namespace quillon
