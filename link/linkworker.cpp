#include "link/linkworker.h"

#include <QMetaObject>
#include <QSerialPort>
#include <QTimer>

#include <algorithm>
#include <thread>

#include "link/porterror.h"

namespace quillon {
namespace {

constexpr int kReceiveBufferSize = 1024;
constexpr int kWaitLeadMs = 2;
// A sleep may end a tenth of a millisecond or more after the time asked for; the last part of a
// pause is therefore watched on the clock instead of slept.
constexpr std::chrono::microseconds kWaitWatchTail(250);

} // namespace

LinkWorker::LinkWorker(LinkOptions options) : m_transfer(m_image, options) {}

LinkWorker::~LinkWorker()
{
    closePort();
}

// The port and the timers belong to the thread that uses them: they are made here, in the worker
// thread, on the first start, as children that go with the worker.
void LinkWorker::createPort()
{
    m_port = new QSerialPort(this);
    m_sendTimer = new QTimer(this);
    m_replyTimer = new QTimer(this);
    m_waitTimer = new QTimer(this);
    m_patienceTimer = new QTimer(this);
    m_sendTimer->setTimerType(Qt::PreciseTimer);
    for (QTimer *single : {m_replyTimer, m_waitTimer, m_patienceTimer}) {
        single->setSingleShot(true);
        single->setTimerType(Qt::PreciseTimer);
    }
    connect(m_sendTimer, &QTimer::timeout, this, [this] { run(m_transfer.sendTimerTick()); });
    // The bytes of a reply that did not come whole tell a reply cut short from silence.
    connect(m_replyTimer, &QTimer::timeout, this, [this] {
        const auto waiting = m_port->isOpen() ? m_port->bytesAvailable() : 0;
        run(m_transfer.timerExpired(LinkTimer::Reply, static_cast<int>(std::min<qint64>(waiting, 1 << 20))));
    });
    connect(m_waitTimer, &QTimer::timeout, this, &LinkWorker::endWait);
    connect(m_patienceTimer, &QTimer::timeout, this, [this] { run(m_transfer.timerExpired(LinkTimer::Patience)); });
    connect(m_port, &QSerialPort::readyRead, this, &LinkWorker::deliverReply);
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // The device went away: the reply timer runs out and the failure prompt follows.
        if (error == QSerialPort::ResourceError && m_port->isOpen())
            m_port->close();
    });
}

QString LinkWorker::start(const QString &device, LinkDirection direction, const MemoryImage::Bytes &image)
{
    if (!m_port)
        createPort();
    m_image.assign(image);
    m_device = device;
    m_error.clear();
    if (!openPort(false))
        return m_error;
    // The first actions are carried out once the host has its answer.
    QMetaObject::invokeMethod(this, [this, direction] { run(m_transfer.start(direction)); }, Qt::QueuedConnection);
    return {};
}

void LinkWorker::answer(LinkAnswer answer)
{
    run(m_transfer.answer(answer));
}

void LinkWorker::cancel()
{
    run(m_transfer.cancel());
}

QTimer *LinkWorker::timer(LinkTimer which) const
{
    switch (which) {
    case LinkTimer::Send: return m_sendTimer;
    case LinkTimer::Reply: return m_replyTimer;
    case LinkTimer::Wait: return m_waitTimer;
    case LinkTimer::Patience: return m_patienceTimer;
    }
    return m_replyTimer;
}

void LinkWorker::run(LinkActions actions)
{
    // A question or the end is the last action of a batch; it is announced after the batch, with
    // the engine's state as it is then.
    std::optional<LinkAction> announce;
    while (!actions.empty()) {
        LinkActions current = std::move(actions);
        actions.clear();
        for (const LinkAction &a : current) {
            if (!perform(a, &announce)) {
                // The port could not be opened again: the transfer ends instead.
                announce.reset();
                actions = m_transfer.portFailed(m_error.toStdString());
                break;
            }
        }
    }
    if (!announce)
        return;
    const LinkState state = std::make_shared<const CloneTransfer>(m_transfer);
    if (announce->kind == LinkAction::Kind::Finish) {
        emit finished(announce->outcome, QString::fromStdString(announce->text), state);
    } else {
        const QByteArray bands(reinterpret_cast<const char *>(announce->bytes.data()),
                               static_cast<qsizetype>(announce->bytes.size()));
        emit questionAsked(announce->question, QString::fromStdString(announce->text), bands, state);
    }
}

