/*
 * Runs the radio clone dialogue as a state machine with no port or clock of its own: each entry
 * point (start, timer expiry, reply, answer, cancel, port failure) returns LinkActions for the
 * host to carry out in order. m_step walks from the handshake step, through a query step and one
 * step per row, to an end step. m_phase says whether the frame at that step asks for data or
 * acknowledges. Each reply waits out a pause before handleReply examines it, and failures pass
 * through a 1 ms reply timer into fail, which asks the user to retry or cancel.
 */
#include "link/clonetransfer.h"

#include <algorithm>

#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon {
namespace {

/// What a radio answers in place of the acknowledgement to a frame it refuses.
constexpr std::uint8_t kNak = 0x15;

LinkAction action(LinkAction::Kind kind)
{
    LinkAction a;
    a.kind = kind;
    return a;
}

// Carries the timer in `timer` and the milliseconds in `count`; stop actions leave count at its
// default 0.
LinkAction timerAction(LinkAction::Kind kind, LinkTimer timer, int ms = 0)
{
    LinkAction a = action(kind);
    a.timer = timer;
    a.count = ms;
    return a;
}

void startTimer(LinkActions &out, LinkTimer timer, int ms)
{
    out.push_back(timerAction(LinkAction::Kind::StartTimer, timer, ms));
}

void stopTimer(LinkActions &out, LinkTimer timer)
{
    out.push_back(timerAction(LinkAction::Kind::StopTimer, timer));
}

} // namespace

LinkOptions LinkOptions::Clone()
{
    return LinkOptions();
}

// Narrows the dialogue to rows 240-255 both ways: the handshake goes out at step 240, the query at
// 241, the rows at steps 242-257 and the end frame at 258. With report off, no log, progress or
// ComStatus actions are emitted, and every restart, including the first, reopens the port.
LinkOptions LinkOptions::Service()
{
    LinkOptions options;
    options.firstRow = 240;
    options.lastReadRow = 255;
    options.lastWriteRow = 255;
    options.replyTimeoutMs = 500;
    options.resendOnWrongAck = true;
    options.keepQueryByte = true;
    options.report = false;
    options.reopenOnRetry = true;
    // The service window's close box always ends the transfer; a radio that keeps answering the
    // handshake with other bytes simply hears it again.
    options.handshakePatienceMs = 0;
    return options;
}

CloneTransfer::CloneTransfer(const MemoryImage &image, LinkOptions options)
    : m_image(image), m_options(options)
{
}

// lastRowStep and endStep both derive from this, so the direction chosen in start decides how far
// the dialogue runs; with Clone options a read ends after row 255 and a write after row 239.
int CloneTransfer::lastRow() const
{
    return m_direction == LinkDirection::Read ? m_options.lastReadRow : m_options.lastWriteRow;
}

// Resets everything a previous transfer left, including m_rowsWritten, which restart leaves alone
// so that rows written in an earlier attempt still count after Retry.
LinkActions CloneTransfer::start(LinkDirection direction)
{
    m_running = true;
    m_direction = direction;
    m_finished = false;
    m_aborting = false;
    m_portOpen = false;
    m_pending = Pending::None;
    m_question.reset();
    m_outcome = LinkOutcome::Completed;
    // Clearing the remembered status makes the first setComStatus of this transfer always emit an
    // action.
    m_comStatus.reset();
    m_rowsWritten = false;
    LinkActions out;
    restart(out);
    return out;
}

// The dialogue from the handshake: at the start and at Retry.
void CloneTransfer::restart(LinkActions &out)
{
    // With reopenOnRetry even the very first open is a ReopenPort; otherwise OpenPort leaves an
    // already open port open.
    out.push_back(action(m_options.reopenOnRetry ? LinkAction::Kind::ReopenPort : LinkAction::Kind::OpenPort));
    m_portOpen = true;
    // Every attempt starts from a fresh copy of the image, so rows from a failed attempt never
    // reach the result, and rows outside the read range keep the image's values.
    m_received = m_image.bytes();
    m_queryByteKept = false;
    if (m_options.report) {
        // The progress text starts at 0 % and the log starts empty (without a line for the 0 %).
        setProgress(0, out);
        out.push_back(action(LinkAction::Kind::ClearLog));
    }
    // The handshake is the first frame; m_lastSent is cleared so the first send tick sees an
    // unsent step and emits it.
    m_step = handshakeStep();
    m_phase = Phase::Acknowledge;
    m_lastSent.reset();
    m_aborting = false;
    m_patienceRunning = false;
    m_patienceSpent = false;
    m_noise.reset();
    m_fault = {};
    // Nothing is sent directly from here; the first send tick emits the handshake.
    startTimer(out, LinkTimer::Send, kSendIntervalMs);
}

