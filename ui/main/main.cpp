// quillon: the desktop application.
//   quillon [--settings FILE] [--port COMn=DEVICE]... [FILE.dat]
// --help, --version and --man are answered before the window system is touched.

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

#include "files/filestore.h"
#include "ui/common/applicationstyle.h"
#include "ui/main/commandline.h"
#include "ui/main/frmmain.h"
#include "ui/main/serialports.h"

int main(int argc, char *argv[])
{
    quillon::AppCommandLine commandLine;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto status = commandLine.answerWithoutDisplay(arguments))
        return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillon"));
    QApplication::setOrganizationName(QStringLiteral("Zerith"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLON_VERSION));
    QApplication::setStyle(new quillon::ApplicationStyle(QApplication::style()->name()));
    QCommandLineParser &parser = commandLine.parser();
    parser.process(app);

#ifdef Q_OS_UNIX
    // A name whose bytes are not valid in the system's file-name encoding would be read or written
    // under another name (Windows hands the arguments over as UTF-16 and needs no check).
    for (int i = 1; i < argc; ++i) {
        QString name;
        if (!quillon::FileNameFromNative(QByteArray(argv[i]), &name)) {
            std::fprintf(stderr, "quillon: the name \"%s\" is not valid in the system's file-name encoding (UTF-8); "
                                 "a file of that name cannot be used\n",
                         argv[i]);
            return 2;
        }
    }
#endif

    quillon::StartupOptions options;
    options.settingsFile = commandLine.settingsFile();
    for (const QString &text : commandLine.portOverrides()) {
        int comNumber = 0;
        QString device;
        if (!quillon::SerialPorts::parseOverride(text, &comNumber, &device)) {
            std::fprintf(stderr, "quillon: --port wants COMn=DEVICE with n from 1 to 4, not '%s'\n",
                         qPrintable(text));
            return 2;
        }
        options.portDevices.insert(comNumber, device);
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "quillon: give at most one data file\n");
        return 2;
    }

    if (!files.isEmpty())
        options.fileToOpen = files.first();
    options.showFirst = true;
    quillon::frmMain window(options);
    window.show();
    return app.exec();
}
