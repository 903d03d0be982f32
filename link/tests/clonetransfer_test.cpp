// The clone dialogue on a fake line with a virtual clock: every transition, the rejects, the
// timeouts, Retry and Cancel, the band warning, the handshake's patience and the service options.

#include <gtest/gtest.h>

#include "link/tests/fakeline.h"
#include "text/stringtable.h"

namespace quillon {
namespace {

using test::Bytes8;
using test::FakeLine;

std::vector<std::string> readDialogue(int firstRow = 0, int lastRow = 255)
{
    std::vector<std::string> frames = {"TAVROZE", "Q", "A"};
    for (int row = firstRow; row <= lastRow; ++row) {
        frames.push_back(FakeLine::describe(CloneFrame::ReadRequest(row)));
        frames.push_back("A");
    }
    frames.push_back("E");
    return frames;
}

std::vector<std::string> writeDialogue(int firstRow = 0, int lastRow = 239)
{
    std::vector<std::string> frames = {"TAVROZE", "Q", "A"};
    for (int row = firstRow; row <= lastRow; ++row)
        frames.push_back(FakeLine::describe(CloneFrame::WriteBlock(row, MemoryImage::Row{})));
    frames.push_back("E");
    return frames;
}

std::vector<std::string> progressLines()
{
    std::vector<std::string> lines;
    for (int p = 10; p <= 100; p += 10)
        lines.push_back("Completion percentage:  " + std::to_string(p) + "%");
    return lines;
}

std::vector<std::string> failureLines()
{
    return {"ERROR:Timeout while waiting for data blocks.", "Port Closed."};
}

// The image the application holds: distinct from the radio's memory in every row.
void fillImage(MemoryImage &image)
{
    for (int i = 0; i < MemoryImage::kSize; ++i)
        image.setByte(i, static_cast<std::uint8_t>(i * 3 + 1));
    image.takeSnapshot();
}

void sameBands(FakeLine &line)
{
    for (int i = 0; i < 16; ++i)
        line.radio[static_cast<std::size_t>(0xD00 + i)] = line.image.byte(0xD00 + i);
}

// The frames byte for byte as they go on the line.
TEST(CloneFrames, BytesOnTheLine)
{
    MemoryImage::Row row{};
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = static_cast<std::uint8_t>(0xA0 + i);
    Bytes8 write = {0x57, 0x0E, 0xF0, 0x10};
    write.insert(write.end(), row.begin(), row.end());
    const std::pair<Bytes8, Bytes8> cases[] = {
        {CloneFrame::Handshake(), {0x54, 0x41, 0x56, 0x52, 0x4F, 0x5A, 0x45}},
        {CloneFrame::Query(), {0x02}},
        {CloneFrame::Ack(), {0x06}},
        {CloneFrame::End(), {0x45}},
        {CloneFrame::ReadRequest(0), {0x52, 0x00, 0x00, 0x10}},
        {CloneFrame::ReadRequest(0x12), {0x52, 0x01, 0x20, 0x10}},
        {CloneFrame::ReadRequest(255), {0x52, 0x0F, 0xF0, 0x10}},
        {CloneFrame::WriteBlock(239, row), write},
    };
    for (const auto &[frame, bytes] : cases)
        EXPECT_EQ(frame, bytes);
}

class CloneTransferTest : public ::testing::Test {
protected:
    void SetUp() override { SetLanguageIndex(kEnglish); }
    void TearDown() override { SetLanguageIndex(kEnglish); }
};

TEST_F(CloneTransferTest, ReadFetchesEveryRowAsideAndShowsItsLogLineByLine)
{
    FakeLine line;
    fillImage(line.image);
    const MemoryImage::Bytes before = line.image.bytes();
    line.start(LinkDirection::Read);
    line.run();

    ASSERT_EQ(line.outcome, LinkOutcome::Completed);
    EXPECT_EQ(line.frameNames(), readDialogue());
    // Rows are collected aside: the image is untouched until the completed read is applied.
    EXPECT_EQ(line.image.bytes(), before);
    EXPECT_EQ(line.transfer.received(), line.radio);
    line.transfer.applyReceived(line.image);
    EXPECT_EQ(line.image.bytes(), line.radio);

    std::vector<std::string> expected = {"Opening Port...", "Transfering data blocks..."};
    for (const auto &progress : progressLines())
        expected.push_back(progress);
    expected.push_back("Reading completed!");
    expected.push_back("Port Closed.");
    EXPECT_EQ(line.log, expected);
    EXPECT_EQ(line.comStatus, (std::vector<std::string>{"Transfering...", "Complete."}));
    EXPECT_EQ(line.progress, 256);
    EXPECT_EQ(line.maximum, 256);
    EXPECT_EQ(line.opens, 1);
    EXPECT_EQ(line.closes, 1);
    EXPECT_FALSE(line.portOpen);
    EXPECT_TRUE(line.timersIdle());
    // 515 replies and the end frame, 20 ms each, plus the first tick and the closing 1 ms.
    EXPECT_EQ(line.finishedAt, 516 * 20 + 2);
}

// Every radio gets the protocol's 20 ms; a shorter pause exists only where a caller passes one
// (tests of whole dialogues against the virtual radio), and then every pause of the dialogue is it.
TEST_F(CloneTransferTest, ThePauseIsTheProtocols20MsUnlessTheCallerPassesOne)
{
    EXPECT_EQ(LinkOptions::Clone().waitMs, 20);
    EXPECT_EQ(LinkOptions::Service().waitMs, 20);
    EXPECT_EQ(LinkOptions().waitMs, 20);

    LinkOptions options = LinkOptions::Clone();
    options.waitMs = 3;
    FakeLine line(options);
    line.start(LinkDirection::Read);
    line.run();
    ASSERT_EQ(line.outcome, LinkOutcome::Completed);
    EXPECT_EQ(line.transfer.received(), line.radio);
    EXPECT_EQ(line.finishedAt, 516 * 3 + 2);
}

TEST_F(CloneTransferTest, WriteSendsRowsZeroTo239FromTheImageAndNeverTheServiceRows)
{
    FakeLine line;
    fillImage(line.image);
    sameBands(line);
    const MemoryImage::Bytes radioBefore = line.radio;
    line.start(LinkDirection::Write);
    line.run();

    ASSERT_EQ(line.outcome, LinkOutcome::Completed);
    EXPECT_TRUE(line.questions.empty());
    EXPECT_EQ(line.frameNames(), writeDialogue());
    for (int row = 0; row < 240; ++row)
        EXPECT_EQ(line.sent[static_cast<std::size_t>(3 + row)].bytes, CloneFrame::WriteBlock(row, line.image.row(row)));
    EXPECT_TRUE(std::equal(line.radio.begin(), line.radio.begin() + 0xF00, line.image.bytes().begin()));
    EXPECT_TRUE(std::equal(line.radio.begin() + 0xF00, line.radio.end(), radioBefore.begin() + 0xF00));

    std::vector<std::string> expected = {"Opening Port...", "Transfering data blocks..."};
    for (const auto &progress : progressLines())
        expected.push_back(progress);
    expected.push_back("Writing completed!");
    expected.push_back("Port Closed.");
    EXPECT_EQ(line.log, expected);
    EXPECT_EQ(line.progress, 240);
    EXPECT_EQ(line.maximum, 240);
    EXPECT_EQ(line.finishedAt, 244 * 20 + 2);
}

TEST_F(CloneTransferTest, TextsFollowTheCurrentLanguage)
{
    SetLanguageIndex(kChinese);
    FakeLine line;
    line.start(LinkDirection::Read);
    line.run();
    ASSERT_EQ(line.outcome, LinkOutcome::Completed);
    EXPECT_EQ(line.log.front(), StringTable::instance().text(1719, kChinese));
    EXPECT_EQ(line.log[2], StringTable::instance().text(1604, kChinese) + ":  10%");
    EXPECT_EQ(line.log.back(), StringTable::instance().text(1718, kChinese));
}

// A reply of the wrong length, or a wrong acknowledgement after the handshake: the failure prompt
// comes 1 ms after the reply is taken, and nothing more is sent.
struct RejectCase {
    const char *name;
    LinkDirection direction;
    int frame; ///< frame whose reply is replaced
    Bytes8 reply;
    bool whole; ///< handed over as it is rather than by the number of bytes expected
    LinkFault fault; ///< what the transfer names as the fault; its log line says it
};

// The log line of a failure: a NAK and a reply cut short are named, the rest is a timeout.
std::string faultLine(const LinkFault &fault)
{
    if (fault.kind == LinkFault::Kind::Refused)
        return "ERROR:The radio refused a frame (NAK).";
    if (fault.kind == LinkFault::Kind::ShortReply)
        return "ERROR:The radio's reply was cut short: " + std::to_string(fault.received) + " of "
               + std::to_string(fault.expected) + " bytes.";
    return failureLines()[0];
}

void PrintTo(const RejectCase &c, std::ostream *os)
{
    *os << c.name;
}

class RejectTest : public CloneTransferTest, public ::testing::WithParamInterface<RejectCase> {};

TEST_P(RejectTest, EndsInTheFailurePrompt)
{
    const RejectCase &c = GetParam();
    FakeLine line;
    sameBands(line);
    line.script = [&](int number, const Bytes8 &, Bytes8 &reply) {
        if (number == c.frame)
            reply = c.reply;
    };
    if (c.whole)
        line.wholeReplies = {c.frame};
    line.start(c.direction);
    line.run();

    ASSERT_EQ(line.questions.size(), 1u);
    EXPECT_EQ(line.questions[0].first, LinkQuestion::RetryOrCancel);
    ASSERT_EQ(line.sent.size(), static_cast<std::size_t>(c.frame));
    EXPECT_EQ(line.questions[0].second, line.sent.back().at + 20 + 1);
    // A write whose rows had begun to go out ends with one line more (the radio is partly written).
    const auto end = line.log.end() - (line.transfer.partlyWritten() ? 1 : 0);
    EXPECT_EQ(line.transfer.partlyWritten(), c.direction == LinkDirection::Write && c.frame > 3);
    EXPECT_EQ(line.transfer.fault(), c.fault);
    EXPECT_EQ(std::vector<std::string>(end - 2, end), (std::vector<std::string>{faultLine(c.fault), "Port Closed."}));
    EXPECT_EQ(line.comStatus.back(), "Error!");
    // Cancel at the prompt ends the transfer; the port closes and the image stays as it was.
    EXPECT_EQ(line.outcome, LinkOutcome::Failed);
    EXPECT_FALSE(line.portOpen);
    EXPECT_TRUE(line.timersIdle());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, RejectTest,
    ::testing::Values(
        RejectCase{"ShortQueryReply", LinkDirection::Read, 2, Bytes8(15, 0xFF), true, {LinkFault::Kind::ShortReply, 15, 16}},
        RejectCase{"LongQueryReply", LinkDirection::Write, 2, Bytes8(17, 0xFF), true, {LinkFault::Kind::WrongReply}},
        RejectCase{"WrongAckAfterQuery", LinkDirection::Read, 3, {0x15}, false, {LinkFault::Kind::Refused}},
        RejectCase{"ShortBlockReply", LinkDirection::Read, 4, Bytes8(19, 0x00), true, {LinkFault::Kind::ShortReply, 19, 20}},
        RejectCase{"LongBlockReply", LinkDirection::Read, 6, Bytes8(21, 0x00), true, {LinkFault::Kind::WrongReply}},
        RejectCase{"TwoByteAck", LinkDirection::Read, 5, {0x06, 0x06}, true, {LinkFault::Kind::WrongReply}},
        RejectCase{"EmptyAck", LinkDirection::Write, 1 + 2, {}, true, {LinkFault::Kind::NoReply}},
        RejectCase{"ZeroAckToQueryAck", LinkDirection::Write, 3, {0x00}, false, {LinkFault::Kind::WrongReply}},
        RejectCase{"WrongAckToWriteBlock", LinkDirection::Write, 10, {0x15}, false, {LinkFault::Kind::Refused}}),
    [](const ::testing::TestParamInfo<RejectCase> &info) { return std::string(info.param.name); });

TEST_F(CloneTransferTest, SilenceTimesOutAfter800MsAndRetryStartsAgainFromTheHandshake)
{
    FakeLine line;
    line.script = [&](int number, const Bytes8 &, Bytes8 &reply) {
        if (number == 6) // the request for row 1
            reply.clear();
    };
    line.answers = {LinkAnswer::Retry};
    line.start(LinkDirection::Read);
    line.run();

    ASSERT_EQ(line.questions.size(), 1u);
    EXPECT_EQ(line.questions[0].second, line.sent[5].at + 800);
    // Retry: the port stays open, both buffers are discarded, the log starts afresh.
    EXPECT_EQ(line.opens, 2);
    EXPECT_EQ(line.sent[6].bytes, CloneFrame::Handshake());
    EXPECT_EQ(line.sent[6].at, line.questions[0].second + 1);
    ASSERT_EQ(line.outcome, LinkOutcome::Completed);
    EXPECT_EQ(line.sent.size(), 6 + readDialogue().size());
    EXPECT_EQ(line.log.front(), "Opening Port...");
    EXPECT_EQ(line.log.size(), 14u);
    EXPECT_EQ(line.transfer.received(), line.radio);
}

TEST_F(CloneTransferTest, CancelAtTheFailurePromptLeavesNothingToApply)
{
    FakeLine line;
    fillImage(line.image);
    const MemoryImage::Bytes before = line.image.bytes();
    line.script = [&](int number, const Bytes8 &, Bytes8 &reply) {
        if (number >= 40)
            reply.clear();
    };
    line.start(LinkDirection::Read);
    line.run();
    ASSERT_EQ(line.outcome, LinkOutcome::Failed);
    line.transfer.applyReceived(line.image);
    EXPECT_EQ(line.image.bytes(), before);
    EXPECT_FALSE(line.image.isModified());
}

TEST_F(CloneTransferTest, RetryWhoseReopenFailsEndsWithTheSystemReason)
{
    FakeLine line;
    line.script = [&](int number, const Bytes8 &, Bytes8 &reply) {
        if (number == 1) {
            reply.clear();
            line.openFails = true;
        }
    };
    line.answers = {LinkAnswer::Retry};
    line.start(LinkDirection::Read);
    line.run();
    EXPECT_EQ(line.outcome, LinkOutcome::Failed);
    EXPECT_EQ(line.finishText, "No such file or directory");
    EXPECT_EQ(line.sent.size(), 1u);
    EXPECT_TRUE(line.timersIdle());
}

TEST_F(CloneTransferTest, UserCancelStopsTheTransferAtOnce)
{
    FakeLine line;
    line.start(LinkDirection::Read);
    line.run(3000);
    ASSERT_TRUE(line.transfer.running());
    const std::size_t sent = line.sent.size();
    line.cancel();
    EXPECT_EQ(line.outcome, LinkOutcome::Cancelled);
    EXPECT_FALSE(line.portOpen);
    EXPECT_TRUE(line.timersIdle());
    // The log and the ComStatus panel say that the user stopped it.
    EXPECT_EQ(std::vector<std::string>(line.log.end() - 2, line.log.end()),
              (std::vector<std::string>{"Reading cancelled.", "Port Closed."}));
    EXPECT_EQ(line.comStatus.back(), "Cancelled");
    // Whatever still comes is ignored.
    EXPECT_TRUE(line.transfer.sendTimerTick().empty());
    EXPECT_TRUE(line.transfer.replyArrived({0x06}).empty());
    EXPECT_TRUE(line.transfer.timerExpired(LinkTimer::Reply).empty());
    EXPECT_EQ(line.sent.size(), sent);
}

// Bytes other than the acknowledgement keep the handshake waiting, each restarting the 800 ms;
// the handshake itself is not sent again.
TEST_F(CloneTransferTest, HandshakeNoiseGivesTheRadioMoreTime)
{
    FakeLine line;
    line.script = [&](int number, const Bytes8 &, Bytes8 &reply) {
        if (number == 1)
            reply = {0x15};
    };
    line.sendAt(1 + 700, 0x00);
    line.sendAt(1 + 1400, 0xFF);
    line.sendAt(1 + 2100, 0x06);
    line.start(LinkDirection::Read);
    line.run();
    ASSERT_EQ(line.outcome, LinkOutcome::Completed);
    EXPECT_TRUE(line.questions.empty());
    EXPECT_EQ(line.frameNames(), readDialogue());
    EXPECT_EQ(line.sent[1].at, 1 + 2100 + 20);
}

TEST_F(CloneTransferTest, HandshakePatienceEndsAfterTenSecondsOfChatter)
{
    FakeLine line;
    line.script = [&](int number, const Bytes8 &, Bytes8 &reply) {
        if (number == 1)
            reply.clear();
    };
    for (int t = 300; t < 30000; t += 300)
        line.sendAt(t, 0x15);
    line.start(LinkDirection::Read);
    line.run();
    ASSERT_EQ(line.questions.size(), 1u);
    EXPECT_EQ(line.questions[0].second, line.sent[0].at + 10000);
    EXPECT_EQ(line.sent.size(), 1u);
    EXPECT_EQ(line.outcome, LinkOutcome::Failed);
}

TEST_F(CloneTransferTest, AnAcknowledgementBeingTakenWhenPatienceEndsStillCounts)
{
    FakeLine line;
    line.script = [&](int number, const Bytes8 &, Bytes8 &reply) {
        if (number == 1)
            reply.clear();
    };
    for (int t = 300; t < 9900; t += 300)
        line.sendAt(t, 0x15);
    line.sendAt(1 + 9990, 0x06); // taken 20 ms later, after the 10 s
    line.start(LinkDirection::Read);
    line.run();
    EXPECT_TRUE(line.questions.empty());
    EXPECT_EQ(line.outcome, LinkOutcome::Completed);
}

TEST_F(CloneTransferTest, SilentHandshakeTimesOutAfter800Ms)
{
    FakeLine line;
    line.script = [&](int, const Bytes8 &, Bytes8 &reply) { reply.clear(); };
    line.start(LinkDirection::Write);
    line.run();
    ASSERT_EQ(line.questions.size(), 1u);
    EXPECT_EQ(line.questions[0].second, 1 + 800);
}

TEST_F(CloneTransferTest, WriteWarnsOnceWhenTheRadioHasOtherBands)
{
    for (const LinkAnswer answer : {LinkAnswer::Ok, LinkAnswer::Cancel}) {
        FakeLine line;
        fillImage(line.image);
        sameBands(line);
        line.radio[0xD05] ^= 0x10;
        line.radio[0xD0A] ^= 0x10;
        const Bytes8 radioBands(line.radio.begin() + 0xD00, line.radio.begin() + 0xD10);
        line.answers = {answer};
        line.start(LinkDirection::Write);
        line.run();
        ASSERT_EQ(line.questions.size(), 1u);
        EXPECT_EQ(line.questions[0].first, LinkQuestion::BandsChanged);
        EXPECT_EQ(line.askedBands, radioBands);
        if (answer == LinkAnswer::Ok) {
            EXPECT_EQ(line.outcome, LinkOutcome::Completed);
            EXPECT_EQ(line.frameNames(), writeDialogue());
        } else {
            // Nothing has been written; no failure prompt, no error.
            EXPECT_EQ(line.outcome, LinkOutcome::Cancelled);
            EXPECT_EQ(line.frameNames(), (std::vector<std::string>{"TAVROZE", "Q"}));
            EXPECT_EQ(line.log.back(), "Port Closed.");
            EXPECT_EQ(std::count(line.log.begin(), line.log.end(), failureLines()[0]), 0);
            EXPECT_FALSE(line.portOpen);
        }
    }
}

// A write that ends early says whether the radio now holds a partly written memory: only once a
// row has gone out, whether the end came from the user's Cancel or from Cancel at the failure
// prompt, and also when a retried attempt fails before its first row.
TEST_F(CloneTransferTest, AWriteEndedAfterItsFirstRowSaysTheRadioIsPartlyWritten)
{
    const std::string partly = "The radio now holds a partly written memory. Repeat Write to Radio before using it.";
    struct Case {
        const char *name;
        int silentFrom;      // frames from this number on get no reply (0: all answered)
        bool retryOnce;      // Retry at the first failure prompt, Cancel at the next
        int cancelAtMs;      // the user's Cancel after this many ms (0: none)
        LinkOutcome outcome;
        bool partlyWritten;
    } cases[] = {
        {"complete write", 0, false, 0, LinkOutcome::Completed, false},
        {"silent at the query", 2, false, 0, LinkOutcome::Failed, false},
        {"silent after 10 rows", 14, false, 0, LinkOutcome::Failed, true},
        {"rows, retry, silent at once", 14, true, 0, LinkOutcome::Failed, true},
        {"user cancel in the handshake", 0, false, 1, LinkOutcome::Cancelled, false},
        {"user cancel among the rows", 0, false, 500, LinkOutcome::Cancelled, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeLine line;
        sameBands(line);
        int attempt = 1;
        line.script = [&](int number, const Bytes8 &frame, Bytes8 &reply) {
            if (frame == CloneFrame::Handshake() && number > 1)
                ++attempt;
            if (c.silentFrom && (number >= c.silentFrom || attempt > 1))
                reply.clear();
        };
        if (c.retryOnce)
            line.answers = {LinkAnswer::Retry, LinkAnswer::Cancel};
        line.start(LinkDirection::Write);
        if (c.cancelAtMs) {
            line.run(c.cancelAtMs);
            line.cancel();
        }
        line.run();
        EXPECT_EQ(line.outcome, c.outcome);
        EXPECT_EQ(line.transfer.partlyWritten(), c.partlyWritten);
        EXPECT_EQ(std::count(line.log.begin(), line.log.end(), partly), c.partlyWritten ? 1 : 0);
        if (c.partlyWritten) {
            EXPECT_EQ(line.log.back(), partly);
        }
    }
}

TEST_F(CloneTransferTest, ReadIgnoresTheRadiosBandsAndTheHeaderOfBlockReplies)
{
    FakeLine line;
    fillImage(line.image);
    line.script = [&](int, const Bytes8 &frame, Bytes8 &reply) {
        if (frame.size() == 4)
            std::fill(reply.begin(), reply.begin() + 4, 0xEE);
    };
    line.start(LinkDirection::Read);
    line.run();
    EXPECT_TRUE(line.questions.empty());
    ASSERT_EQ(line.outcome, LinkOutcome::Completed);
    EXPECT_EQ(line.transfer.received(), line.radio);
}

// The service link: the same dialogue over rows 240-255, 500 ms, the same frame again after a
// wrong acknowledgement, byte 6 of the query reply kept for 0xD06, no log and no progress.
TEST_F(CloneTransferTest, ServiceReadMovesRows240To255AndTheQueryByte)
{
    FakeLine line(LinkOptions::Service());
    fillImage(line.image);
    const MemoryImage::Bytes before = line.image.bytes();
    line.start(LinkDirection::Read);
    line.run();
    ASSERT_EQ(line.outcome, LinkOutcome::Completed);
    EXPECT_EQ(line.frameNames(), readDialogue(240, 255));
    EXPECT_EQ(line.logActions, 0);

    line.transfer.applyReceived(line.image);
    for (int address = 0; address < MemoryImage::kSize; ++address) {
        const auto index = static_cast<std::size_t>(address);
        if (address >= 0xF00 || address == 0xD06)
            EXPECT_EQ(line.image.byte(address), line.radio[index]) << address;
        else
            ASSERT_EQ(line.image.byte(address), before[index]) << address;
    }
}

TEST_F(CloneTransferTest, ServiceWriteSendsRows240To255)
{
    FakeLine line(LinkOptions::Service());
    fillImage(line.image);
    sameBands(line);
    line.start(LinkDirection::Write);
    line.run();
    ASSERT_EQ(line.outcome, LinkOutcome::Completed);
    EXPECT_EQ(line.frameNames(), writeDialogue(240, 255));
    EXPECT_TRUE(std::equal(line.radio.begin() + 0xF00, line.radio.end(), line.image.bytes().begin() + 0xF00));
    EXPECT_EQ(line.finishedAt, 20 * 20 + 2);
}

TEST_F(CloneTransferTest, ServiceSendsTheSameFrameAgainAfterAWrongAcknowledgement)
{
    FakeLine line(LinkOptions::Service());
    line.script = [&](int number, const Bytes8 &, Bytes8 &reply) {
        if (number == 1 || number == 2 || number == 7)
            reply = {0x15};
    };
    line.start(LinkDirection::Read);
    line.run();
    ASSERT_EQ(line.outcome, LinkOutcome::Completed);
    EXPECT_TRUE(line.questions.empty());
    std::vector<std::string> expected = readDialogue(240, 255);
    expected.insert(expected.begin(), {"TAVROZE", "TAVROZE"});
    expected.insert(expected.begin() + 6, "A"); // frame 7: the acknowledgement after row 240
    EXPECT_EQ(line.frameNames(), expected);
    EXPECT_EQ(line.sent[1].at, line.sent[0].at + 20);
}

TEST_F(CloneTransferTest, ServiceTimesOutAfter500MsAndReopensThePortOnRetry)
{
    FakeLine line(LinkOptions::Service());
    line.script = [&](int number, const Bytes8 &, Bytes8 &reply) {
        if (number == 3)
            reply.clear();
    };
    line.answers = {LinkAnswer::Retry};
    line.start(LinkDirection::Read);
    line.run();
    ASSERT_EQ(line.questions.size(), 1u);
    EXPECT_EQ(line.questions[0].second, line.sent[2].at + 500);
    EXPECT_EQ(line.reopens, 2);
    EXPECT_EQ(line.outcome, LinkOutcome::Completed);
    EXPECT_EQ(line.logActions, 0);
}

// A radio that keeps refusing the handshake hears it again each time, for as long as it answers:
// the service link sets no bound of its own (the window's close box ends it).
TEST_F(CloneTransferTest, ServiceHandshakeRefusedForLongIsSentAgainWithoutBound)
{
    FakeLine line(LinkOptions::Service());
    constexpr int kRefusals = 700; // about 14 s of refusals at 20 ms each
    line.script = [&](int number, const Bytes8 &, Bytes8 &reply) {
        if (number <= kRefusals)
            reply = {0x15};
    };
    line.start(LinkDirection::Read);
    line.run(120000);
    ASSERT_EQ(line.outcome, LinkOutcome::Completed);
    EXPECT_TRUE(line.questions.empty());
    for (int i = 0; i <= kRefusals; ++i)
        ASSERT_EQ(FakeLine::describe(line.sent[static_cast<std::size_t>(i)].bytes), "TAVROZE") << i;
    EXPECT_GT(line.finishedAt, 14000);
}

// A service read that fails (Cancel at the prompt) or is stopped leaves the whole image as it was,
// the rows already received and the query byte for 0xD06 included.
TEST_F(CloneTransferTest, FailedOrCancelledServiceReadLeavesTheImageUntouched)
{
    for (const bool stop : {false, true}) {
        FakeLine line(LinkOptions::Service());
        fillImage(line.image);
        const MemoryImage::Bytes before = line.image.bytes();
        line.script = [&](int number, const Bytes8 &, Bytes8 &reply) {
            if (number == 12) // the read request of row 244, after rows 240-243 arrived
                reply.clear();
        };
        line.start(LinkDirection::Read);
        if (stop) {
            line.run(line.now + 200);
            line.cancel();
        }
        line.run();
        EXPECT_EQ(line.outcome, stop ? LinkOutcome::Cancelled : LinkOutcome::Failed);
        line.transfer.applyReceived(line.image);
        EXPECT_EQ(line.image.bytes(), before) << (stop ? "stopped" : "failed");
    }
}

} // namespace
} // namespace quillon