LinkActions CloneTransfer::sendTimerTick()
{
    LinkActions out;
    // No frame goes out during a reply's wait pause, while a prompt is open, after the end frame
    // or while a rejection waits for its 1 ms reply timer.
    if (!m_running || m_question || m_pending != Pending::None || m_finished || m_aborting)
        return out;
    if (m_lastSent != m_step) // the dialogue has moved since the last frame
        sendFrame(out);
    return out;
}

// After the pause the 1 ms send timer is overdue: its tick comes at once, then it runs again.
void CloneTransfer::resumeSending(LinkActions &out)
{
    if (!m_running || m_question || m_finished || m_aborting)
        return;
    // A reply that moved the dialogue is answered at once; one that did not, such as a wrong
    // handshake byte being waited out, only restarts the periodic send timer, which then finds
    // nothing new to send.
    if (m_lastSent != m_step)
        sendFrame(out);
    else
        startTimer(out, LinkTimer::Send, kSendIntervalMs);
}

void CloneTransfer::sendFrame(LinkActions &out)
{
    // Reached in the Acknowledge phase right after the last row step is acknowledged, because
    // acceptAck then sets Acknowledge and moves m_step to endStep.
    if (m_phase == Phase::Acknowledge && m_step == endStep()) {
        // The end frame has no reply; the port closes after a short pause.
        stopTimer(out, LinkTimer::Send);
        LinkAction send = action(LinkAction::Kind::Send);
        send.bytes = CloneFrame::End();
        out.push_back(std::move(send));
        stopTimer(out, LinkTimer::Reply);
        m_lastSent = m_step;
        // Pending::End makes sendTimerTick, replyArrived and cancel ignore the host until the Wait
        // timer runs finishEnd.
        m_pending = Pending::End;
        startTimer(out, LinkTimer::Wait, m_options.waitMs);
        return;
    }

    LinkAction send = action(LinkAction::Kind::Send);
    // Handshake, Ack and write blocks all expect the acknowledgement reply size; only the query
    // and read requests expect longer replies.
    int expected = CloneFrame::kAckReplySize;
    const bool handshake = m_phase == Phase::Acknowledge && m_step == handshakeStep();
    if (m_phase == Phase::Data) {
        if (m_step == queryStep()) {
            send.bytes = CloneFrame::Query();
            expected = CloneFrame::kQueryReplySize;
        } else {
            // A row is step minus 2: with Clone options row 0 is read at step 2, and with Service
            // options row 240 is read at step 242.
            send.bytes = CloneFrame::ReadRequest(m_step - 2);
            expected = CloneFrame::kBlockReplySize;
        }
    } else if (handshake) {
        send.bytes = CloneFrame::Handshake();
    } else if (m_direction == LinkDirection::Write && isRowStep(m_step)) {
        // The row is taken from the image at send time, and m_rowsWritten is set even if the radio
        // then refuses the block.
        send.bytes = CloneFrame::WriteBlock(m_step - 2, m_image.row(m_step - 2));
        m_rowsWritten = true;
    } else {
        send.bytes = CloneFrame::Ack();
    }
    out.push_back(std::move(send));

    if (handshake && m_options.report) {
        log(text::OpeningPort, out);
        log(text::TransferringBlocks, out);
    }
    // This is set on every frame, but setComStatus drops repeats, so the host sees it once.
    setComStatus(Text(text::Transferring), out);
    LinkAction arm = action(LinkAction::Kind::ArmReceiver);
    arm.count = expected;
    // m_armed is kept so that timerExpired and reject can compare the bytes that actually came
    // against it.
    m_armed = expected;
    out.push_back(arm);
    // Both timers restart for every frame: the send timer resumes ticking, and the reply timer
    // bounds the wait for this frame's reply.
    startTimer(out, LinkTimer::Send, kSendIntervalMs);
    m_lastSent = m_step;
    startTimer(out, LinkTimer::Reply, m_options.replyTimeoutMs);
    // Patience starts only at the first handshake send of an attempt and is not restarted by
    // resends; a handshakePatienceMs of 0 disables it.
    if (handshake && !m_patienceRunning && m_options.handshakePatienceMs > 0) {
        m_patienceRunning = true;
        startTimer(out, LinkTimer::Patience, m_options.handshakePatienceMs);
    }
}

