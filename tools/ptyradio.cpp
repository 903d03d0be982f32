/*
 * Runs a RadioSimulator behind a pseudo-terminal. open() creates the terminal pair, keeps both
 * ends open and sets the far end raw at 9600 baud. serve() polls the master end, feeds what
 * arrives into the simulator and writes back whatever the simulator has due. startThread() and
 * stopThread() run that loop on a separate thread, with m_stop as the flag the two threads share.
 * VirtualRadio owns one simulator and one PtyRadio, starts serving in start() and ends it in
 * stop() or in its destructor, so open() always runs before the thread starts.
 */
#include "tools/ptyradio.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace quillon {
namespace {

std::int64_t nowMs()
{
    using namespace std::chrono;
    // A monotonic millisecond clock; the same values go to receive(), takeOutput() and the
    // comparison with nextOutputAt(), so their due times can be compared directly.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

PtyRadio::~PtyRadio()
{
    // The thread is joined before the descriptors are closed, so serve() never polls, reads or
    // writes a closed descriptor.
    stopThread();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

bool PtyRadio::open(std::string *error)
{
    // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of this process.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        *error = std::string("cannot open a pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    const char *name = ::ptsname(m_master);
    if (!name) {
        *error = std::string("cannot name the pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    m_path = name;
    // Holding the slave end open keeps the line in place while client programs open and close the
    // device; the raw settings below are applied through this descriptor.
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0) {
        *error = m_path + ": " + std::strerror(errno);
        return false;
    }
    termios raw {};
    ::tcgetattr(m_slave, &raw);
    ::cfmakeraw(&raw);
    ::cfsetispeed(&raw, B9600);
    ::cfsetospeed(&raw, B9600);
    ::tcsetattr(m_slave, TCSANOW, &raw);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    return true;
}

void PtyRadio::serve(RadioSimulator &radio, const std::atomic<bool> &stop)
{
    std::uint8_t buffer[512];
    while (!stop.load()) {
        const std::int64_t due = radio.nextOutputAt();
        // Poll waits at most 50 ms, or less when a reply is due sooner: a reply due in 12 ms gives
        // 12, an overdue one gives 0, and no pending output (-1) keeps 50.
        int timeout = 50;
        if (due >= 0)
            timeout = static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(timeout, due - nowMs())));
        pollfd fd{m_master, POLLIN, 0};
        if (::poll(&fd, 1, timeout) > 0 && (fd.revents & POLLIN)) {
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n > 0)
                radio.receive(buffer, static_cast<std::size_t>(n), nowMs());
        }
        // takeOutput() runs on every pass, including passes where poll only timed out, so delayed
        // replies and chatter go out close to their due time.
        const std::vector<std::uint8_t> out = radio.takeOutput(nowMs());
        // Nobody reading (the port closed, the buffer full): what does not fit is lost, as on a line.
        if (!out.empty() && ::write(m_master, out.data(), out.size()) < 0 && errno != EAGAIN)
            break;
    }
}

void PtyRadio::startThread(RadioSimulator &radio)
{
    m_stop = false;
    // The lambda captures `radio` by reference, so the simulator must outlive the thread, up to
    // stopThread().
    m_thread = std::thread([this, &radio] { serve(radio, m_stop); });
}

void PtyRadio::discardPending()
{
    if (m_master >= 0)
        ::tcflush(m_master, TCIOFLUSH);
}

void PtyRadio::stopThread()
{
    // The joinable() check lets stopThread() be called more than once, as the destructor and
    // VirtualRadio::stop() both do.
    if (!m_thread.joinable())
        return;
    m_stop = true;
    m_thread.join();
}

VirtualRadio::VirtualRadio(const MemoryImage::Bytes &memory, const RadioFaults &faults) : m_radio(memory, faults)
{
}

VirtualRadio::~VirtualRadio()
{
    m_pty.stopThread();
}

bool VirtualRadio::start(std::string *error)
{
    if (!m_pty.open(error))
        return false;
    m_pty.startThread(m_radio);
    return true;
}

const RadioSimulator &VirtualRadio::stop()
{
    m_pty.stopThread();
    return m_radio;
}

} // namespace quillon
