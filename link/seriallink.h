#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>

#include "link/clonetransfer.h"
#include "link/linkworker.h"

namespace quillon {

/// Runs a CloneTransfer on a serial port in a thread of its own: QSerialPort at 9600 baud 8N1
/// without flow control, and QTimers for the 1 ms send timer, the reply timer, the 20 ms pauses
/// and the handshake's patience, all made and used in the link's worker thread (a LinkWorker),
/// which paces the pauses exactly. The host's thread (the window's, or quillon-cli's) hears the
/// link's signals queued and waits for it only while the port is being opened (start); answer
/// and Cancel reach the worker at any moment.
///
///     host (main window, service window, quillon-cli)          the host's thread
///       | start / answer / cancel          ^ log, ComStatus, progress, questions, finished
///     SerialLink  ==== queued calls and signals ====  LinkWorker    the link's thread
///                                                       | ticks, replies, expiries  ^ actions
///                                                     CloneTransfer (no Qt), QSerialPort, QTimer
///                                                       |
///                                                     the radio
///
/// The worker thread starts with the first transfer and ends with the SerialLink.
class SerialLink : public QObject {
    Q_OBJECT
public:
    /// `image`: what a transfer starts from (a write sends its rows, a read keeps those it does
    /// not fetch); it is copied when a transfer starts and must outlive the link.
    explicit SerialLink(const MemoryImage &image, LinkOptions options = LinkOptions::Clone(),
                        QObject *parent = nullptr);
    ~SerialLink() override;

    /// Opens `device` in the link's thread and starts a transfer there. Returns false, and starts
    /// nothing, when the port cannot be opened (errorText() then says why) or a transfer runs.
    bool start(const QString &device, LinkDirection direction);
    /// Answers the question of the last questionAsked.
    void answer(LinkAnswer answer);
    /// Stops a running transfer (the Cancel button); it finishes as cancelled.
    void cancel();

    /// True from a successful start until finished has been told.
    bool isRunning() const { return m_running; }
    /// The transfer as it was when it last asked a question or ended (direction, outcome, the
    /// rows a read received, the fault); a link that has run nothing gives an idle transfer.
    const CloneTransfer &transfer() const { return m_state ? *m_state : m_idle; }
    /// Why the port could not be opened: the system's reason, and the fix for a permission error.
    QString errorText() const { return m_error; }

signals:
    void logCleared();
    void logAppended(const QString &line);
    void comStatusChanged(const QString &text);
    void progressChanged(int value, int maximum);
    /// The transfer waits for answer(). `radioBands`: the radio's query reply (BandsChanged).
    void questionAsked(quillon::LinkQuestion question, const QString &text, const QByteArray &radioBands);
    void finished(quillon::LinkOutcome outcome);

private:
    CloneTransfer m_idle;
    LinkState m_state;
    QThread m_thread;
    LinkWorker *m_worker;
    const MemoryImage &m_image;
    QString m_error;
    bool m_running = false;
    bool m_cancelled = false; // Cancel was sent; a question asked meanwhile is not put to the user
};

} // namespace quillon
