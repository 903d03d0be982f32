#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace quillon {

class Document;
class SettingsStore;

/// Program > Advanced: with a service password configured, the login and then, for the right
/// password, the service window, both modal over `parent`. Without one, a message says that
/// service mode is locked and names the command that sets the password in `settings`' file;
/// nothing opens. The password is read from the file each time, so one set by quillon-cli while
/// the application runs counts at once.
/// Every Apply, Write's saving and completed Read is one edit group of `document`; new band limits
/// become the document's band table. `device` gives the serial device of the selected COM port.
void OpenServiceMode(QWidget *parent, SettingsStore &settings, Document &document,
                     std::function<QString()> device);

} // namespace quillon