LinkActions CloneTransfer::replyArrived(const std::vector<std::uint8_t> &reply)
{
    LinkActions out;
    if (!m_running || m_aborting || m_question || m_pending != Pending::None || m_finished)
        return out;
    // The reply is taken after a 20 ms pause in which nothing else happens: the reply timer
    // stops now, and the send timer rests until the pause is over.
    m_reply = reply;
    // Pending::Reply also makes any further reply and send tick be ignored until the pause ends.
    m_pending = Pending::Reply;
    stopTimer(out, LinkTimer::Reply);
    stopTimer(out, LinkTimer::Send);
    startTimer(out, LinkTimer::Wait, m_options.waitMs);
    return out;
}

LinkActions CloneTransfer::timerExpired(LinkTimer timer, int bytesWaiting)
{
    LinkActions out;
    if (!m_running)
        return out;
    switch (timer) {
    case LinkTimer::Send:
        return sendTimerTick();
    case LinkTimer::Wait:
        // Pending tells what the pause was for: after a reply, the reply is handled and sending
        // resumes; after the end frame, the port is closed.
        if (m_pending == Pending::Reply) {
            m_pending = Pending::None;
            handleReply(m_reply, out);
            resumeSending(out);
        } else if (m_pending == Pending::End) {
            finishEnd(out);
        }
        break;
    case LinkTimer::Reply:
        if (!m_question && m_pending == Pending::None) {
            // A rejected reply has named its fault already; else what came decides.
            if (m_fault.kind == LinkFault::Kind::None && !m_finished) {
                // Example: with 20 bytes armed and 7 waiting, ShortReply records 7 of 20. A count
                // of zero or a full count falls back to the last stray byte, or to NoReply when
                // none came.
                if (bytesWaiting > 0 && bytesWaiting < m_armed)
                    m_fault = {LinkFault::Kind::ShortReply, bytesWaiting, m_armed};
                else if (m_noise)
                    m_fault.kind = *m_noise == kNak ? LinkFault::Kind::Refused : LinkFault::Kind::WrongReply;
                else
                    m_fault.kind = LinkFault::Kind::NoReply;
            }
            // This also handles the 1 ms timer set by reject and finishEnd; replyTimerFired tells
            // a completed dialogue from a failed one by m_finished.
            replyTimerFired(out);
        }
        break;
    case LinkTimer::Patience:
        m_patienceRunning = false;
        // Patience only matters while the handshake still awaits its acknowledgement; once the
        // dialogue has moved on, its expiry does nothing.
        if (m_question || m_finished || m_step != handshakeStep() || m_phase != Phase::Acknowledge)
            break;
        m_patienceSpent = true;
        // A reply being taken right now decides: the acknowledgement still counts.
        if (m_pending == Pending::None && !m_aborting) {
            // An empty m_noise compares unequal to kNak, so an expiry without a NAK counts as
            // WrongReply.
            m_fault.kind = m_noise == kNak ? LinkFault::Kind::Refused : LinkFault::Kind::WrongReply;
            fail(out);
        }
        break;
    }
    return out;
}

