#include "link/seriallink.h"

#include <QMetaObject>

namespace quillon {

SerialLink::SerialLink(const MemoryImage &image, LinkOptions options, QObject *parent)
    : QObject(parent), m_idle(image, options), m_worker(new LinkWorker(options)), m_image(image)
{
    m_thread.setObjectName(QStringLiteral("SerialLink"));
    m_worker->moveToThread(&m_thread);
    // The worker, with its port and timers, is destroyed in its own thread as the thread ends.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);

    // The worker's signals cross to this object's thread queued, in the order they were sent.
    connect(m_worker, &LinkWorker::logCleared, this, &SerialLink::logCleared);
    connect(m_worker, &LinkWorker::logAppended, this, &SerialLink::logAppended);
    connect(m_worker, &LinkWorker::comStatusChanged, this, &SerialLink::comStatusChanged);
    connect(m_worker, &LinkWorker::progressChanged, this, &SerialLink::progressChanged);
    connect(m_worker, &LinkWorker::questionAsked, this,
            [this](LinkQuestion question, const QString &text, const QByteArray &bands, const LinkState &state) {
                m_state = state;
                // After Cancel the worker answers the question itself and ends the transfer.
                if (!m_cancelled)
                    emit questionAsked(question, text, bands);
            });
    connect(m_worker, &LinkWorker::finished, this,
            [this](LinkOutcome outcome, const QString &error, const LinkState &state) {
                m_state = state;
                if (!error.isEmpty())
                    m_error = error;
                m_running = false;
                emit finished(outcome);
            });
}

SerialLink::~SerialLink()
{
    if (!m_thread.isRunning()) {
        delete m_worker; // it never ran: no port, no timers
        return;
    }
    // A transfer still running stops where it is: the worker closes the port as it goes.
    m_thread.quit();
    m_thread.wait();
}

bool SerialLink::start(const QString &device, LinkDirection direction)
{
    if (m_running)
        return false;
    m_cancelled = false;
    if (!m_thread.isRunning())
        m_thread.start();
    // The port is opened where it is used; the host waits for that alone, so that it knows at
    // once whether the transfer runs.
    QMetaObject::invokeMethod(
        m_worker, [this, device, direction, image = m_image.bytes()] { m_error = m_worker->start(device, direction, image); },
        Qt::BlockingQueuedConnection);
    m_running = m_error.isEmpty();
    return m_running;
}

void SerialLink::answer(LinkAnswer answer)
{
    if (m_running)
        QMetaObject::invokeMethod(m_worker, [worker = m_worker, answer] { worker->answer(answer); }, Qt::QueuedConnection);
}

void SerialLink::cancel()
{
    if (!m_running)
        return;
    m_cancelled = true;
    QMetaObject::invokeMethod(m_worker, &LinkWorker::cancel, Qt::QueuedConnection);
}

} // namespace quillon

#include "moc_seriallink.cpp"
