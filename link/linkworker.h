#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

#include "link/clonetransfer.h"

class QSerialPort;
class QTimer;

namespace quillon {

/// The transfer's state as the engine last reported it: a copy taken when it asked a question or
/// ended, read by the host while the engine goes on in its own thread. Only its const members are
/// used (the copy's image reference is the worker's own image, which a copy never reads).
using LinkState = std::shared_ptr<const CloneTransfer>;

/// The side of a SerialLink that lives in the link's worker thread: the CloneTransfer engine, the
/// QSerialPort and the QTimers that drive it, all created, used and destroyed in that thread.
/// The host calls its slots through queued calls and hears its signals queued on its own thread.
class LinkWorker : public QObject {
    Q_OBJECT
public:
    explicit LinkWorker(LinkOptions options);
    ~LinkWorker() override;

    /// Opens `device` and starts a transfer of `image` (the image as the host holds it now: a
    /// write sends its rows, a read keeps those it does not fetch). When the port does not open,
    /// returns why and starts nothing; an empty text when the transfer runs.
    QString start(const QString &device, LinkDirection direction, const MemoryImage::Bytes &image);
    void answer(LinkAnswer answer);
    void cancel();

signals:
    void logCleared();
    void logAppended(const QString &line);
    void comStatusChanged(const QString &text);
    void progressChanged(int value, int maximum);
    void questionAsked(quillon::LinkQuestion question, const QString &text, const QByteArray &radioBands,
                       quillon::LinkState state);
    /// `error`: why the port could not be opened again, if that ended it.
    void finished(quillon::LinkOutcome outcome, const QString &error, quillon::LinkState state);

private:
    void createPort();
    void run(LinkActions actions);
    /// Carries out one action; false when the port could not be opened.
    bool perform(const LinkAction &action, std::optional<LinkAction> *announce);
    bool openPort(bool reopen);
    void closePort();
    void deliverReply();
    void startWait(int ms);
    void endWait();
    QTimer *timer(LinkTimer which) const;

    MemoryImage m_image; // the host's image when the transfer started
    CloneTransfer m_transfer;
    // Made in the worker thread by the first start().
    QSerialPort *m_port = nullptr;
    QTimer *m_sendTimer = nullptr;
    QTimer *m_replyTimer = nullptr;
    QTimer *m_waitTimer = nullptr;
    QTimer *m_patienceTimer = nullptr;
    std::chrono::steady_clock::time_point m_waitEnd; ///< when the running pause is over
    QString m_device;
    QString m_error;
    int m_armed = 0;
};

} // namespace quillon
