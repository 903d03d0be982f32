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
#include <QTemporaryDir>
#include <QTest>

#include "model/defaultimage.h"
#include "tools/ptyradio.h"
#include "tools/transferbench.h"
#include "ui/common/tests/scriptedprompter.h"
#include "ui/main/frmmain.h"
#include "ui/main/radiotransfer.h"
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

// One command from the menu to its end; the seconds of the dialogue, or -1 when it did not
// complete.
double timeCommand(frmMain &window, RadioTransfer &transfer, const char *action)
{
    const SerialLink &link = transfer.link();
    QElapsedTimer clock;
    qint64 lastReport = 0;
    QEventLoop loop;
    const auto report = [&] { lastReport = clock.nsecsElapsed(); };
    QList<QMetaObject::Connection> connections = {
        QObject::connect(&link, &SerialLink::logCleared, &loop, [&] { clock.start(); }),
        QObject::connect(&link, &SerialLink::logAppended, &loop, report),
        QObject::connect(&link, &SerialLink::comStatusChanged, &loop, report),
        QObject::connect(&transfer, &RadioTransfer::finished, &loop, &QEventLoop::quit),
    };
    window.findChild<QAction *>(QLatin1String(action))->trigger();
    loop.exec();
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
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // The write alone, without the read-back that follows it when verify after write is on.
    window.findChild<QAction *>(QStringLiteral("mnuSet_Verify"))->setChecked(false);
    QTest::qWait(300); // the start-up probe of the ports is over
    auto *transfer = window.findChild<RadioTransfer *>();

    // The reads come first: the writes send back what the radio holds, so that no band question
    // stops them.
    const struct {
        bench::TransferKind kind;
        const char *action;
    } commands[] = {{{"read", "Read from Radio in the main window", bench::kReadFloorSeconds}, "mnuTransfer_Read"},
                    {{"write", "Write to Radio in the main window", bench::kWriteFloorSeconds}, "mnuTransfer_Write"}};
    for (const auto &command : commands) {
        if (!bench::MeasureTransfer(command.kind, rounds,
                                    [&] { return timeCommand(window, *transfer, command.action); }))
            return 1;
    }
    return 0;
}
