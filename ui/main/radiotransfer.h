#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "files/backupstore.h"
#include "link/seriallink.h"
#include "link/transferenvironment.h"
#include "link/verifysession.h"

class QAbstractButton;
class QProgressBar;
class QShortcut;
class QWidget;

namespace quillon {

class Document;

/// Read from Radio and Write to Radio for the main window: the questions, the port check, the
/// window disabled while the transfer runs, the status log, the ComStatus panel, a progress bar
/// with a Cancel button (and Esc) in the status bar, and at the end of a completed read the
/// document replaced by the radio's image (the snapshot is the image of before), the table and
/// the title.
///
/// The dialogue runs in the link's own thread (SerialLink); this object, on the window's thread,
/// hears its progress, questions and end through queued signals, so the window keeps painting
/// and answering while the link paces its pauses. Cancel and Esc reach the link at any moment.
///
/// A read that fails or is cancelled leaves the image, its snapshot and the band table as they
/// were: the rows reach the image only when the read completes. A read of a modified document
/// first offers to save it, as Open does. A write that ends early after its first row warns that
/// the radio holds a partly written memory.
///
/// A completed read is kept as a backup, and so is the image a completed write sent. With verify
/// after write on, a completed write is followed by a second session that reads rows 0-239 back
/// and compares them; the progress bar covers both phases, differing rows go to the status log,
/// and a box names the channels (number and name) and settings that came back different and
/// offers Write Again (the same write, verified again) and Close. A radio that does not answer within ten seconds makes the verification
/// not possible (the write itself stays completed, and the ComStatus panel says it was written but
/// not verified).
class RadioTransfer : public QObject {
    Q_OBJECT

public:
    /// What the main window does for the transfer.
    struct Hooks {
        /// The device the selected COM port maps to.
        std::function<QString()> device;
        /// Lets go of `device` where the application itself still holds it (the start-up probe),
        /// before the transfer opens it.
        std::function<void(const QString &device)> freeDevice;
        /// Appends to `StatusLog`; the text ends with CR LF.
        std::function<void(const QString &text)> appendLog;
        std::function<void()> clearLog;
        /// The "ComStatus" panel of the status bar.
        std::function<void(const QString &text)> setComStatus;
        /// Disables (false) and enables again (true) the window, all but the status bar with the
        /// progress bar and its Cancel button.
        std::function<void(bool enabled)> setEnabled;
        /// Sets the window title again.
        std::function<void()> updateTitle;
        /// Before a read replaces the image: the save question of a modified document; false
        /// stops the read (Cancel, or a save that was cancelled or failed).
        std::function<bool()> offerToSave;
        /// Gives the channel table the focus (after a completed read).
        std::function<void()> focusTable;
        /// Keeps a backup of a completed read or of what a completed write sent.
        std::function<void(const MemoryImage::Bytes &image, BackupStore::Kind kind)> keepBackup;
        /// Whether a completed write is verified (Setup > Verify After Write).
        std::function<bool()> verifyAfterWrite;
    };

    /// Whether Write to Radio asks "Write data to radio." first; Write to Several Radios has asked
    /// the user to connect each radio already.
    enum class Confirmation { Ask, Given };

    /// How a write ended, as Write to Several Radios logs it.
    struct WriteReport {
        LinkOutcome outcome = LinkOutcome::Failed;
        /// The verification's result; none when the write did not complete or verify is off.
        std::optional<VerifySession::Result> verification;
        /// Rows 0-239 that the read-back found different (VerifySession::Result::Differs).
        std::vector<int> differingRows;
        /// The write ended early after rows had gone to the radio.
        bool partlyWritten = false;
    };

    /// `environment`: the transfers' timing, the protocol's unless a test against the virtual
    /// radio hands a shorter pause.
    RadioTransfer(QWidget *window, Document &document, Hooks hooks, QObject *parent = nullptr,
                  const TransferEnvironment &environment = {});
    ~RadioTransfer() override;

    /// The status bar's progress bar and Cancel button; hidden while no transfer runs.
    void setProgressWidgets(QProgressBar *bar, QAbstractButton *cancelButton);

    /// Transfer > Read from Radio (after the pending edit is committed).
    void readFromRadio();
    /// Transfer > Write to Radio (after the pending edit is committed). Every write, also one that
    /// could not start because the port would not open, ends with writeEnded.
    void writeToRadio(Confirmation confirmation = Confirmation::Ask);

    /// True from the first question until the transfer has ended.
    bool isBusy() const { return m_busy; }
    const SerialLink &link() const { return m_link; }

public slots:
    /// The Cancel button and Esc: ends a running transfer like Cancel at the failure prompt.
    void cancel();

signals:
    void finished(LinkOutcome outcome);
    /// The dialogue with the radio (and the verification) is over; message boxes about it follow.
    void transferOver();
    /// A write has ended, after its message boxes; `report` says how.
    void writeEnded(const RadioTransfer::WriteReport &report);
    /// The progress of both phases of a verified write together (also that of a read).
    void progressChanged(int value, int maximum);

private:
    bool askToContinue(int textId);
    void checkPort(std::function<void()> then);
    void showPortError(const QString &reason);
    void begin(LinkDirection direction);
    void answer(LinkQuestion question, const QString &text);
    void end(LinkOutcome outcome);
    void showProgress(bool shown);
    void setProgress(int value, int maximum);
    void startVerify();
    void endVerify();
    void startWrite(Confirmation confirmation, bool offerWriteAgain);
    void finish(LinkOutcome outcome, const QStringList &differences = {});
    bool showDifferences(int rowCount, const QStringList &differences);
    void endWithoutTransfer(LinkOutcome outcome);

    QWidget *m_window;
    Document &m_document;
    Hooks m_hooks;
    TransferEnvironment m_environment;
    SerialLink m_link;
    QPointer<QProgressBar> m_bar;
    QPointer<QAbstractButton> m_cancelButton;
    QShortcut *m_escape = nullptr;
    bool m_busy = false;
    bool m_offerWriteAgain = false; // the verification-failed box offers Write Again
    LinkDirection m_direction = LinkDirection::Read; // of the command under way
    WriteReport m_report;
    VerifySession *m_verify = nullptr;
    int m_phase = 0;      // 0 the transfer, 1 the verification
    int m_phaseCount = 1; // 2 for a write that is verified
};

} // namespace quillon
