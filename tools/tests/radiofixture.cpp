/*
 * Builds the memories tests give a radio and runs one RadioSimulator behind a PtyRadio
 * pseudo-terminal. The first start opens the terminal; later starts stop its thread, discard
 * unread bytes and attach a fresh simulator to the same port. stop only halts the thread, so the
 * simulator's memory and frames stay readable, while reset and the destructor release both
 * objects.
 */
#include "tools/tests/radiofixture.h"

#include <cstddef>
#include <cstdint>

#include "model/bandtable.h"
#include "model/defaultimage.h"
#include "tools/ptyradio.h"

namespace quillon::test {

MemoryImage::Bytes DefaultRadioMemory()
{
    MemoryImage image;
    LoadDefaultImage(image, BandTable());
    return image.bytes();
}

MemoryImage::Bytes PatternedChannels(MemoryImage::Bytes base, int factor)
{
    // Each byte is i × factor truncated to 8 bits: with factor 3, byte 0x100 becomes 0x300 & 0xFF
    // = 0x00.
    for (int i = 0x10; i < 0x810; ++i)
        base[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * factor);
    return base;
}

RadioFixture::RadioFixture() = default;
RadioFixture::RadioFixture(RadioFixture &&) noexcept = default;
RadioFixture &RadioFixture::operator=(RadioFixture &&other) noexcept
{
    if (this != &other) {
        // This fixture's own thread is stopped and both objects released before the other's are
        // taken over.
        reset();
        m_pty = std::move(other.m_pty);
        m_radio = std::move(other.m_radio);
    }
    return *this;
}

RadioFixture::~RadioFixture()
{
    reset();
}

bool RadioFixture::start(const MemoryImage::Bytes &memory, const RadioFaults &faults, std::string *error)
{
    if (m_pty) {
        // The same port from now on answers as the new radio; what the old one left unread goes.
        m_pty->stopThread();
        m_pty->discardPending();
    } else {
        auto pty = std::make_unique<PtyRadio>();
        std::string reason;
        if (!pty->open(&reason)) {
            if (error)
                *error = reason;
            return false;
        }
        m_pty = std::move(pty);
    }
    // The old simulator is replaced only after its thread has stopped, or when no thread ever ran.
    m_radio = std::make_unique<RadioSimulator>(memory, faults);
    m_pty->startThread(*m_radio);
    return true;
}

QString RadioFixture::port() const
{
    return m_pty ? QString::fromStdString(m_pty->devicePath()) : QString();
}

void RadioFixture::reset()
{
    if (m_pty)
        m_pty->stopThread();
    m_pty.reset();
    m_radio.reset();
}

const RadioSimulator &RadioFixture::stop()
{
    // Both members are dereferenced unchecked, so this needs a successful start first; calling it
    // again just stops the already stopped thread.
    m_pty->stopThread();
    return *m_radio;
}

} // namespace quillon::test
