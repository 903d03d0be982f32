#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

#include "link/clonetransfer.h"

namespace quillon {

/// Runs a CloneTransfer on a serial port: QSerialPort at 9600 baud 8N1 without flow control, and
/// QTimers for the 1 ms send timer, the reply timer, the 20 ms pauses and the handshake's
/// patience. Nothing blocks the event loop, but for the last two milliseconds of each 20 ms pause,
/// which are slept out (the last quarter millisecond watched on the clock) so that the pause is
/// exact.
///
///     host (main window, service window, quillon-cli)
///       | start / answer / cancel          ^ log, ComStatus, progress, questions, finished
///     SerialLink  ---- ticks, replies, expiries ---->  CloneTransfer (no Qt)
///       | QSerialPort, QTimer              <---- actions ----
///     the radio
class SerialLink : public QObject {
    Q_OBJECT
public:
    static constexpr int kReceiveBufferSize = 1024;

    explicit SerialLink(const MemoryImage &image, LinkOptions options = LinkOptions::Clone(),
                        QObject *parent = nullptr);
    ~SerialLink() override;

    /// Opens `device` and starts a transfer. Returns false, and starts nothing, when the port
    /// cannot be opened; errorText() then says why.
    bool start(const QString &device, LinkDirection direction);
    /// Answers the question of the last questionAsked.
    void answer(LinkAnswer answer);
    /// Stops a running transfer (the Cancel button); it finishes as cancelled.
    void cancel();

    bool isRunning() const { return m_transfer.running(); }
    const CloneTransfer &transfer() const { return m_transfer; }
    /// Why the port could not be opened: the system's reason, and the fix for a permission error.
    QString errorText() const { return m_error; }

signals:
    void logCleared();
    void logAppended(const QString &line);
    void comStatusChanged(const QString &text);
    void progressChanged(int value, int maximum);
    /// The transfer waits for answer(). `radioBands`: the radio's query reply (BandsChanged).
    void questionAsked(LinkQuestion question, const QString &text, const QByteArray &radioBands);
    void finished(LinkOutcome outcome);

private:
    void run(LinkActions actions);
    /// Carries out one action; false when the port could not be opened.
    bool perform(const LinkAction &action, std::optional<LinkAction> *announce);
    bool openPort(bool reopen);
    void closePort();
    void deliverReply();
    void startWait(int ms);
    void endWait();
    QTimer &timer(LinkTimer which);

    CloneTransfer m_transfer;
    QSerialPort m_port;
    QString m_device;
    QString m_error;
    QTimer m_sendTimer;
    QTimer m_replyTimer;
    QTimer m_waitTimer;
    std::chrono::steady_clock::time_point m_waitEnd; ///< when the running pause is over
    QTimer m_patienceTimer;
    int m_armed = 0;
    quint64 m_batch = 0; ///< counts the batches begun, to notice calls made while one runs
};

} // namespace quillon
