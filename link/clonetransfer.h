#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/frames.h"
#include "model/memoryimage.h"

namespace quillon {

enum class LinkDirection { Read, Write };

/// The timers a transfer runs on. The send timer ticks every 1 ms until stopped; the others fire
/// once.
enum class LinkTimer {
    Send,     ///< sends the next frame once the dialogue has moved
    Reply,    ///< no accepted reply in time; also fires 1 ms after an end or a rejection
    Wait,     ///< the 20 ms pause after each reply notification and after the end frame
    Patience, ///< bounds how long the handshake may go unacknowledged while bytes keep coming
};

/// Questions a transfer puts to the user; the host answers them with CloneTransfer::answer.
enum class LinkQuestion {
    BandsChanged,  ///< write: the radio's band limits differ from the image's; Ok or Cancel
    RetryOrCancel, ///< the dialogue failed; Retry or Cancel
};

enum class LinkAnswer { Ok, Cancel, Retry };

enum class LinkOutcome {
    Completed, ///< the dialogue ended normally
    Failed,    ///< Cancel at the failure prompt, or the port could not be opened again
    Cancelled, ///< Cancel at the band warning, or the user stopped the transfer
};

/// What went wrong in the exchange that made the dialogue fail, as the radio's side showed it.
struct LinkFault {
    enum class Kind {
        None,       ///< the dialogue has not failed
        NoReply,    ///< nothing came back in time
        Refused,    ///< a NAK (0x15) where an acknowledgement was due
        ShortReply, ///< fewer bytes than the reply has, and then nothing
        WrongReply, ///< other bytes than the reply due
    };
    Kind kind = Kind::None;
    int received = 0; ///< ShortReply: the bytes that came
    int expected = 0; ///< ShortReply: the bytes of the whole reply

    bool operator==(const LinkFault &o) const
    {
        return kind == o.kind && received == o.received && expected == o.expected;
    }
};

/// The pause the protocol asks for after each reply notification and after the end frame.
constexpr int kProtocolWaitMs = 20;

/// Settings that make one engine the clone transfer of the main window or the service link of
/// the service window.
struct LinkOptions {
    int firstRow = 0;      ///< first row moved; the handshake is sent at step `firstRow`
    int lastReadRow = 255; ///< last row fetched by a read
    int lastWriteRow = 239;
    int replyTimeoutMs = 800;
    /// A wrong acknowledge byte sends the same frame again instead of failing.
    bool resendOnWrongAck = false;
    /// A read keeps byte 6 of the radio's query reply for address 0xD06.
    bool keepQueryByte = false;
    /// Status log lines, progress and the ComStatus text.
    bool report = true;
    /// Retry closes the port and opens it again (otherwise it opens it only when closed).
    bool reopenOnRetry = false;
    /// How long bytes other than the acknowledgement may keep the handshake waiting; 0 = no bound.
    int handshakePatienceMs = 10000;
    /// The pause after each reply notification and after the end frame: the protocol's 20 ms for
    /// every radio. Only tests of whole dialogues against the virtual radio, which answers at
    /// once, pass a shorter one.
    int waitMs = kProtocolWaitMs;

    /// Read from Radio / Write to Radio: rows 0-255 in, rows 0-239 out.
    static LinkOptions Clone();
    /// The service link: rows 240-255 both ways.
    static LinkOptions Service();
};

/// One thing the transfer asks its host to do, in the order given.
struct LinkAction {
    enum class Kind {
        OpenPort,       ///< configure the port, open it unless it is open, discard both buffers
        ReopenPort,     ///< close the port when open, open it again, discard both buffers
        ClosePort,      ///< close the port when open
        Send,           ///< write `bytes`
        ArmReceiver,    ///< once `count` bytes are waiting, hand exactly those to replyArrived
        DisarmReceiver, ///< hand nothing more until the next ArmReceiver
        StartTimer,     ///< (re)start `timer` with `count` ms
        StopTimer,      ///< stop `timer`
        ClearLog,       ///< empty the status log
        AppendLog,      ///< append the line `text` to the status log
        SetComStatus,   ///< show `text` in the ComStatus panel
        Progress,       ///< the progress value is `count` of `maximum`
        Ask,            ///< put `question` (`text`) to the user; `bytes`: the radio's band bytes
        Finish,         ///< the transfer is over with `outcome`; `text`: why the port failed
    };

    Kind kind;
    LinkTimer timer = LinkTimer::Send;
    int count = 0;
    int maximum = 0;
    LinkQuestion question = LinkQuestion::RetryOrCancel;
    LinkOutcome outcome = LinkOutcome::Completed;
    std::string text;
    std::vector<std::uint8_t> bytes;
};

using LinkActions = std::vector<LinkAction>;

/// The clone dialogue as a state machine (`CloneTransfer`). It knows no port and no clock: the
/// host feeds it the send timer's ticks, the replies it armed the receiver for, timer expiries and
/// the user's answers, and carries out the actions each call returns.
///
/// A read collects the rows aside; they reach an image only through applyReceived once the read
/// has completed, so that a failed or cancelled read leaves the image as it was. A write takes
/// each row from the image at the moment it is sent.
class CloneTransfer {
public:
    enum class Phase { Acknowledge, Data };
    static constexpr int kWaitMs = kProtocolWaitMs;
    static constexpr int kSendIntervalMs = 1;
    static constexpr int kQueryByteAddress = 0xD06;

