/*
 * Connects the Program menu's actions to modal windows. Three of the triggers each build a window
 * on the document over the main window and run it with exec, so that window lives only until it
 * closes. Advanced instead passes the window, the settings, the document and the device function
 * on to OpenServiceMode. showMemoryMap opens the memory map the same way, and toggleAdvanced flips
 * the Advanced item's visibility.
 */
#include "ui/main/programcommands.h"

#include <QAction>

#include "ui/auxiliary/frmmemorymap.h"
#include "ui/auxiliary/frmradio.h"
#include "ui/service/servicemode.h"
#include "ui/signalling/frmembmsg.h"
#include "ui/signalling/frmopsign.h"

namespace quillon {

// Each of the four actions must be non-null: all are connected here, and advanced is also hidden,
// without any check.
ProgramCommands::ProgramCommands(QWidget *window, Document &document, SettingsStore &settings,
                                 std::function<QString()> device, const Actions &actions, QObject *parent)
    : QObject(parent), m_window(window), m_document(document), m_settings(settings), m_device(std::move(device)),
      m_actions(actions)
{
    setObjectName(QStringLiteral("ProgramCommands"));
    connect(m_actions.optional, &QAction::triggered, this, [this] {
        // Each Save of the window is one edit group.
        FrmOpSign window(m_document, m_window);
        window.exec();
    });
    connect(m_actions.message, &QAction::triggered, this, [this] {
        // OK is the window's only write, one edit group.
        frmEmbMsg window(m_document, m_window);
        window.exec();
    });
    connect(m_actions.radio, &QAction::triggered, this, [this] {
        frmRadio window(m_document, m_window);
        window.exec();
    });
    connect(m_actions.advanced, &QAction::triggered, this,
            [this] { OpenServiceMode(m_window, m_settings, m_document, m_device); });
    // Hidden at start.
    m_actions.advanced->setVisible(false);
}

void ProgramCommands::showMemoryMap()
{
    frmMemoryMap window(m_document, m_window);
    window.exec();
}

void ProgramCommands::toggleAdvanced()
{
    m_actions.advanced->setVisible(!m_actions.advanced->isVisible());
}

} // namespace quillon

#include "moc_programcommands.cpp"
