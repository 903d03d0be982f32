// Read from Radio and Write to Radio as the main window runs them, with the window shown, against
// the virtual radio on COM1 at the protocol's 20 ms pauses: each dialogue's time (from the status
// log being cleared to the link's last report) as a ratio to the floor those pauses set, as
// link_bench gives it for the bare serial link. A benchmark, not a test; it needs a screen (or
// QT_QPA_PLATFORM=offscreen).
//   transfer_bench [ROUNDS] [--port DEVICE]
// With --port, COM1 is DEVICE (another radio peer) instead of the virtual radio.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "model/defaultimage.h"
#include "tools/ptyradio.h"
#include "tools/transferbench.h"
#include "ui/common/tests/scriptedprompter.h"
#include "ui/main/frmmain.h"
#include "ui/main/radiotransfer.h"
#include "ui/main/serialports.h"
#include "ui/main/tests/windowfixture.h"

using namespace quillon;

namespace {

// Ok to every question but the save question before a read of a modified document: No.
class AgreeingPrompter : public ScriptedPrompter {
public:
    Answer ask(QWidget *, const QString &, const QString &, Icon, Buttons buttons, Answer) override
    {
        return buttons == Buttons::YesNoCancel ? Answer::No : Answer::Ok;
    }
};

// The largest gap between two ticks of a 1 ms timer on the window's thread, up to the link's last
// report of a dialogue (what the window does with a completed read afterwards is not the
// dialogue's): how long the window's event loop was held at most.
class StallWatch {
public:
    StallWatch()
    {
        m_ticks.setTimerType(Qt::PreciseTimer);
        m_ticks.setInterval(1);
        QObject::connect(&m_ticks, &QTimer::timeout, &m_ticks, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const qint64 gap = now - m_last;
            m_longest = std::max(m_longest, gap);
            m_over5ms += gap > 5000000;
            m_last = now;
        });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
        m_over5ms = 0;
        m_ticks.start();
    }
    /// The gaps of this dialogue: the longest, and how many were over 5 ms.
    void print() const { std::printf("          longest gap %.2f ms, %d gaps over 5 ms\n", m_longest / 1e6, m_over5ms); }
    /// The dialogue has reported: the gaps so far, and the one running now, count.
    void mark() { m_marked = std::max({m_marked, m_longest, m_clock.nsecsElapsed() - m_last}); }
    void stop() { m_ticks.stop(); }
    double longestMs() const { return m_marked / 1e6; }

private:
    QTimer m_ticks;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    int m_over5ms = 0;
    qint64 m_marked = 0;
};

// One command from the menu to its end; the seconds of the dialogue, or -1 when it did not
// complete.
double timeCommand(frmMain &window, RadioTransfer &transfer, const char *action, StallWatch *stalls = nullptr)
{
    const SerialLink &link = transfer.link();
    QElapsedTimer clock;
    qint64 lastReport = 0;
    QEventLoop loop;
    const auto report = [&] {
        lastReport = clock.nsecsElapsed();
        if (stalls)
            stalls->mark();
    };
    QList<QMetaObject::Connection> connections = {
        QObject::connect(&link, &SerialLink::logCleared, &loop, [&] {
            clock.start();
            if (stalls)
                stalls->start();
        }),
        QObject::connect(&link, &SerialLink::logAppended, &loop, report),
        QObject::connect(&link, &SerialLink::comStatusChanged, &loop, report),
        QObject::connect(&transfer, &RadioTransfer::finished, &loop, &QEventLoop::quit),
    };
    window.findChild<QAction *>(QLatin1String(action))->trigger();
    loop.exec();
    if (stalls) {
        stalls->stop();
        stalls->print();
    }
    for (const auto &connection : connections)
        QObject::disconnect(connection);
    return link.transfer().outcome() == LinkOutcome::Completed ? lastReport / 1e9 : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    MemoryImage radioImage;
    LoadDefaultImage(radioImage, BandTable());
    VirtualRadio radio(radioImage.bytes());
    QString device;
    int rounds = 0;
    if (!bench::StartPeer(app.arguments().mid(1), radio, &device, &rounds))
        return 1;

    AgreeingPrompter prompter;
    QTemporaryDir dir;
    StartupOptions options = WindowFixture::options(dir.filePath(QStringLiteral("quillon.ini")));
    options.portDevices.insert(1, device);
    frmMain window(options);
    QSignalSpy portsProbed(window.findChild<SerialPorts *>(QStringLiteral("SerialPorts")), &SerialPorts::portsProbed);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // The write alone, without the read-back that follows it when verify after write is on.
    window.findChild<QAction *>(QStringLiteral("mnuSet_Verify"))->setChecked(false);
    if (portsProbed.isEmpty() && !portsProbed.wait(5000)) // the start-up probe has let go of the ports
        return 1;
    auto *transfer = window.findChild<RadioTransfer *>();

    // The reads come first: the writes send back what the radio holds, so that no band question
    // stops them.
    const struct {
        bench::TransferKind kind;
        const char *action;
    } commands[] = {{{"read", "Read from Radio in the main window", bench::kReadFloorSeconds}, "mnuTransfer_Read"},
                    {{"write", "Write to Radio in the main window", bench::kWriteFloorSeconds}, "mnuTransfer_Write"}};
    StallWatch stalls;
    for (const auto &command : commands) {
        const bool read = command.kind.name == std::string("read");
        if (!bench::MeasureTransfer(command.kind, rounds, [&] {
                return timeCommand(window, *transfer, command.action, read ? &stalls : nullptr);
            }))
            return 1;
    }
    std::printf("BENCH Longest stall of the window's event loop during a read|%.2f|ms|-|-\n", stalls.longestMs());
    return 0;
}
