#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace quillon {

struct BandTable;
class MemoryImage;
class SettingsStore;

/// Program > Advanced: with a service password configured, the login and then, for the right
/// password, the service window, both modal over `parent`. Without one, a message says that
/// service mode is locked and names the command that sets the password; nothing opens.
/// `device` gives the serial device of the selected COM port.
void OpenServiceMode(QWidget *parent, const SettingsStore &settings, MemoryImage &image, BandTable &bands,
                     std::function<QString()> device);

} // namespace quillon