void CloneTransfer::handleReply(const std::vector<std::uint8_t> &reply, LinkActions &out)
{
    if (m_phase == Phase::Acknowledge) {
        // Only a single acknowledgement byte counts; any other reply leaves its last byte in
        // m_noise for later fault classification.
        const bool ack = reply.size() == 1 && reply[0] == CloneFrame::kAck;
        if (!ack && !reply.empty())
            m_noise = reply.back();
        if (ack) {
            acceptAck(out);
        } else if (m_step == handshakeStep() && m_patienceSpent) {
            reject(out);
            return;
        } else if (m_options.resendOnWrongAck) {
            // The state stays; the same frame goes out again.
        } else if (m_step == handshakeStep()) {
            // Bytes other than the acknowledgement give the radio more time.
            startTimer(out, LinkTimer::Reply, m_options.replyTimeoutMs);
            // The receiver is armed again and the step is left untouched, so resumeSending only
            // restarts the send timer and no frame is resent.
            LinkAction arm = action(LinkAction::Kind::ArmReceiver);
            arm.count = CloneFrame::kAckReplySize;
            m_armed = arm.count;
            out.push_back(arm);
            return;
        } else {
            reject(out);
            return;
        }
    } else if (m_step == queryStep()) {
        // A query reply of the wrong length ends the attempt through reject.
        if (reply.size() != static_cast<std::size_t>(CloneFrame::kQueryReplySize)) {
            reject(out);
            return;
        }
        if (m_direction == LinkDirection::Write) {
            for (int i = 0; i < CloneFrame::kQueryReplySize; ++i) {
                // In a write, the radio's query bytes are compared with the image from 0xD00
                // onward. The first mismatch raises BandsChanged, which halts the dialogue until
                // answer, and the Ask action carries the radio's bytes.
                if (reply[static_cast<std::size_t>(i)] != m_image.byte(0xD00 + i)) {
                    m_question = LinkQuestion::BandsChanged;
                    LinkAction ask = action(LinkAction::Kind::Ask);
                    ask.question = LinkQuestion::BandsChanged;
                    ask.text = Text(text::FrequencyRangeChanged);
                    ask.bytes = reply;
                    out.push_back(std::move(ask));
                    return;
                }
            }
        } else if (m_options.keepQueryByte) {
            // Reply index 6 (0xD06 − 0xD00) is kept for applyReceived to store at 0xD06.
            m_queryByte = reply[kQueryByteAddress - 0xD00];
            m_queryByteKept = true;
        }
        // The step stays at the query step; switching to Acknowledge makes the next frame an Ack
        // for the query reply.
        m_phase = Phase::Acknowledge;
    } else {
        if (reply.size() != static_cast<std::size_t>(CloneFrame::kBlockReplySize)) {
            reject(out);
            return;
        }
        // Bytes 1-4 of the reply are not examined; 5-20 are the row.
        const int row = m_step - 2;
        // The row lands at row * kRowSize in m_received; row 3, for example, goes to offset 3 *
        // kRowSize.
        std::copy(reply.begin() + 4, reply.end(), m_received.begin() + row * MemoryImage::kRowSize);
        // In a read, progress counts the data blocks received; in a write, acceptAck counts the
        // acknowledged blocks.
        setProgress(m_progress + 1, out);
        m_phase = Phase::Acknowledge;
    }
    // Clearing m_lastSent lets the send tick emit a frame at the same step in its new phase; after
    // resendOnWrongAck it sends the same frame again.
    continueDialogue();
}

void CloneTransfer::acceptAck(LinkActions &out)
{
    m_noise.reset();
    if (m_step == handshakeStep() && m_patienceRunning) {
        m_patienceRunning = false;
        stopTimer(out, LinkTimer::Patience);
    }
    if (m_direction == LinkDirection::Write) {
        if (isRowStep(m_step))
            setProgress(m_progress + 1, out);
        // In a write, the handshake leads to the query in Data, and every later step is an
        // acknowledgement-type step because the write blocks carry the data. In a read, each
        // acknowledged step fetches data at the next step, except that the Ack for the last row
        // leads to the end frame.
        m_phase = m_step == handshakeStep() ? Phase::Data : Phase::Acknowledge;
    } else {
        m_phase = m_step == lastRowStep() ? Phase::Acknowledge : Phase::Data;
    }
    ++m_step;
}

// The send timer sends the next frame, or the same one again where the state did not change.
void CloneTransfer::continueDialogue()
{
    if (m_step < endStep())
        m_lastSent.reset();
}

void CloneTransfer::reject(LinkActions &out)
{
    // The reply in hand sets the fault: nothing, fewer bytes than armed, a lone NAK, or anything
    // else.
    if (m_reply.empty())
        m_fault.kind = LinkFault::Kind::NoReply;
    else if (m_reply.size() < static_cast<std::size_t>(m_armed))
        m_fault = {LinkFault::Kind::ShortReply, static_cast<int>(m_reply.size()), m_armed};
    else if (m_reply.size() == 1 && m_reply[0] == kNak)
        m_fault.kind = LinkFault::Kind::Refused;
    else
        m_fault.kind = LinkFault::Kind::WrongReply;
    // Failing is deferred to a 1 ms reply timer so it takes the same path as a timeout; m_aborting
    // blocks sends and replies until then.
    m_aborting = true;
    stopTimer(out, LinkTimer::Send);
    startTimer(out, LinkTimer::Reply, 1);
}

