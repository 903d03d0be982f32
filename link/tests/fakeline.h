#pragma once

// A fake serial line and clock for the clone engine: it carries out the engine's actions in
// virtual time, answers frames as a well-behaved radio (or as a test script says) and records
// what the user would see.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "link/clonetransfer.h"

namespace quillon::test {

using Bytes8 = std::vector<std::uint8_t>;

struct SentFrame {
    Bytes8 bytes;
    std::int64_t at;
};

class FakeLine {
public:
    explicit FakeLine(LinkOptions options = LinkOptions::Clone()) : transfer(image, options)
    {
        for (int i = 0; i < MemoryImage::kSize; ++i)
            radio[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7 + (i >> 8));
    }

    /// The radio's reply to frame `number` (1 = the first frame since the start); a script may
    /// change it: an empty reply is silence.
    std::function<void(int number, const Bytes8 &frame, Bytes8 &reply)> script;
    /// Frames whose reply the receiver hands over whole, whatever its length (a receiver that
    /// takes what came rather than the number of bytes it was armed for).
    std::vector<int> wholeReplies;
    /// Milliseconds between a frame and its reply.
    int replyDelayMs = 0;
    /// Answers to the questions, in order; Cancel when none is left.
    std::deque<LinkAnswer> answers;
    /// The next OpenPort / ReopenPort fails.
    bool openFails = false;

    MemoryImage image;
    MemoryImage::Bytes radio{};
    CloneTransfer transfer;

    std::int64_t now = 0;
    std::vector<SentFrame> sent;
    std::vector<std::string> log;
    std::vector<std::string> comStatus;
    std::vector<std::pair<LinkQuestion, std::int64_t>> questions;
    Bytes8 askedBands;
    std::optional<LinkOutcome> outcome;
    std::string finishText;
    std::int64_t finishedAt = -1;
    int progress = -1;
    int maximum = -1;
    int opens = 0;
    int reopens = 0;
    int closes = 0;
    bool portOpen = false;
    int logActions = 0; ///< ClearLog, AppendLog, SetComStatus and Progress actions seen

    void start(LinkDirection direction) { apply(transfer.start(direction)); }
    void cancel() { apply(transfer.cancel()); }

    /// Runs the event loop until the transfer is over or `untilMs` of virtual time is reached.
    void run(std::int64_t untilMs = 60000)
    {
        while (transfer.running()) {
            if (armed > 0 && whole) {
                const Bytes8 reply = *whole;
                whole.reset();
                armed = 0;
                apply(transfer.replyArrived(reply));
                continue;
            }
            if (armed > 0 && armedCompleteAt() >= 0 && armedCompleteAt() <= now) {
                Bytes8 reply;
                for (int i = 0; i < armed; ++i) {
                    reply.push_back(incoming.front().second);
                    incoming.pop_front();
                }
                armed = 0;
                apply(transfer.replyArrived(reply));
                continue;
            }
            std::int64_t next = -1;
            auto earliest = timers.end();
            for (auto it = timers.begin(); it != timers.end(); ++it) {
                if (earliest == timers.end() || it->second.due < earliest->second.due
                    || (it->second.due == earliest->second.due && it->second.order < earliest->second.order))
                    earliest = it;
            }
            if (earliest != timers.end())
                next = earliest->second.due;
            const std::int64_t byteAt = armedCompleteAt();
            if (byteAt >= 0 && (next < 0 || byteAt < next)) {
                now = std::max(now, byteAt);
                continue;
            }
            if (next < 0 || next > untilMs)
                return;
            now = next;
            const LinkTimer which = earliest->first;
            if (earliest->second.period > 0) {
                earliest->second.due += earliest->second.period;
            } else {
                timers.erase(earliest);
            }
            apply(transfer.timerExpired(which));
        }
    }

    /// Frames sent, as their first byte (or "TAVROZE" for the handshake) and row, e.g. "R 0x0F0".
    std::vector<std::string> frameNames() const
    {
        std::vector<std::string> names;
        for (const auto &frame : sent)
            names.push_back(describe(frame.bytes));
        return names;
    }

    static std::string describe(const Bytes8 &frame)
    {
        if (frame.size() == 7)
            return std::string(frame.begin(), frame.end());
        if (frame.size() == 1)
            return frame[0] == 0x02 ? "Q" : frame[0] == 0x06 ? "A" : frame[0] == 0x45 ? "E" : "?";
        char text[16];
        std::snprintf(text, sizeof text, "%c %03X", frame[0], frame[1] << 8 | frame[2]);
        return text;
    }

