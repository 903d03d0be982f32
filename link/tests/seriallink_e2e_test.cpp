// The real QSerialPort against the virtual radio on a pseudo-terminal. Full transfers take their
// mandated time (a read about 10.3 s, a write about 4.9 s), so most faults sit early in the
// dialogue.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QSerialPort>
#include <QTemporaryFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "link/porterror.h"
#include "link/seriallink.h"
#include "link/verifysession.h"
#include "text/stringtable.h"
#include "tools/tests/radiofixture.h"

namespace quillon {
namespace {

// Qt's warnings, e.g. a write on a closed port or a timer used from another thread; they come
// from the link's thread too.
QStringList g_warnings;
QMutex g_warningsLock;

void recordWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    const QMutexLocker lock(&g_warningsLock);
    g_warnings << message;
}

MemoryImage::Bytes radioMemory()
{
    MemoryImage::Bytes memory{};
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<std::uint8_t>(i * 13 + (i >> 8));
    return memory;
}

struct Recorded {
    std::optional<LinkOutcome> outcome;
    QStringList log;
    QStringList comStatus;
    std::vector<LinkQuestion> questions;
    qint64 firstQuestionMs = -1;
    int progress = -1;
    int maximum = -1;
    qint64 elapsedMs = 0;
};

class SerialLinkE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLanguageIndex(kEnglish);
        const QMutexLocker lock(&g_warningsLock);
        g_warnings.clear();
    }
    // The port and timers are used in the link's thread alone: Qt warns of any use from another.
    void TearDown() override
    {
        const QMutexLocker lock(&g_warningsLock);
        EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(QLatin1Char('\n')).toStdString();
    }
    void startRadio(const MemoryImage::Bytes &memory, const RadioFaults &faults = {})
    {
        std::string error;
        ASSERT_TRUE(m_radio.start(memory, faults, &error)) << error;
    }

    /// The radio after it has been stopped.
    const RadioSimulator &radio() { return m_radio.stop(); }
    QString device() const { return m_radio.port(); }

    std::string frameKinds()
    {
        std::string kinds;
        for (const auto &frame : radio().frames())
            kinds += frame.kind;
        return kinds;
    }

    /// Runs one transfer to its end. Questions are answered from `answers` (Cancel when none is
    /// left); `onProgress` may act on the link while it runs.
    Recorded transfer(SerialLink &link, LinkDirection direction, std::deque<LinkAnswer> answers = {},
                      std::function<void(int)> onProgress = {})
    {
        Recorded r;
        QEventLoop loop;
        QElapsedTimer clock;
        QObject::connect(&link, &SerialLink::logCleared, &loop, [&] { r.log.clear(); });
        QObject::connect(&link, &SerialLink::logAppended, &loop, [&](const QString &line) { r.log << line; });
        QObject::connect(&link, &SerialLink::comStatusChanged, &loop, [&](const QString &t) { r.comStatus << t; });
        QObject::connect(&link, &SerialLink::progressChanged, &loop, [&](int value, int maximum) {
            r.progress = value;
            r.maximum = maximum;
            if (onProgress)
                onProgress(value);
        });
        QObject::connect(&link, &SerialLink::questionAsked, &loop, [&](LinkQuestion question) {
            if (r.questions.empty())
                r.firstQuestionMs = clock.elapsed();
            r.questions.push_back(question);
            LinkAnswer answer = LinkAnswer::Cancel;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            link.answer(answer);
        });
        QObject::connect(&link, &SerialLink::finished, &loop, [&](LinkOutcome outcome) {
            r.outcome = outcome;
            loop.quit();
        });
        QTimer::singleShot(40000, &loop, &QEventLoop::quit);
        clock.start();
        if (!link.start(device(), direction)) {
            ADD_FAILURE() << link.errorText().toStdString();
            return r;
        }
        loop.exec();
        r.elapsedMs = clock.elapsed();
        return r;
    }

    QStringList failureLines() const
    {
        return {QStringLiteral("ERROR:Timeout while waiting for data blocks."), QStringLiteral("Port Closed.")};
    }

    test::RadioFixture m_radio;
};