void CloneTransfer::replyTimerFired(LinkActions &out)
{
    m_aborting = false;
    if (!m_finished) {
        fail(out);
        return;
    }
    // Reached only after finishEnd has closed the port, so the completion lines follow the close.
    log(m_direction == LinkDirection::Read ? text::ReadingCompleted : text::WritingCompleted, out);
    log(text::PortClosed, out);
    setComStatus(Text(text::Complete), out);
    end(LinkOutcome::Completed, out);
}

void CloneTransfer::fail(LinkActions &out)
{
    m_aborting = false;
    // Every timer that could advance the dialogue is stopped and the receiver is disarmed, so the
    // transfer stays idle until the user answers.
    stopTimer(out, LinkTimer::Send);
    stopTimer(out, LinkTimer::Reply);
    if (m_patienceRunning) {
        m_patienceRunning = false;
        stopTimer(out, LinkTimer::Patience);
    }
    // No reply is taken while the question is open; Retry discards what came meanwhile.
    out.push_back(action(LinkAction::Kind::DisarmReceiver));
    // A fault that is still unclassified counts as NoReply.
    if (m_fault.kind == LinkFault::Kind::None)
        m_fault.kind = LinkFault::Kind::NoReply;
    // A NAK and a reply cut short are named; silence and other bytes are a timeout.
    if (m_fault.kind == LinkFault::Kind::Refused) {
        log(text::RadioRefusedFrame, out);
    } else if (m_fault.kind == LinkFault::Kind::ShortReply) {
        if (m_options.report) {
            LinkAction line = action(LinkAction::Kind::AppendLog);
            // The line fills in the received and expected counts, e.g. 7 and 20 for a block reply
            // cut off after 7 bytes.
            line.text = FillText(Text(text::RadioReplyCutShort),
                                 {std::to_string(m_fault.received), std::to_string(m_fault.expected)});
            out.push_back(std::move(line));
        }
    } else {
        log(text::TimeoutWaitingForBlocks, out);
    }
    log(text::PortClosed, out);
    setComStatus(Text(text::Error), out);
    // m_question blocks sends, replies and reply-timer handling until answer is called.
    m_question = LinkQuestion::RetryOrCancel;
    LinkAction ask = action(LinkAction::Kind::Ask);
    ask.question = LinkQuestion::RetryOrCancel;
    ask.text = Text(text::CheckConnectionRetry);
    out.push_back(std::move(ask));
}

void CloneTransfer::finishEnd(LinkActions &out)
{
    m_pending = Pending::None;
    // The port closes before completion is reported; the 1 ms reply timer then runs
    // replyTimerFired with m_finished set.
    out.push_back(action(LinkAction::Kind::ClosePort));
    m_portOpen = false;
    m_finished = true;
    startTimer(out, LinkTimer::Reply, 1);
}

LinkActions CloneTransfer::answer(LinkAnswer answer)
{
    LinkActions out;
    if (!m_running || !m_question)
        return out;
    const LinkQuestion question = *m_question;
    // The question is cleared before acting, so that restart or end starts with no prompt open.
    m_question.reset();
    if (question == LinkQuestion::BandsChanged) {
        if (answer == LinkAnswer::Ok) {
            // Ok resumes the write at the query step in the Acknowledge phase, so the next frame
            // acknowledges the query reply and the rows follow.
            m_phase = Phase::Acknowledge;
            continueDialogue();
            startTimer(out, LinkTimer::Send, kSendIntervalMs);
        } else {
            // Nothing has been written.
            logCancelled(out);
            end(LinkOutcome::Cancelled, out);
        }
    } else if (answer == LinkAnswer::Retry) {
        // Retry starts again from the handshake in the same direction; the failed attempt's fault
        // and received rows are dropped.
        restart(out);
    } else {
        // Cancel at the failure prompt ends as Failed, not Cancelled.
        end(LinkOutcome::Failed, out);
    }
    return out;
}

LinkActions CloneTransfer::cancel()
{
    // After the end frame the dialogue is over; the transfer completes a moment later.
    if (!m_running || m_finished || m_pending == Pending::End)
        return {};
    // With a prompt open, stopping acts like Cancel there: Failed at the retry prompt, Cancelled
    // at the band warning.
    if (m_question)
        return answer(LinkAnswer::Cancel);
    LinkActions out;
    logCancelled(out);
    end(LinkOutcome::Cancelled, out);
    return out;
}

