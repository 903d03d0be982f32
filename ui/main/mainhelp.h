#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QWidget;

namespace quillon {

class ChannelGrid;
class HelpLauncher;

/// The main window's help: F1 in the main window and in every other window of the application
/// (the manual's topic of the control that has the focus), Help > Manual and Help > About.
class MainHelp : public QObject {
    Q_OBJECT

public:
    /// Adds the F1 action to `window` and watches the keys of the other windows; `grid` names the
    /// topic of its current column. `manual` and `about` are the Help menu's items.
    MainHelp(QWidget *window, const ChannelGrid &grid, QAction *manual, QAction *about, QObject *parent = nullptr);
    ~MainHelp() override;

    /// Takes the application's folder (the last step of the window's start).
    void startUp();
    /// The folder of the application's own files, ending with a separator, and the help file in it.
    QString applicationFolder() const { return m_applicationFolder; }
    QString helpFilePath() const;
    /// F1: the manual's topic of the control that has the focus (the channel table's column, a
    /// window's own topic); the help file through the desktop instead when it exists.
    void showHelp();
    /// Help > Manual: the manual's contents.
    void showManual();
    HelpLauncher &helpLauncher() const { return *m_help; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Opens the manual at the topic of `widget` or of the nearest window around it.
    void showHelpFor(QWidget *widget);

    QWidget *m_window;
    const ChannelGrid &m_grid;
    std::unique_ptr<HelpLauncher> m_help;
    QString m_applicationFolder;
};

} // namespace quillon
