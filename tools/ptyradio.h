#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "tools/radiosimulator.h"

namespace quillon {

/// A pseudo-terminal whose far end is a RadioSimulator: programs open devicePath() as they would
/// open a serial port. The terminal is raw; the radio side keeps the device open, so that the
/// line survives programs opening and closing it.
class PtyRadio {
public:
    PtyRadio() = default;
    ~PtyRadio();
    PtyRadio(const PtyRadio &) = delete;
    PtyRadio &operator=(const PtyRadio &) = delete;

    /// Opens the pseudo-terminal; false with the system's reason in `error` when it cannot.
    bool open(std::string *error);
    /// The device to open, e.g. /dev/pts/3.
    const std::string &devicePath() const { return m_path; }

    /// Serves `radio` until `stop` is set (looked at every 50 ms at least).
    void serve(RadioSimulator &radio, const std::atomic<bool> &stop);

    /// serve() on a thread of its own until stopThread(); the radio must not be touched meanwhile.
    void startThread(RadioSimulator &radio);
    void stopThread();
    /// Drops what the line holds unread in either direction (before another radio is served).
    void discardPending();

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_path;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
};

/// A RadioSimulator served on a pseudo-terminal of its own by a thread of its own, for tests and
/// timings.
class VirtualRadio {
public:
    explicit VirtualRadio(const MemoryImage::Bytes &memory, const RadioFaults &faults = {});
    ~VirtualRadio();

    /// Opens the pseudo-terminal and starts serving; false with the reason in `error`.
    bool start(std::string *error);
    const std::string &devicePath() const { return m_pty.devicePath(); }
    /// Stops serving (once); the radio's memory and frames can then be looked at.
    const RadioSimulator &stop();

private:
    RadioSimulator m_radio;
    PtyRadio m_pty;
};

} // namespace quillon