TEST_F(SerialLinkE2E, FullReadEqualsTheRadioMemoryAndLogsLineByLine)
{
    startRadio(radioMemory());
    MemoryImage image;
    SerialLink link(image);
    const Recorded r = transfer(link, LinkDirection::Read);

    ASSERT_EQ(r.outcome, LinkOutcome::Completed);
    EXPECT_EQ(link.transfer().received(), radioMemory());
    QStringList expected = {QStringLiteral("Opening Port..."), QStringLiteral("Transfering data blocks...")};
    for (int p = 10; p <= 100; p += 10)
        expected << QStringLiteral("Completion percentage:  %1%").arg(p);
    expected << QStringLiteral("Reading completed!") << QStringLiteral("Port Closed.");
    EXPECT_EQ(r.log, expected);
    EXPECT_EQ(r.comStatus, QStringList({QStringLiteral("Transfering..."), QStringLiteral("Complete.")}));
    EXPECT_EQ(r.progress, 256);
    EXPECT_EQ(r.maximum, 256);
    std::string dialogue = "TQA";
    for (int row = 0; row < 256; ++row)
        dialogue += "RA";
    EXPECT_EQ(frameKinds(), dialogue + "E");
    std::printf("full read: %.3f s, %.3f of the 10.32 s floor\n", r.elapsedMs / 1000.0, r.elapsedMs / 10320.0);
}

// Silence early in a write: the failure prompt, Retry, and then the whole write from the
// handshake; rows 0-239 reach the radio, rows 240-255 never leave the application.
TEST_F(SerialLinkE2E, WriteAfterSilenceAndRetrySendsRows0To239Only)
{
    MemoryImage image;
    for (int i = 0; i < MemoryImage::kSize; ++i)
        image.setByte(i, static_cast<std::uint8_t>(0xFF - i));
    MemoryImage::Bytes memory = radioMemory();
    std::copy(image.bytes().begin() + 0xD00, image.bytes().begin() + 0xD10, memory.begin() + 0xD00);
    RadioFaults faults;
    faults.silenceFrom = 5; // the second block
    faults.silenceCount = 1;
    startRadio(memory, faults);
    SerialLink link(image);
    const Recorded r = transfer(link, LinkDirection::Write, {LinkAnswer::Retry});

    ASSERT_EQ(r.questions, std::vector<LinkQuestion>{LinkQuestion::RetryOrCancel});
    ASSERT_EQ(r.outcome, LinkOutcome::Completed);
    EXPECT_EQ(r.log.first(), QStringLiteral("Opening Port..."));
    EXPECT_EQ(r.log.last(), QStringLiteral("Port Closed."));
    EXPECT_FALSE(r.log.contains(failureLines().first()));
    EXPECT_EQ(r.progress, 240);

    const RadioSimulator &radioAfter = radio();
    int handshakes = 0;
    for (const auto &frame : radioAfter.frames()) {
        handshakes += frame.kind == 'T';
        if (frame.kind == 'W') {
            EXPECT_LT(frame.address, 0xF00);
        }
    }
    EXPECT_EQ(handshakes, 2);
    EXPECT_EQ(radioAfter.frames().back().kind, 'E');
    EXPECT_TRUE(std::equal(image.bytes().begin(), image.bytes().begin() + 0xF00, radioAfter.memory().begin()));
    EXPECT_TRUE(std::equal(memory.begin() + 0xF00, memory.end(), radioAfter.memory().begin() + 0xF00));
}

// Faults that end in the failure prompt; Cancel there closes the port.
struct FaultCase {
    const char *name;
    RadioFaults faults;
    qint64 earliestMs; ///< the prompt does not come before
    const char *faultLine; ///< the log line before "Port Closed."
};

void PrintTo(const FaultCase &c, std::ostream *os)
{
    *os << c.name;
}

