/*
 * Plays the radio's side of the clone protocol over a byte stream. receive() appends bytes, and
 * parse() cuts them into handshake, query, ack, read, write and end frames. handleFrame() numbers
 * each frame and applies the silence, chatter and short-reply faults; answer() builds the reply,
 * reading and writing a memory addressed modulo 4096. Replies wait in m_output with the time they
 * are due, takeOutput() releases the due ones along with chatter bytes, and nextOutputAt() tells
 * the caller when the next one falls due. A handshake opens a session and an end frame closes it;
 * before a handshake, every other byte is dropped.
 */
#include "tools/radiosimulator.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "link/frames.h"

namespace quillon {
namespace {

constexpr std::uint8_t kNak = 0x15;
// Block replies start with these instead of the request's header when asked to.
constexpr std::uint8_t kOtherHeader[4] = {0xA5, 0x5A, 0x00, 0xFF};

// For example, {0x06, 0x15} gives "06 15": each byte prints as two digits and a space, and the
// trailing space is removed.
std::string hex(const std::vector<std::uint8_t> &bytes)
{
    std::string text;
    char digits[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X ", b);
        text += digits;
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

bool isHandshakePrefix(const std::vector<std::uint8_t> &input)
{
    // Compares only as many bytes as have arrived, so a partial handshake still counts as a match
    // and parse() waits for the rest.
    const std::size_t n = std::min<std::size_t>(input.size(), CloneFrame::kHandshakeSize);
    return std::memcmp(input.data(), CloneFrame::kHandshakeText, n) == 0;
}

} // namespace

RadioSimulator::RadioSimulator(const MemoryImage::Bytes &memory, RadioFaults faults)
    : m_memory(memory), m_faults(faults)
{
}

void RadioSimulator::receive(const std::uint8_t *data, std::size_t size, std::int64_t nowMs)
{
    m_input.insert(m_input.end(), data, data + size);
    parse(nowMs);
}

void RadioSimulator::parse(std::int64_t nowMs)
{
    while (!m_input.empty()) {
        const std::uint8_t first = m_input.front();
        // need = 1 serves the one-byte frames (query, ack, end); need = 0 means the first byte is
        // dropped and parsing continues from the next one.
        std::size_t need = 1;
        char kind = 0;
        if (first == CloneFrame::kHandshakeText[0]) {
            // The handshake starts a dialogue at any time.
            if (!isHandshakePrefix(m_input)) {
                need = 0;
            } else {
                need = CloneFrame::kHandshakeSize;
                kind = 'T';
            }
        } else if (!m_session) {
            need = 0; // before a handshake the radio listens for nothing else
        } else if (first == CloneFrame::kQuery) {
            kind = 'Q';
        } else if (first == CloneFrame::kAck) {
            kind = 'A';
        } else if (first == CloneFrame::kRead) {
            kind = 'R';
            need = CloneFrame::kReadRequestSize;
        } else if (first == CloneFrame::kWrite) {
            kind = 'W';
            need = CloneFrame::kWriteBlockSize;
        } else if (first == CloneFrame::kEnd) {
            kind = 'E';
        } else {
            need = 0;
        }
        if (need == 0) {
            log("?? " + hex({first}) + " ignored");
            m_input.erase(m_input.begin());
            continue;
        }
        // The incomplete frame stays in m_input and is completed by a later receive().
        if (m_input.size() < need)
            return; // the rest of the frame is still on its way
        const std::vector<std::uint8_t> frame(m_input.begin(), m_input.begin() + static_cast<long>(need));
        m_input.erase(m_input.begin(), m_input.begin() + static_cast<long>(need));
        handleFrame(kind, frame, nowMs);
    }
}

void RadioSimulator::handleFrame(char kind, const std::vector<std::uint8_t> &frame, std::int64_t nowMs)
{
    // Frames are numbered from 1 and recorded before the silence check, so silenced frames count
    // too, matching how the fault options number them.
    const int number = static_cast<int>(m_frames.size()) + 1;
    // The address is bytes 1 and 2 of the frame, high byte first: 0x01 0x20 gives 0x120.
    const int address = (kind == 'R' || kind == 'W') ? (frame[1] << 8 | frame[2]) : -1;
    m_frames.push_back({kind, address});
    char head[48];
    if (address >= 0)
        std::snprintf(head, sizeof head, "#%d -> %c %03X", number, kind, address);
    else if (kind == 'T')
        std::snprintf(head, sizeof head, "#%d -> TAVROZE", number);
    else
        std::snprintf(head, sizeof head, "#%d -> %s", number, hex(frame).c_str());

    const RadioFaults &f = m_faults;
    // With silenceFrom 5 and silenceCount 3, frames 5, 6 and 7 go unheard; a count of 0 silences
    // every frame from 5 on.
    if (f.silenceFrom > 0 && number >= f.silenceFrom && (f.silenceCount == 0 || number < f.silenceFrom + f.silenceCount)) {
        log(std::string(head) + "  (not heard)");
        return;
    }
    // answer() runs before the chatter check, so even with chatter a handshake still opens the
    // session and clears m_wroteBlocks; only its reply is dropped.
    std::vector<std::uint8_t> reply = answer(kind, frame, number);
    if (kind == 'T' && f.chatter) {
        log(std::string(head) + "  <- chatter");
        // Chatter is scheduled only once; later handshakes leave the running schedule alone.
        if (m_nextChatter < 0)
            m_nextChatter = nowMs + f.replyDelayMs;
        return;
    }
    if (number == f.shortReplyFrame && !reply.empty())
        reply.pop_back();
    log(std::string(head) + "  <- " + (reply.empty() ? std::string("nothing") : hex(reply)));
    if (!reply.empty())
        m_output.emplace_back(nowMs + f.replyDelayMs, std::move(reply));
}

std::vector<std::uint8_t> RadioSimulator::answer(char kind, const std::vector<std::uint8_t> &frame, int number)
{
    // The wrong-ack fault changes the handshake's and the ack's reply, and for a write it also
    // leaves the block unstored.
    const bool wrongAck = number == m_faults.wrongAckFrame;
    const std::vector<std::uint8_t> ack = {wrongAck ? kNak : CloneFrame::kAck};
    switch (kind) {
    case 'T': {
        m_session = true;
        m_wroteBlocks = false;
        // handshakeNoise NAK bytes come first, then the ack: a noise count of 2 gives 15 15 06.
        std::vector<std::uint8_t> reply(static_cast<std::size_t>(std::max(0, m_faults.handshakeNoise)), kNak);
        reply.push_back(ack.front());
        return reply;
    }
    case 'Q':
        if (m_faults.bands)
            return std::vector<std::uint8_t>(m_faults.bands->begin(), m_faults.bands->end());
        // Without --bands, the query reply is the 16 memory bytes from 0xD00 to 0xD0F.
        return std::vector<std::uint8_t>(m_memory.begin() + 0xD00, m_memory.begin() + 0xD10);
    case 'A':
        return ack;
    case 'R': {
        std::vector<std::uint8_t> reply(frame.begin(), frame.end());
        if (m_faults.nonEchoHeaders)
            std::copy(std::begin(kOtherHeader), std::end(kOtherHeader), reply.begin());
        const int address = frame[1] << 8 | frame[2];
        for (int i = 0; i < MemoryImage::kRowSize; ++i)
            reply.push_back(m_memory[static_cast<std::size_t>((address + i) & 0xFFF)]);
        return reply;
    }
    case 'W':
        if (!wrongAck) {
            const int address = frame[1] << 8 | frame[2];
            // The data of a write block starts at frame byte 4.
            for (int i = 0; i < MemoryImage::kRowSize; ++i)
                m_memory[static_cast<std::size_t>((address + i) & 0xFFF)] = frame[static_cast<std::size_t>(4 + i)];
            // A faulty memory cell: the row is acknowledged but kept wrongly.
            if (m_faults.corruptRow >= 0 && (address & 0xFFF) / MemoryImage::kRowSize == m_faults.corruptRow)
                m_memory[static_cast<std::size_t>(address & 0xFFF)] ^= 0xFF;
            m_wroteBlocks = true;
        }
        return ack;
    case 'E':
        // onWriteEnd runs only if a block was stored since the last handshake; an end frame after
        // a read or after refused writes does not call it.
        m_session = false;
        if (m_wroteBlocks && onWriteEnd)
            onWriteEnd();
        m_wroteBlocks = false;
        return {};
    }
    return {};
}

std::vector<std::uint8_t> RadioSimulator::takeOutput(std::int64_t nowMs)
{
    std::vector<std::uint8_t> out;
    // Replies are released in queue order, stopping at the first one that is not yet due.
    while (!m_output.empty() && m_output.front().first <= nowMs) {
        out.insert(out.end(), m_output.front().second.begin(), m_output.front().second.end());
        m_output.pop_front();
    }
    // An overdue chatter schedule catches up with one NAK per missed interval; an interval of at
    // least 1 ms keeps the loop from running forever.
    while (m_nextChatter >= 0 && m_nextChatter <= nowMs) {
        out.push_back(kNak);
        m_nextChatter += std::max(1, m_faults.chatterIntervalMs);
    }
    return out;
}

std::int64_t RadioSimulator::nextOutputAt() const
{
    // -1 means nothing is pending; otherwise the earlier of the next reply and the next chatter
    // byte.
    std::int64_t next = m_output.empty() ? -1 : m_output.front().first;
    if (m_nextChatter >= 0 && (next < 0 || m_nextChatter < next))
        next = m_nextChatter;
    return next;
}

void RadioSimulator::log(const std::string &line) const
{
    if (onLog)
        onLog(line);
}

} // namespace quillon
