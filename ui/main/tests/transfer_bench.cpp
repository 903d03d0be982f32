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

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "model/defaultimage.h"
#include "tools/ptyradio.h"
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
    QStringList arguments = app.arguments().mid(1);
    QString device;
    const qsizetype portAt = arguments.indexOf(QStringLiteral("--port"));
    if (portAt >= 0 && portAt + 1 < arguments.size()) {
        device = arguments.at(portAt + 1);
        arguments.remove(portAt, 2);
    }
    const int rounds = arguments.isEmpty() ? 3 : std::max(1, arguments.first().toInt());

    MemoryImage radioImage;
    LoadDefaultImage(radioImage, BandTable());
    VirtualRadio radio(radioImage.bytes());
    if (device.isEmpty()) {
        std::string error;
        if (!radio.start(&error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        device = QString::fromStdString(radio.devicePath());
    }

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
        const char *name;
        const char *figure;
        const char *action;
        double floor;
    } kinds[] = {{"read", "Read from Radio in the main window", "mnuTransfer_Read", 10.32},
                 {"write", "Write to Radio in the main window", "mnuTransfer_Write", 4.88}};
    for (const auto &kind : kinds) {
        std::vector<double> ratios;
        for (int i = 0; i < rounds; ++i) {
            const double seconds = timeCommand(window, *transfer, kind.action);
            if (seconds < 0) {
                std::fprintf(stderr, "%s failed\n", kind.name);
                return 1;
            }
            ratios.push_back(seconds / kind.floor);
            std::printf("%-5s %6.3f s  ratio %.4f\n", kind.name, seconds, seconds / kind.floor);
        }
        std::sort(ratios.begin(), ratios.end());
        std::printf("%-5s median ratio %.4f (best %.4f, worst %.4f)\n", kind.name, ratios[ratios.size() / 2],
                    ratios.front(), ratios.back());
        std::printf("BENCH %s, to its 20 ms waits|%.3f|s|<= 1.02|%.2f\n", kind.figure,
                    ratios[ratios.size() / 2] * kind.floor, kind.floor);
    }
    return 0;
}