bool LinkWorker::perform(const LinkAction &a, std::optional<LinkAction> *announce)
{
    switch (a.kind) {
    case LinkAction::Kind::OpenPort:
    case LinkAction::Kind::ReopenPort:
        return openPort(a.kind == LinkAction::Kind::ReopenPort);
    case LinkAction::Kind::ClosePort:
        closePort();
        break;
    case LinkAction::Kind::Send:
        m_port->write(reinterpret_cast<const char *>(a.bytes.data()), static_cast<qint64>(a.bytes.size()));
        m_port->flush();
        break;
    case LinkAction::Kind::ArmReceiver:
        m_armed = a.count;
        // Bytes that are waiting already are handed over from the event loop; otherwise the next
        // readyRead hands them over as they come, without an extra turn of the loop per frame.
        if (m_port->isOpen() && m_port->bytesAvailable() >= m_armed)
            QMetaObject::invokeMethod(this, &LinkWorker::deliverReply, Qt::QueuedConnection);
        break;
    case LinkAction::Kind::DisarmReceiver:
        m_armed = 0;
        break;
    case LinkAction::Kind::StartTimer:
        if (a.timer == LinkTimer::Wait)
            startWait(a.count);
        else
            timer(a.timer)->start(a.count);
        break;
    case LinkAction::Kind::StopTimer:
        timer(a.timer)->stop();
        break;
    case LinkAction::Kind::ClearLog:
        emit logCleared();
        break;
    case LinkAction::Kind::AppendLog:
        emit logAppended(QString::fromStdString(a.text));
        break;
    case LinkAction::Kind::SetComStatus:
        emit comStatusChanged(QString::fromStdString(a.text));
        break;
    case LinkAction::Kind::Progress:
        emit progressChanged(a.count, a.maximum);
        break;
    case LinkAction::Kind::Ask:
    case LinkAction::Kind::Finish:
        *announce = a;
        break;
    }
    return true;
}

bool LinkWorker::openPort(bool reopen)
{
    if (reopen)
        closePort();
    if (!m_port->isOpen()) {
        m_port->setPortName(m_device);
        ConfigureClonePort(*m_port);
        m_port->setReadBufferSize(kReceiveBufferSize);
        if (!m_port->open(QIODevice::ReadWrite)) {
            m_error = PortOpenErrorText(m_device, m_port->error(), m_port->errorString());
            return false;
        }
    }
    m_port->clear(QSerialPort::AllDirections);
    m_armed = 0;
    return true;
}

void LinkWorker::closePort()
{
    m_armed = 0;
    if (m_port && m_port->isOpen())
        m_port->close();
}

// The 20 ms pauses after each reply and after the end frame are most of a transfer's time, and
// they are to be exact. An event loop sleeps in whole milliseconds and may wake a timer up to a
// millisecond late, which would add some 4 % to every transfer; so the timer goes off two
// milliseconds early (kWaitLeadMs) and the rest of the pause is slept out here, but for its last
// quarter of a millisecond (kWaitWatchTail): a sleep on a busy machine often ends a tenth of a
// millisecond late, so that part is watched on the clock and the next frame leaves on time. This
// runs in the link's own thread, which has nothing else to do meanwhile; the window's thread
// goes on with its events. A Cancel that comes in the meantime is taken right after.
void LinkWorker::startWait(int ms)
{
    m_waitEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    m_waitTimer->start(std::max(0, ms - kWaitLeadMs));
}

void LinkWorker::endWait()
{
    const auto watchFrom = m_waitEnd - kWaitWatchTail;
    if (std::chrono::steady_clock::now() < watchFrom)
        std::this_thread::sleep_until(watchFrom);
    while (std::chrono::steady_clock::now() < m_waitEnd) {
    }
    run(m_transfer.timerExpired(LinkTimer::Wait));
}

// "Notify when N bytes are waiting": once the armed number of bytes is there, exactly those are
// taken; further bytes stay queued for the next reply.
void LinkWorker::deliverReply()
{
    if (m_armed <= 0 || !m_port->isOpen() || m_port->bytesAvailable() < m_armed)
        return;
    const QByteArray data = m_port->read(m_armed);
    m_armed = 0;
    run(m_transfer.replyArrived(std::vector<std::uint8_t>(data.begin(), data.end())));
}

} // namespace quillon

#include "moc_linkworker.cpp"
