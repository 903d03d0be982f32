#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace quillon {

class Document;
class SettingsStore;

/// The Program menu: Optional Features, Advanced (the service login; hidden until the status bar's
/// gesture shows it), Radio and Embedded Message, and the memory map of the toolbar's gesture. Each
/// window opens modally over the main window and writes the document in edit groups of its own.
class ProgramCommands : public QObject {
    Q_OBJECT

public:
    /// The items it drives (the menus own them).
    struct Actions {
        QAction *optional = nullptr;
        QAction *advanced = nullptr;
        QAction *radio = nullptr;
        QAction *message = nullptr;
    };
    /// `device`: the device of the chosen COM port, for the service window's link.
    ProgramCommands(QWidget *window, Document &document, SettingsStore &settings, std::function<QString()> device,
                    const Actions &actions, QObject *parent = nullptr);

    /// The memory map over the main window (the open edit is committed before).
    void showMemoryMap();
    /// Shows the Advanced item when hidden, hides it when shown.
    void toggleAdvanced();

private:
    QWidget *m_window;
    Document &m_document;
    SettingsStore &m_settings;
    std::function<QString()> m_device;
    Actions m_actions;
};

} // namespace quillon
