#pragma once

// The virtual radio as the transfer tests of quillon-cli, the serial link and the main window use
// it: a radio holding a given memory, misbehaving as a test says, on a pseudo-terminal of its own;
// the test opens its port and looks at what the radio holds at the end.

#include <QString>

#include <memory>
#include <string>

#include "link/transferenvironment.h"
#include "model/memoryimage.h"
#include "tools/radiosimulator.h"

namespace quillon {

class PtyRadio;

namespace test {

/// Frames of a complete write: handshake, query, acknowledgement, 240 blocks, end.
constexpr int kWriteFrames = 3 + 240 + 1;

/// The pause after each exchange that whole-transfer tests pass: the virtual radio answers at
/// once, so the protocol's 20 ms would only make them slow.
constexpr int kQuickWaitMs = 2;

/// The transfer environment of those tests: the pauses are kQuickWaitMs.
inline TransferEnvironment QuickTransfers()
{
    TransferEnvironment transfers;
    transfers.waitMs = kQuickWaitMs;
    return transfers;
}

/// The default image with the default band table: what a radio holds when a test gives it nothing
/// else.
MemoryImage::Bytes DefaultRadioMemory();
/// `base` with byte i of 0x010-0x80F (every channel record and name byte) set to i x `factor`, so
/// that it differs from the default image in every channel.
MemoryImage::Bytes PatternedChannels(MemoryImage::Bytes base, int factor);

/// One virtual radio for a test. Move-only; the radio stops when the fixture goes.
class RadioFixture {
public:
    RadioFixture();
    ~RadioFixture();
    RadioFixture(RadioFixture &&) noexcept;
    RadioFixture &operator=(RadioFixture &&) noexcept;

    /// Starts a radio holding `memory` with `faults`. A radio started before is stopped and
    /// replaced by the new one on the same port, as when the cable is plugged into another radio.
    /// False, with the system's reason in `error`, when no pseudo-terminal opens.
    bool start(const MemoryImage::Bytes &memory, const RadioFaults &faults = {}, std::string *error = nullptr);
    bool isStarted() const { return m_pty != nullptr; }
    /// The port a program opens to reach the radio (a pseudo-terminal device).
    QString port() const;
    /// Stops the radio (once) and gives it as it ended: its memory and the frames it received.
    const RadioSimulator &stop();
    /// The radio's memory at the end (stops it).
    const MemoryImage::Bytes &finalMemory() { return stop().memory(); }
    /// Stops the radio and lets it go (the pseudo-terminal closes).
    void reset();

private:
    std::unique_ptr<PtyRadio> m_pty;
    std::unique_ptr<RadioSimulator> m_radio;
};

} // namespace test
} // namespace quillon
