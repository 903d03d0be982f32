#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

#include "link/fleetrun.h"
#include "ui/main/radiotransfer.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace quillon {

class Document;

/// Transfer > Write to Several Radios (`frmFleet`): the document's image written to one radio
/// after another by the main window's Write to Radio, with its port check, band warning, backups,
/// verify after write and partly-written warning. The window asks the user to connect each radio
/// and press Enter (`CmdNext`), or Esc to finish; shows the fleet log, one line per write, failed
/// radios marked; repeats a failed radio (`CmdRepeat`: the selected line's radio, or the last that
/// failed); keeps the log as CSV in the backups folder after every radio and saves it where the
/// user chooses (`CmdSaveLog`). Esc while a radio is written stops that write.
class FleetWindow : public QDialog {
    Q_OBJECT

public:
    /// `document`: the one `transfer` writes, whose data file Save Log never replaces; `logFolder`:
    /// the backups folder, where the log is kept.
    FleetWindow(RadioTransfer &transfer, const Document &document, const QString &logFolder, QWidget *parent = nullptr);

    const FleetRun &run() const { return m_run; }
    /// Where the log is kept beside the backups.
    QString logPath() const;

    /// Next Radio: writes the next radio.
    void writeNext();
    /// Repeat: writes the radio repeatCandidate() names again.
    void repeat();
    /// The radio Repeat writes: that of the selected line when its last write failed, else the
    /// radio that failed last; 0 when none can be repeated.
    int repeatCandidate() const;
    /// Save Log...: the log as CSV where the user chooses; never over the document's data file nor
    /// a file the backups folder keeps for itself (a message box says so, nothing is written).
    bool saveLog();

public slots:
    /// Esc and closing the window: stops a running write, or finishes the fleet.
    void reject() override;

private:
    void startWrite(int radio);
    void writeEnded(const RadioTransfer::WriteReport &report);
    void addLine(const FleetEntry &entry);
    void keepLog();
    void updateControls();

    RadioTransfer &m_transfer;
    const Document &m_document;
    QString m_logFolder;
    QElapsedTimer m_steady;
    FleetRun m_run;
    QLabel *m_prompt = nullptr;
    QTableWidget *m_table = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_logState = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_repeat = nullptr;
    QPushButton *m_saveLog = nullptr;
    QPushButton *m_finish = nullptr;
};

} // namespace quillon