class SerialLinkFault : public SerialLinkE2E, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SerialLinkFault, EndsInTheFailurePrompt)
{
    startRadio(radioMemory(), GetParam().faults);
    MemoryImage image;
    SerialLink link(image);
    const Recorded r = transfer(link, LinkDirection::Read);
    ASSERT_EQ(r.questions, std::vector<LinkQuestion>{LinkQuestion::RetryOrCancel});
    EXPECT_GE(r.firstQuestionMs, GetParam().earliestMs);
    EXPECT_LT(r.firstQuestionMs, GetParam().earliestMs + 1000);
    EXPECT_EQ(r.outcome, LinkOutcome::Failed);
    EXPECT_EQ(r.log.mid(r.log.size() - 2), (QStringList{QString::fromUtf8(GetParam().faultLine), failureLines().last()}));
    EXPECT_EQ(r.comStatus.last(), QStringLiteral("Error!"));
    // Cancel closed the port: it opens again.
    QSerialPort port(device());
    EXPECT_TRUE(port.open(QIODevice::ReadWrite)) << port.errorString().toStdString();
}

RadioFaults wrongAck()
{
    RadioFaults f;
    f.wrongAckFrame = 3; // the acknowledgement after the query
    return f;
}

RadioFaults shortReply()
{
    RadioFaults f;
    f.shortReplyFrame = 4; // 19 bytes for row 0: the reply never completes
    return f;
}

RadioFaults chatter()
{
    RadioFaults f;
    f.chatter = true;
    return f;
}

