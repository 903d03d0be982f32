#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/memoryimage.h"

namespace quillon {

/// Faults the virtual radio shows on request. Frames are counted from 1, the first frame the
/// radio hears after it starts; every frame counts, the handshake included.
struct RadioFaults {
    int silenceFrom = 0;     ///< frames from this one on go unheard; 0 = never
    int silenceCount = 0;    ///< how many frames go unheard from silenceFrom; 0 = all
    int wrongAckFrame = 0;   ///< this frame's acknowledgement is 0x15 instead of 0x06
    int shortReplyFrame = 0; ///< the reply to this frame lacks its last byte
    int handshakeNoise = 0;  ///< bytes other than 0x06 sent before the handshake's acknowledgement
    bool chatter = false;    ///< after a handshake, bytes other than 0x06 for ever, never the acknowledgement
    int chatterIntervalMs = 100;
    std::optional<std::array<std::uint8_t, 16>> bands; ///< band bytes of the query reply
    bool nonEchoHeaders = false; ///< block replies start with other bytes than the request
    int replyDelayMs = 0;
    int corruptRow = -1; ///< a written block for this row (0-255) is stored with its first byte inverted; -1 = none
};

/// The radio's side of the clone dialogue: it hears frames byte by byte, answers them from its
/// 4096-byte memory after the configured delay, keeps the rows written to it, and records every
/// frame. No I/O of its own: a pseudo-terminal loop or a test feeds it and takes its output.
class RadioSimulator {
public:
    struct FrameRecord {
        char kind;   ///< 'T' handshake, 'Q' query, 'A' acknowledgement, 'R' read, 'W' write, 'E' end
        int address; ///< row address of 'R' and 'W'; -1 otherwise
    };

    explicit RadioSimulator(const MemoryImage::Bytes &memory, RadioFaults faults = {});

    /// Bytes heard on the line at `nowMs`.
    void receive(const std::uint8_t *data, std::size_t size, std::int64_t nowMs);
    /// Bytes due on the line by `nowMs`, taken out of the queue.
    std::vector<std::uint8_t> takeOutput(std::int64_t nowMs);
    /// When the next output falls due; -1 when nothing is pending.
    std::int64_t nextOutputAt() const;

    const MemoryImage::Bytes &memory() const { return m_memory; }
    const std::vector<FrameRecord> &frames() const { return m_frames; }

    /// One line per frame heard and reply sent (`--log`).
    std::function<void(const std::string &line)> onLog;
    /// The end frame of a dialogue that wrote blocks.
    std::function<void()> onWriteEnd;

private:
    void parse(std::int64_t nowMs);
    void handleFrame(char kind, const std::vector<std::uint8_t> &frame, std::int64_t nowMs);
    std::vector<std::uint8_t> answer(char kind, const std::vector<std::uint8_t> &frame, int number);
    void log(const std::string &line) const;

    MemoryImage::Bytes m_memory;
    RadioFaults m_faults;
    std::vector<std::uint8_t> m_input;
    std::deque<std::pair<std::int64_t, std::vector<std::uint8_t>>> m_output;
    std::vector<FrameRecord> m_frames;
    bool m_session = false;
    bool m_wroteBlocks = false;
    std::int64_t m_nextChatter = -1;
};

} // namespace quillon
