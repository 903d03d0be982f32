// quillon: the desktop application.
//   quillon [--settings FILE] [--port COMn=DEVICE]... [FILE.dat]

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

#include "files/filestore.h"
#include "ui/common/firstshown.h"
#include "ui/main/frmmain.h"
#include "ui/main/serialports.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillon"));
    QApplication::setOrganizationName(QStringLiteral("Zerith"));
    QApplication::setApplicationVersion(QStringLiteral("3.01"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Programming software for the 128-channel FM radio."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("Keeps the settings in FILE (an INI file) instead of the "
                                                     "user's configuration folder."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Uses DEVICE for COM port n (1-4); may be given for each port."),
                                  QStringLiteral("COMn=DEVICE"));
    parser.addOption(settings);
    parser.addOption(port);
    parser.addPositionalArgument(QStringLiteral("FILE.dat"), QStringLiteral("Data file to open after start-up."),
                                 QStringLiteral("[FILE.dat]"));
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
    options.settingsFile = parser.value(settings);
    for (const QString &text : parser.values(port)) {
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

    options.showFirst = true;
    quillon::frmMain window(options);
    window.show();
    quillon::ReportWhenShown(&window);
    if (!files.isEmpty()) {
        const QString file = files.first();
        QTimer::singleShot(0, &window, [&window, file] { window.openFile(file); });
    }
    return app.exec();
}