INSTANTIATE_TEST_SUITE_P(Radio, SerialLinkFault,
                         ::testing::Values(FaultCase{"WrongAcknowledge", wrongAck(), 60,
                                                     "ERROR:The radio refused a frame (NAK)."},
                                           FaultCase{"ShortReply", shortReply(), 860,
                                                     "ERROR:The radio's reply was cut short: 19 of 20 bytes."},
                                           // The chatter is NAKs: the radio refuses the handshake.
                                           FaultCase{"ChatterIsBounded", chatter(), 10000,
                                                     "ERROR:The radio refused a frame (NAK)."}),
                         [](const ::testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

// Bytes other than 0x06 before the handshake's acknowledgement are waited through; then the
// user stops the read: nothing reaches the image and the radio hears no end frame.
TEST_F(SerialLinkE2E, HandshakeNoiseIsWaitedThroughAndCancelStopsTheRead)
{
    RadioFaults faults;
    faults.handshakeNoise = 4;
    startRadio(radioMemory(), faults);
    MemoryImage image;
    const MemoryImage::Bytes before = image.bytes();
    SerialLink link(image);
    const Recorded r = transfer(link, LinkDirection::Read, {}, [&](int progress) {
        if (progress == 3)
            link.cancel();
    });
    EXPECT_TRUE(r.questions.empty());
    ASSERT_EQ(r.outcome, LinkOutcome::Cancelled);
    EXPECT_FALSE(link.isRunning());
    EXPECT_EQ(r.log.last(), QStringLiteral("Port Closed."));
    link.transfer().applyReceived(image);
    EXPECT_EQ(image.bytes(), before);
    // The link's thread went on while Cancel was on its way from this one, but the dialogue
    // stopped among the rows: no end frame.
    const std::string kinds = frameKinds();
    EXPECT_EQ(kinds.rfind("TQARARAR", 0), 0u) << kinds;
    EXPECT_EQ(kinds.find('E'), std::string::npos) << kinds;
}

// A read-back that gives no verdict says why: a NAK and a reply cut short as what they were, a
// read-back the user stopped as cancelled, and a finished one how many rows differ (one row in the
// singular).
TEST_F(SerialLinkE2E, VerifyReadBackNamesWhatEndedIt)
{
    struct Case {
        const char *name;
        RadioFaults faults;
        bool cancel; ///< the user stops the read-back at row 2
        VerifySession::Result result;
        const char *summary;
    };
    RadioFaults nak, cutShort, none;
    nak.wrongAckFrame = 3;     // T Q A: the acknowledgement after the query
    cutShort.shortReplyFrame = 4; // 19 bytes for row 0
    const Case cases[] = {
        {"NAK", nak, false, VerifySession::Result::NotPossible,
         "Verification not possible: the radio refused the read-back (NAK)."},
        {"short reply", cutShort, false, VerifySession::Result::NotPossible,
         "Verification not possible: the radio's reply was cut short (19 of 20 bytes)."},
        {"cancelled", none, true, VerifySession::Result::NotPossible,
         "Verification cancelled: what the radio holds was not checked."},
        {"one row", none, false, VerifySession::Result::Differs, "Verification failed: 1 row differs."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        startRadio(radioMemory(), c.faults);
        MemoryImage sent;
        sent.assign(radioMemory());
        sent.setByte(0x35, static_cast<std::uint8_t>(sent.byte(0x35) ^ 0xFF)); // row 3
        VerifySession session(sent, TransferEnvironment{1});
        QEventLoop loop;
        QObject::connect(&session, &VerifySession::finished, &loop, &QEventLoop::quit);
        QObject::connect(&session, &VerifySession::progressChanged, &loop, [&](int value, int) {
            if (c.cancel && value == 2)
                session.cancel();
        });
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        ASSERT_TRUE(session.start(device()));
        loop.exec();
        EXPECT_EQ(session.result(), c.result);
        EXPECT_EQ(session.summary(kEnglish), c.summary) << session.errorText().toStdString();
        radio();
    }
}

// Block replies whose first four bytes are not an echo of the request, with the service link's
// settings: rows 240-255 and the query byte arrive.
TEST_F(SerialLinkE2E, BlockRepliesWithOtherHeadersAreAccepted)
{
    RadioFaults faults;
    faults.nonEchoHeaders = true;
    startRadio(radioMemory(), faults);
    MemoryImage image;
    SerialLink link(image, LinkOptions::Service());
    const Recorded r = transfer(link, LinkDirection::Read);
    ASSERT_EQ(r.outcome, LinkOutcome::Completed);
    EXPECT_TRUE(r.log.isEmpty());
    link.transfer().applyReceived(image);
    EXPECT_TRUE(std::equal(image.bytes().begin() + 0xF00, image.bytes().end(), radioMemory().begin() + 0xF00));
    EXPECT_EQ(image.byte(0xD06), radioMemory()[0xD06]);
    EXPECT_EQ(image.byte(0xD05), 0xFF);
}

// The service link's floors: 35 replies or end waits of 20 ms for a read, 19 for a write.
constexpr double kServiceReadFloorMs = 35 * 20;
constexpr double kServiceWriteFloorMs = 19 * 20;

// A service read from a radio whose memory differs from the image in every byte: once applied,
// exactly 0xF00-0xFFF and 0xD06 have changed.
TEST_F(SerialLinkE2E, ServiceReadChangesExactlyTheServiceRowsAndTheQueryByte)
{
    MemoryImage::Bytes memory = radioMemory();
    MemoryImage image;
    for (int i = 0; i < MemoryImage::kSize; ++i)
        image.setByte(i, static_cast<std::uint8_t>(~memory[static_cast<std::size_t>(i)]));
    const MemoryImage::Bytes before = image.bytes();
    startRadio(memory);
    SerialLink link(image, LinkOptions::Service());
    const Recorded r = transfer(link, LinkDirection::Read);
    ASSERT_EQ(r.outcome, LinkOutcome::Completed);
    EXPECT_EQ(image.bytes(), before); // nothing reaches the image before it is applied
    link.transfer().applyReceived(image);
    for (int address = 0; address < MemoryImage::kSize; ++address) {
        const auto i = static_cast<std::size_t>(address);
        const bool service = address >= 0xF00 || address == 0xD06;
        ASSERT_EQ(image.bytes()[i], service ? memory[i] : before[i]) << std::hex << address;
    }
    std::string dialogue = "TQA";
    for (int row = 240; row < 256; ++row)
        dialogue += "RA";
    EXPECT_EQ(frameKinds(), dialogue + "E");
    std::printf("service read: %lld ms, %.2f of the %.0f ms floor\n", static_cast<long long>(r.elapsedMs),
                r.elapsedMs / kServiceReadFloorMs, kServiceReadFloorMs);
}

// A service write sends W frames for 0xF00-0xFF0 and nothing else; a wrong acknowledgement of a
// block is answered by the same block again, and the radio ends with the image's service rows.
TEST_F(SerialLinkE2E, ServiceWriteSendsTheServiceRowsOnlyAndRepeatsARefusedBlock)
{
    MemoryImage image;
    for (int i = 0; i < MemoryImage::kSize; ++i)
        image.setByte(i, static_cast<std::uint8_t>(0x5A ^ i));
    MemoryImage::Bytes memory = radioMemory();
    std::copy(image.bytes().begin() + 0xD00, image.bytes().begin() + 0xD10, memory.begin() + 0xD00);
    RadioFaults faults;
    faults.wrongAckFrame = 5; // T Q A W(F00) W(F10): the block of 0xF10 is refused once
    startRadio(memory, faults);
    SerialLink link(image, LinkOptions::Service());
    const Recorded r = transfer(link, LinkDirection::Write);
    ASSERT_EQ(r.outcome, LinkOutcome::Completed);
    EXPECT_TRUE(r.questions.empty());

    const RadioSimulator &after = radio();
    std::vector<int> written;
    for (const auto &frame : after.frames()) {
        if (frame.kind == 'W')
            written.push_back(frame.address);
    }
    std::vector<int> expected = {0xF00, 0xF10};
    for (int address = 0xF10; address <= 0xFF0; address += 0x10)
        expected.push_back(address);
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(std::equal(memory.begin(), memory.begin() + 0xF00, after.memory().begin()));
    EXPECT_TRUE(std::equal(image.bytes().begin() + 0xF00, image.bytes().end(), after.memory().begin() + 0xF00));
    EXPECT_EQ(after.frames().back().kind, 'E');
    std::printf("service write (one block twice): %lld ms, %.2f of the %.0f ms floor\n",
                static_cast<long long>(r.elapsedMs), r.elapsedMs / (kServiceWriteFloorMs + 20),
                kServiceWriteFloorMs + 20);
}

// A refused acknowledgement in a service read: the same acknowledgement goes out again and the
// read completes without a prompt.
TEST_F(SerialLinkE2E, ServiceReadRepeatsARefusedAcknowledgement)
{
    RadioFaults faults;
    faults.wrongAckFrame = 5; // T Q A R(F00) A: the acknowledgement after row 240
    startRadio(radioMemory(), faults);
    MemoryImage image;
    SerialLink link(image, LinkOptions::Service());
    const Recorded r = transfer(link, LinkDirection::Read);
    ASSERT_EQ(r.outcome, LinkOutcome::Completed);
    EXPECT_TRUE(r.questions.empty());
    std::string dialogue = "TQARAA";
    for (int row = 241; row < 256; ++row)
        dialogue += "RA";
    EXPECT_EQ(frameKinds(), dialogue + "E");
}

TEST(SerialLinkPort, APortThatCannotBeOpenedStartsNothingAndSaysWhy)
{
    MemoryImage image;
    SerialLink link(image);
    bool finished = false;
    QObject::connect(&link, &SerialLink::finished, [&] { finished = true; });
    EXPECT_FALSE(link.start(QStringLiteral("/dev/quillon-no-such-port"), LinkDirection::Read));
    EXPECT_FALSE(link.isRunning());
    EXPECT_FALSE(finished);
    EXPECT_TRUE(link.errorText().startsWith(QStringLiteral("/dev/quillon-no-such-port: "))) << link.errorText().toStdString();
}

// The reason as a user who may not read and write `node` sees it: the test's own user when it is
// not root, else a child process that gives up root first. Empty when that cannot be arranged.
std::optional<QString> reasonWithoutAccess(const QString &node)
{
    if (::geteuid() != 0)
        return PortOpenErrorText(node, QSerialPort::PermissionError, QStringLiteral("Permission denied"));
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const QByteArray text =
            PortOpenErrorText(node, QSerialPort::PermissionError, QStringLiteral("Permission denied")).toUtf8();
        const bool written = ::write(pipeEnds[1], text.constData(), static_cast<std::size_t>(text.size())) == text.size();
        ::_exit(written ? 0 : 3);
    }
    ::close(pipeEnds[1]);
    QByteArray text;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<qsizetype>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return QString::fromUtf8(text);
}

// A node the user may not open names its group and the fix only when the group may use the node
// and is not root; otherwise the reason says who may. A port that is only in use (locked by another
// program, also a permission error) or missing gets no advice about groups.
TEST(SerialLinkPort, OnlyAGroupThatMayUseTheNodeIsSuggested)
{
    QTemporaryFile node;
    ASSERT_TRUE(node.open());
    ASSERT_FALSE(DeviceAccessHint(node.fileName()).isEmpty());
    const QString prefix = node.fileName() + QStringLiteral(": ");

    ASSERT_TRUE(node.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(PortOpenErrorText(node.fileName(), QSerialPort::PermissionError,
                                QStringLiteral("Permission error while locking the device")),
              prefix + QStringLiteral("Permission error while locking the device"));
    EXPECT_EQ(PortOpenErrorText(node.fileName(), QSerialPort::DeviceNotFoundError, QStringLiteral("No such file")),
              prefix + QStringLiteral("No such file"));

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(node.fileName()).constData(), &info), 0);
    const struct group *own = ::getgrgid(info.st_gid);
    ASSERT_TRUE(own);
    // A group other than root to hand the node to: "dialout" where it exists, as on a desktop.
    const struct group *dialout = ::getgrnam("dialout");
    const bool mayChangeGroup = ::geteuid() == 0 && dialout;

    struct Case {
        const char *name;
        mode_t mode;
        bool toDialout;
        const char *expected; // after "Permission denied\n"
    } cases[] = {
        {"owner only", 0600, false, "The device is not accessible to "},
        {"nobody", 0000, false, "The device is not accessible to "},
        {"group may use it, group root", 0660, false, nullptr},
        {"group may use it, group dialout", 0660, true, "The device belongs to the group \"dialout\": "},
        {"group may only read, group dialout", 0640, true, "The device is not accessible to "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.toDialout && !mayChangeGroup)
            continue; // only root can give the node to another group
        if (::geteuid() != 0 && c.mode != 0000)
            continue; // the test's own user owns the node: only mode 0000 keeps it out
        ASSERT_EQ(::chown(QFile::encodeName(node.fileName()).constData(), -1, c.toDialout ? dialout->gr_gid : info.st_gid),
                  0);
        ASSERT_EQ(::chmod(QFile::encodeName(node.fileName()).constData(), c.mode), 0);
        const std::optional<QString> denied = reasonWithoutAccess(node.fileName());
        ASSERT_TRUE(denied) << "no user without access to the node";
        const QString expected = c.expected ? QString::fromUtf8(c.expected)
                                 : info.st_gid == 0 ? QStringLiteral("The device is not accessible to ")
                                                    : QStringLiteral("The device belongs to the group \"%1\": ")
                                                          .arg(QString::fromLocal8Bit(own->gr_name));
        EXPECT_TRUE(denied->startsWith(prefix + QStringLiteral("Permission denied\n") + expected))
            << denied->toStdString();
        EXPECT_EQ(denied->contains(QStringLiteral("usermod -aG root")), false) << denied->toStdString();
        EXPECT_EQ(denied->contains(QStringLiteral("usermod")), expected.startsWith(QStringLiteral("The device belongs")));
    }
}

TEST(SerialLinkPort, BareNamesStandForNodesUnderDev)
{
    const std::pair<const char *, const char *> cases[] = {
        {"ttyUSB0", "/dev/ttyUSB0"}, {"/tmp/quillon-radio", "/tmp/quillon-radio"}, {"./radio", "./radio"},
        {"../radio", "../radio"}};
    for (const auto &[name, node] : cases)
        EXPECT_EQ(DeviceNodePath(QString::fromLatin1(name)), QString::fromLatin1(node)) << name;
}

// The port is held by another program: the start fails with the system's reason, and no advice
// to join a group the user need not join.
TEST_F(SerialLinkE2E, APortInUseSaysSoWithoutGroupAdvice)
{
    startRadio(radioMemory());
    QSerialPort other(device());
    ASSERT_TRUE(other.open(QIODevice::ReadWrite)) << other.errorString().toStdString();
    MemoryImage image;
    SerialLink link(image);
    EXPECT_FALSE(link.start(device(), LinkDirection::Read));
    EXPECT_FALSE(link.isRunning());
    EXPECT_TRUE(link.errorText().startsWith(device() + QStringLiteral(": "))) << link.errorText().toStdString();
    EXPECT_FALSE(link.errorText().contains(QStringLiteral("group"))) << link.errorText().toStdString();
}

} // namespace
} // namespace quillon

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quillon::recordWarning);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