    bool timersIdle() const { return timers.empty() && armed == 0; }

    /// A byte the radio sends at `at` of its own accord (chatter).
    void sendAt(std::int64_t at, std::uint8_t byte)
    {
        auto it = incoming.begin();
        while (it != incoming.end() && it->first <= at)
            ++it;
        incoming.insert(it, {at, byte});
    }

private:
    struct Timer {
        std::int64_t due;
        int period;
        int order;
    };

    std::int64_t armedCompleteAt() const
    {
        if (armed <= 0 || incoming.size() < static_cast<std::size_t>(armed))
            return -1;
        return incoming[static_cast<std::size_t>(armed) - 1].first;
    }

    Bytes8 radioReply(const Bytes8 &frame)
    {
        if (frame.size() == 7)
            return {0x06};
        if (frame.size() == 1) {
            if (frame[0] == 0x02)
                return Bytes8(radio.begin() + 0xD00, radio.begin() + 0xD10);
            if (frame[0] == 0x06)
                return {0x06};
            return {}; // end frame
        }
        const int address = frame[1] << 8 | frame[2];
        if (frame[0] == 'R') {
            Bytes8 reply(frame.begin(), frame.end());
            reply.insert(reply.end(), radio.begin() + address, radio.begin() + address + 16);
            return reply;
        }
        std::copy(frame.begin() + 4, frame.end(), radio.begin() + address);
        return {0x06};
    }

    void apply(const LinkActions &actions)
    {
        bool ask = false;
        bool portFailed = false;
        for (const LinkAction &a : actions) {
            switch (a.kind) {
            case LinkAction::Kind::OpenPort:
            case LinkAction::Kind::ReopenPort:
                if (openFails) {
                    portFailed = true;
                    break;
                }
                (a.kind == LinkAction::Kind::OpenPort ? opens : reopens)++;
                portOpen = true;
                // Both buffers are discarded; what the radio sends later still comes.
                while (!incoming.empty() && incoming.front().first <= now)
                    incoming.pop_front();
                break;
            case LinkAction::Kind::ClosePort:
                ++closes;
                portOpen = false;
                break;
            case LinkAction::Kind::Send: {
                sent.push_back({a.bytes, now});
                Bytes8 reply = radioReply(a.bytes);
                if (script)
                    script(static_cast<int>(sent.size()), a.bytes, reply);
                if (std::find(wholeReplies.begin(), wholeReplies.end(), static_cast<int>(sent.size()))
                    != wholeReplies.end()) {
                    whole = reply;
                    break;
                }
                for (std::uint8_t byte : reply)
                    sendAt(now + replyDelayMs, byte);
                break;
            }
            case LinkAction::Kind::ArmReceiver:
                armed = a.count;
                break;
            case LinkAction::Kind::DisarmReceiver:
                armed = 0;
                break;
            case LinkAction::Kind::StartTimer:
                timers[a.timer] = Timer{now + a.count, a.timer == LinkTimer::Send ? a.count : 0, ++order};
                break;
            case LinkAction::Kind::StopTimer:
                timers.erase(a.timer);
                break;
            case LinkAction::Kind::ClearLog:
                ++logActions;
                log.clear();
                break;
            case LinkAction::Kind::AppendLog:
                ++logActions;
                log.push_back(a.text);
                break;
            case LinkAction::Kind::SetComStatus:
                ++logActions;
                comStatus.push_back(a.text);
                break;
            case LinkAction::Kind::Progress:
                ++logActions;
                progress = a.count;
                maximum = a.maximum;
                break;
            case LinkAction::Kind::Ask:
                questions.emplace_back(a.question, now);
                askedBands = a.bytes;
                ask = true;
                break;
            case LinkAction::Kind::Finish:
                outcome = a.outcome;
                finishText = a.text;
                finishedAt = now;
                break;
            }
            if (portFailed)
                break;
        }
        if (portFailed) {
            openFails = false;
            apply(transfer.portFailed("No such file or directory"));
        } else if (ask) {
            LinkAnswer answer = LinkAnswer::Cancel;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            apply(transfer.answer(answer));
        }
    }

    std::map<LinkTimer, Timer> timers;
    int order = 0;
    int armed = 0;
    std::optional<Bytes8> whole;
    std::deque<std::pair<std::int64_t, std::uint8_t>> incoming;
};

} // namespace quillon::test