// The user stopped the transfer: the log and the ComStatus panel say so.
void CloneTransfer::logCancelled(LinkActions &out)
{
    log(m_direction == LinkDirection::Read ? text::ReadingCancelled : text::WritingCancelled, out);
    log(text::PortClosed, out);
    setComStatus(Text(text::Cancelled), out);
}

LinkActions CloneTransfer::portFailed(const std::string &reason)
{
    LinkActions out;
    if (!m_running)
        return out;
    // The port is marked closed first, so end emits no ClosePort for a port the host could not
    // open.
    m_portOpen = false;
    setComStatus(Text(text::Error), out);
    end(LinkOutcome::Failed, out, reason);
    return out;
}

void CloneTransfer::end(LinkOutcome outcome, LinkActions &out, const std::string &reason)
{
    // All four timers are stopped unconditionally; timerExpired ignores any that still fire once
    // m_running is false.
    for (LinkTimer timer : {LinkTimer::Send, LinkTimer::Reply, LinkTimer::Wait, LinkTimer::Patience})
        stopTimer(out, timer);
    out.push_back(action(LinkAction::Kind::DisarmReceiver));
    if (m_portOpen) {
        out.push_back(action(LinkAction::Kind::ClosePort));
        m_portOpen = false;
    }
    // m_running and m_outcome must be set before partlyWritten is asked, because it requires a
    // stopped transfer whose outcome is not Completed.
    m_running = false;
    m_pending = Pending::None;
    m_question.reset();
    m_outcome = outcome;
    if (partlyWritten())
        log(text::RadioPartlyWritten, out);
    LinkAction finish = action(LinkAction::Kind::Finish);
    finish.outcome = outcome;
    finish.text = reason;
    out.push_back(std::move(finish));
}

void CloneTransfer::applyReceived(MemoryImage &image) const
{
    // Only a completed read changes the image; failed or cancelled reads and all writes leave it
    // untouched.
    if (m_running || m_direction != LinkDirection::Read || m_outcome != LinkOutcome::Completed)
        return;
    const int first = m_options.firstRow * MemoryImage::kRowSize;
    // Only the read range is copied: with Service options, 16 rows starting at offset 240 *
    // kRowSize; with Clone options, all 256 rows.
    const int length = (m_options.lastReadRow - m_options.firstRow + 1) * MemoryImage::kRowSize;
    image.write(first, m_received.data() + first, length);
    if (m_queryByteKept)
        image.setByte(kQueryByteAddress, m_queryByte);
}

// The progress text changes at every tenth of the way; each change is a line of the log.
void CloneTransfer::setProgress(int value, LinkActions &out)
{
    if (!m_options.report)
        return;
    // Example for a Clone read of 256 rows: value 25 gives (5000 + 256) / 512 = 10 and value 24
    // gives 9, so the 10 % line appears at block 25; block 26 also rounds to 10 and is dropped as
    // a repeat.
    const int maximum = lastRow() - m_options.firstRow + 1;
    m_progress = value;
    LinkAction progress = action(LinkAction::Kind::Progress);
    progress.count = value;
    progress.maximum = maximum;
    out.push_back(progress);
    const int percent = (value * 200 + maximum) / (2 * maximum); // nearest whole number
    if (percent % 10 != 0)
        return;
    const std::string text = Text(text::CompletionPercentage) + ":  " + std::to_string(percent) + "%";
    if (text == m_progressText)
        return;
    m_progressText = text;
    // At zero the text is remembered, so a later 0 % adds nothing, but no log line is written for
    // it.
    if (value == 0)
        return;
    LinkAction line = action(LinkAction::Kind::AppendLog);
    line.text = text;
    out.push_back(std::move(line));
}

void CloneTransfer::log(int textId, LinkActions &out)
{
    if (!m_options.report)
        return;
    LinkAction line = action(LinkAction::Kind::AppendLog);
    line.text = Text(textId);
    out.push_back(std::move(line));
}

void CloneTransfer::setComStatus(const std::string &text, LinkActions &out)
{
    // Repeats are dropped, so the host sees only changes.
    if (!m_options.report || m_comStatus == text)
        return;
    m_comStatus = text;
    LinkAction status = action(LinkAction::Kind::SetComStatus);
    status.text = text;
    out.push_back(std::move(status));
}

} // namespace quillon