    explicit CloneTransfer(const MemoryImage &image, LinkOptions options = LinkOptions::Clone());

    /// Starts a transfer; the previous one, if any, is forgotten.
    LinkActions start(LinkDirection direction);
    LinkActions sendTimerTick();
    /// The bytes the receiver was armed for (the engine checks their number itself).
    LinkActions replyArrived(const std::vector<std::uint8_t> &reply);
    /// `bytesWaiting`: for the reply timer, the bytes of the armed reply that have come so far
    /// (fewer than armed), by which a reply cut short is told from silence.
    LinkActions timerExpired(LinkTimer timer, int bytesWaiting = 0);
    LinkActions answer(LinkAnswer answer);
    /// The user stops the transfer (the Cancel button); ends it like Cancel at a prompt.
    LinkActions cancel();
    /// The host could not carry out OpenPort or ReopenPort; `reason` is the system's text.
    LinkActions portFailed(const std::string &reason);

    bool running() const { return m_running; }
    LinkDirection direction() const { return m_direction; }
    int step() const { return m_step; }
    Phase phase() const { return m_phase; }
    /// The outcome of the last transfer once it is over.
    LinkOutcome outcome() const { return m_outcome; }
    /// True when a write ended without completing after at least one row had been sent (in any
    /// attempt): the radio then holds a partly written memory. The end adds a line saying so to
    /// the status log.
    bool partlyWritten() const
    {
        return !m_running && m_direction == LinkDirection::Write && m_outcome != LinkOutcome::Completed
               && m_rowsWritten;
    }
    const LinkOptions &options() const { return m_options; }
    /// Why the last attempt failed (Kind::None when it did not); kept until Retry or a new start.
    const LinkFault &fault() const { return m_fault; }

    /// The image as a completed read leaves it: rows outside the read range (and, without
    /// keepQueryByte, 0xD06) are those of the image at the start of the read.
    const MemoryImage::Bytes &received() const { return m_received; }
    /// Puts the rows of a completed read (and the kept query byte) into `image`.
    void applyReceived(MemoryImage &image) const;

private:
    enum class Pending { None, Reply, End };

    int handshakeStep() const { return m_options.firstRow; }
    int queryStep() const { return m_options.firstRow + 1; }
    int lastRow() const;
    int lastRowStep() const { return lastRow() + 2; }
    int endStep() const { return lastRow() + 3; }
    bool isRowStep(int step) const { return step >= m_options.firstRow + 2 && step <= lastRowStep(); }

    void restart(LinkActions &out);
    void sendFrame(LinkActions &out);
    void resumeSending(LinkActions &out);
    void handleReply(const std::vector<std::uint8_t> &reply, LinkActions &out);
    void acceptAck(LinkActions &out);
    void continueDialogue();
    void reject(LinkActions &out);
    void replyTimerFired(LinkActions &out);
    void fail(LinkActions &out);
    void logCancelled(LinkActions &out);
    void finishEnd(LinkActions &out);
    void end(LinkOutcome outcome, LinkActions &out, const std::string &reason = {});
    void setProgress(int value, LinkActions &out);
    void log(int textId, LinkActions &out);
    void setComStatus(const std::string &text, LinkActions &out);

    const MemoryImage &m_image;
    LinkOptions m_options;

    bool m_running = false;
    LinkDirection m_direction = LinkDirection::Read;
    int m_step = 0;
    Phase m_phase = Phase::Acknowledge;
    std::optional<int> m_lastSent;
    bool m_finished = false;
    bool m_aborting = false;
    bool m_portOpen = false;
    Pending m_pending = Pending::None;
    std::vector<std::uint8_t> m_reply;
    std::optional<LinkQuestion> m_question;
    LinkOutcome m_outcome = LinkOutcome::Completed;
    bool m_rowsWritten = false; // a write block has gone out since start()

    int m_armed = 0;                     // bytes of the reply the receiver waits for
    std::optional<std::uint8_t> m_noise; // the last byte other than the handshake's acknowledgement
    LinkFault m_fault;

    bool m_patienceRunning = false;
    bool m_patienceSpent = false;

    int m_progress = 0;
    std::string m_progressText;
    std::optional<std::string> m_comStatus;

    MemoryImage::Bytes m_received{};
    std::uint8_t m_queryByte = 0xFF;
    bool m_queryByteKept = false;
};

} // namespace quillon
