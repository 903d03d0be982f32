// The main window's own tools: recent files, verify after write kept in the settings, the port
// picker over a fake device list, the printed pages as a PDF, Help > Manual and F1.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "files/backupstore.h"
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "files/filestore.h"
#include "text/stringtable.h"
#include "text/textids.h"
#include "ui/common/uitext.h"
#include "ui/channels/channelgrid.h"
#include "ui/common/tests/scriptedprompter.h"
#include "ui/help/helplauncher.h"
#include "ui/main/filecommands.h"
#include "ui/main/mainhelp.h"
#include "ui/main/mainstatusbar.h"
#include "ui/main/portpicker.h"
#include "ui/main/printcommands.h"
#include "ui/main/recentmenu.h"
#include "ui/main/serialports.h"
#include "ui/main/transfercommands.h"
#include "ui/main/tests/windowfixture.h"

#ifdef Q_OS_UNIX
#include "files/tests/hostilepaths.h"
#endif

using namespace quillon;

namespace {

QString chineseText(int id)
{
    return QString::fromStdString(Text(id + 1000));
}

// Runs `work` on the next modal window that opens, then accepts it.
void onModal(std::function<void(QDialog &)> work)
{
    QTimer::singleShot(0, [work = std::move(work)] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        work(*dialog);
        dialog->accept();
    });
}

QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A field of the PDF's information ("Pages", "Title", "Author"); empty when it has none.
QString pdfInfo(const QString &pdf, const QString &field)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(30000);
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    }
    return QString();
}

// The channel numbers that begin the table rows of the printed text, in order.
QList<int> printedChannels(const QString &text)
{
    static const QRegularExpression row(QStringLiteral("^\\s*(\\d{1,3})(\\s|$)"));
    QList<int> channels;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch())
            channels << match.captured(1).toInt();
    }
    return channels;
}

QList<int> channelRange(int first, int last)
{
    QList<int> channels;
    for (int channel = first; channel <= last; ++channel)
        channels << channel;
    return channels;
}

} // namespace

class MainWindowToolsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetLanguageIndex(kEnglish); }
    void recentFiles();
    void anOldBackupNamedAtStartIsOpenedNotPruned();
    void recentEntryThatIsNoFile_data();
    void recentEntryThatIsNoFile();
    void longNamesAreCutInTheMiddle();
    void verifyAfterWriteIsKept();
    void portPickerMapsAndKeepsDevices();
    void portGivenOnTheCommandLineIsNotKept();
    void pdfHoldsTheTableAndTheSettingsInEitherLanguage();
    void printsTheProgrammedChannelsUnlessAllAreChosen();
    void pdfReplacesOnlyAnOrdinaryFile();
    void exportPdfDialogHasItsOwnTitle();
    void manualAndF1();
};

// The last eight files opened or saved, newest first, kept across runs; a file that is gone is
// removed when chosen, with a message.
// The backups folder is pruned at start, but a backup named on the command line is the file the
// user is about to open: it opens, and it stays.
void MainWindowToolsTest::anOldBackupNamedAtStartIsOpenedNotPruned()
{
    QTemporaryDir dir;
    StartupOptions options = WindowFixture::options(dir.filePath(QStringLiteral("quillon.ini")));
    const auto twoYearsAgo = [] { return QDateTime::currentDateTime().addYears(-2); };
    BackupStore old(options.backupFolder, twoYearsAgo);
    MemoryImage::Bytes image{};
    image.fill(0x5A);
    QString error;
    options.fileToOpen = old.keep(image, BackupStore::Kind::Read, &error);
    const QString other = old.keep(image, BackupStore::Kind::Write, &error);
    QVERIFY2(!other.isEmpty(), qPrintable(error));

    frmMain window(options);
    QTRY_COMPARE(QString::fromStdString(window.document().path()), options.fileToOpen);
    QVERIFY(QFile::exists(options.fileToOpen));
    QVERIFY(window.document().image().bytes() == image);
    QVERIFY(!QFile::exists(other)); // the rest of the old backups went
}

void MainWindowToolsTest::recentFiles()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    QMenu *menu = f.window().findChild<QMenu *>(QStringLiteral("mnuFile_Recent"));
    QVERIFY(menu);
    QVERIFY(!menu->menuAction()->isEnabled());
    QStringList saved;
    for (int i = 1; i <= 9; ++i) {
        saved.prepend(f.path(QStringLiteral("file%1.dat").arg(i)));
        prompter.fileNames.push_back(saved.front());
        QVERIFY(f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->saveAs());
    }
    QCOMPARE(f.window().findChild<RecentMenu *>(QStringLiteral("RecentMenu"))->recentFiles(), saved.mid(0, 8));
    QCOMPARE(menu->actions().size(), 8);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(saved.front()));

    // Opening an older one puts it first again.
    prompter.answers = {Answer::Ok};
    f.window().findChild<RecentMenu *>(QStringLiteral("RecentMenu"))->openRecentFile(saved[3]);
    QCOMPARE(QString::fromStdString(f.window().document().path()), saved[3]);
    QCOMPARE(f.window().findChild<RecentMenu *>(QStringLiteral("RecentMenu"))->recentFiles().first(), saved[3]);

    f.restart();
    QCOMPARE(f.window().findChild<RecentMenu *>(QStringLiteral("RecentMenu"))->recentFiles().size(), 8);
    QCOMPARE(f.window().findChild<RecentMenu *>(QStringLiteral("RecentMenu"))->recentFiles().first(), saved[3]);

    QVERIFY(QFile::remove(saved[0]));
    prompter.questions.clear();
    f.window().findChild<QMenu *>(QStringLiteral("mnuFile_Recent"))->actions().at(1)->trigger();
    QCOMPARE(prompter.questions.size(), std::size_t(1));
    QVERIFY(prompter.questions[0].text.contains(QDir::toNativeSeparators(saved[0])));
    QCOMPARE(prompter.questions[0].icon, Icon::Warning);
    QCOMPARE(f.window().findChild<RecentMenu *>(QStringLiteral("RecentMenu"))->recentFiles().size(), 7);
    QVERIFY(!f.window().findChild<RecentMenu *>(QStringLiteral("RecentMenu"))->recentFiles().contains(saved[0]));
    QCOMPARE(QString::fromStdString(f.window().document().path()), QStringLiteral("Untitled"));
}

void MainWindowToolsTest::recentEntryThatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("folder") << "folder" << "This is a folder, not a data file; it is removed from the recent files:\n";
#ifdef Q_OS_UNIX
    QTest::newRow("pipe") << "pipe"
                          << "This is not an ordinary file (it is a device, a pipe or a socket); it is removed from "
                             "the recent files:\n";
#endif
    QTest::newRow("gone") << "gone" << "The file no longer exists and is removed from the recent files:\n";
}

// A recent file whose place a folder or a pipe took says what it is (not that it is gone), and
// is removed from the list without opening anything.
void MainWindowToolsTest::recentEntryThatIsNoFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    ScriptedPrompter prompter;
    WindowFixture f;
    const QString path = f.path(QStringLiteral("club.dat"));
    prompter.fileNames.push_back(path);
    QVERIFY(f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->saveAs());
    QVERIFY(QFile::remove(path));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
#ifdef Q_OS_UNIX
    if (kind == QLatin1String("pipe"))
        QVERIFY(testpaths::MakeFifo(path));
#endif
    prompter.questions.clear();
    prompter.dialogs.clear();
    f.window().findChild<QMenu *>(QStringLiteral("mnuFile_Recent"))->actions().at(0)->trigger();
    QCOMPARE(prompter.questions.size(), std::size_t(1));
    QCOMPARE(prompter.questions[0].text, message + QDir::toNativeSeparators(path));
    QCOMPARE(prompter.questions[0].icon, Icon::Warning);
    QVERIFY(f.window().findChild<RecentMenu *>(QStringLiteral("RecentMenu"))->recentFiles().isEmpty());
    QVERIFY(prompter.dialogs.isEmpty());
}

// A 5,000-character recent file or port device is cut in the middle in the menu, the COM item's
// tooltip and the status bar, so that neither the menu nor the window grows past the screen; an
// "&" in a path shows as itself.
void MainWindowToolsTest::longNamesAreCutInTheMiddle()
{
    const QString longPath = QStringLiteral("/home/") + QString(5000, QLatin1Char('d')) + QStringLiteral("/club.dat");
    const QString device = QStringLiteral("/dev/serial/by-id/") + QString(5000, QLatin1Char('p'));
    WindowFixture f("[SoftWare]\nZerith\\Quillon\\RecentFiles\\File1=" + longPath.toLatin1()
                    + "\nZerith\\Quillon\\RecentFiles\\File2=/tmp/R&D/club.dat\n");
    StartupOptions options = WindowFixture::options(f.settingsFile());
    options.portDevices[1] = device;
    frmMain window(options);
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();

    QMenu *menu = window.findChild<QMenu *>(QStringLiteral("mnuFile_Recent"));
    QCOMPARE(window.findChild<RecentMenu *>(QStringLiteral("RecentMenu"))->recentFiles().first(), longPath);
    const QString shown = menu->actions().at(0)->text();
    QVERIFY(shown.startsWith(QStringLiteral("&1 /home/ddd")));
    QVERIFY(shown.endsWith(QStringLiteral("/club.dat")));
    QVERIFY(shown.size() < 200);
    QVERIFY(menu->sizeHint().width() <= screen);
    QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("&2 ") + QDir::toNativeSeparators(QStringLiteral("/tmp/R&&D/club.dat")));

    QCOMPARE(window.findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->portDevice(1), device);
    QCOMPARE(window.findChild<MainStatusBar *>(QStringLiteral("staDateTime"))->portDevice(),
             QStringLiteral("COM1: ") + device);
    const auto *panel = window.findChild<MainStatusBar *>(QStringLiteral("staDateTime"))
                            ->findChild<QLabel *>(QStringLiteral("PortDevice"));
    QVERIFY(panel->text().startsWith(QStringLiteral("COM1: /dev/serial")));
    QVERIFY(panel->sizeHint().width() <= screen / 2);
    QVERIFY(window.findChild<QAction *>(QStringLiteral("mnuSet_COM1"))->toolTip().size() < 200);
}

void MainWindowToolsTest::verifyAfterWriteIsKept()
{
    WindowFixture f;
    QAction *verify = f.window().findChild<QAction *>(QStringLiteral("mnuSet_Verify"));
    QVERIFY(verify->isCheckable());
    QVERIFY(verify->isChecked());
    verify->trigger();
    f.restart();
    QVERIFY(!f.window().findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->verifyAfterWrite());
    f.window().findChild<QAction *>(QStringLiteral("mnuSet_Verify"))->trigger();
    f.restart();
    QVERIFY(f.window().findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->verifyAfterWrite());
}

// The picker lists the devices with their details; COM2 is given a device's stable link and COM3
// a typed path. The mapping is kept as Ports/COMn, read back at the next start, and shown in the
// COM items' tooltips and the status bar; the COM items keep their captions.
void MainWindowToolsTest::portPickerMapsAndKeepsDevices()
{
    const QList<PortDevice> fake = {
        {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("CP2102 USB to UART"), QStringLiteral("Silicon Labs"),
         QStringLiteral("0001"), QStringLiteral("/dev/serial/by-id/usb-Silicon_Labs_CP2102-if00-port0")},
        {QStringLiteral("/dev/ttyACM0"), QStringLiteral("Programming cable"), QString(), QString(), QString()},
    };
    WindowFixture f;
    int rows = 0;
    QString firstDescription, firstLink;
    QStringList offered;
    onModal([&](QDialog &dialog) {
        auto *picker = qobject_cast<PortPicker *>(&dialog);
        QVERIFY(picker);
        rows = picker->deviceTable()->rowCount();
        firstDescription = picker->deviceTable()->item(0, 1)->text();
        firstLink = picker->deviceTable()->item(0, 4)->text();
        for (int i = 0; i < picker->portBox(2)->count(); ++i)
            offered << picker->portBox(2)->itemText(i);
        picker->portBox(2)->setCurrentIndex(0);
        picker->portBox(3)->setEditText(QStringLiteral(" /dev/ttyS9 "));
    });
    f.window().findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->choosePortDevices([&fake] {
        return fake;
    });
    QCOMPARE(rows, 2);
    QCOMPARE(firstDescription, QStringLiteral("CP2102 USB to UART"));
    QCOMPARE(firstLink, fake[0].stableLink);
    QCOMPARE(offered, (QStringList{fake[0].stableLink, QStringLiteral("/dev/ttyACM0")}));

    QCOMPARE(f.window().findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->portDevice(2),
             fake[0].stableLink);
    QCOMPARE(f.window().findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->portDevice(3),
             QStringLiteral("/dev/ttyS9"));
    const QByteArray settings = f.settingsText();
    QVERIFY(settings.contains("COM2=" + fake[0].stableLink.toUtf8()));
    QVERIFY(settings.contains("COM3=/dev/ttyS9"));

    // The next start reads the mapping (the command line's --port wins, so the fixture's are left out).
    StartupOptions options;
    options.settingsFile = f.settingsFile();
    options.backupFolder = f.path(QStringLiteral("backups"));
    frmMain next(options);
    QCOMPARE(next.findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->portDevice(2), fake[0].stableLink);
    QCOMPARE(next.findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->portDevice(3),
             QStringLiteral("/dev/ttyS9"));
    QAction *com2 = next.findChild<QAction *>(QStringLiteral("mnuSet_COM2"));
    QCOMPARE(com2->text(), QStringLiteral("COM2"));
    QCOMPARE(com2->toolTip(), fake[0].stableLink);
    QVERIFY(!com2->isEnabled()); // probed again: the device is not there
    next.findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->setCommPortNumber(3);
    QCOMPARE(next.findChild<MainStatusBar *>(QStringLiteral("staDateTime"))->portDevice(),
             QStringLiteral("COM3: /dev/ttyS9"));
}

// A device given with --port serves the run only: confirming Choose Device with it unchanged keeps
// the device stored before (COM1) and stores none where there was none (COM3, COM4); a device
// changed in the picker (COM2) is kept.
void MainWindowToolsTest::portGivenOnTheCommandLineIsNotKept()
{
    WindowFixture f("[SoftWare]\nZerith\\Quillon\\Ports\\COM1=/dev/ttyKept\n");
    QCOMPARE(f.window().findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->portDevice(1),
             QStringLiteral("/nonexistent/ttyQuillon1"));
    onModal([](QDialog &dialog) {
        auto *picker = qobject_cast<PortPicker *>(&dialog);
        QVERIFY(picker);
        picker->portBox(2)->setEditText(QStringLiteral("/dev/ttyChosen"));
    });
    f.window().findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->choosePortDevices([] {
        return QList<PortDevice>();
    });
    QCOMPARE(f.window().findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->portDevice(1),
             QStringLiteral("/nonexistent/ttyQuillon1"));
    QCOMPARE(f.window().findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->portDevice(2),
             QStringLiteral("/dev/ttyChosen"));

    const QByteArray settings = f.settingsText();
    QVERIFY2(!settings.contains("ttyQuillon"), settings.constData());
    QVERIFY(settings.contains("COM1=/dev/ttyKept"));
    QVERIFY(settings.contains("COM2=/dev/ttyChosen"));
    StartupOptions options;
    options.settingsFile = f.settingsFile();
    options.backupFolder = f.path(QStringLiteral("backups"));
    frmMain next(options);
    QCOMPARE(next.findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->portDevice(1),
             QStringLiteral("/dev/ttyKept"));
    QCOMPARE(next.findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->portDevice(3),
             SerialPorts::defaultDevice(3));
}

// Export PDF: the channel table's visible columns and the radio-wide settings page, in the current
// language, with the file name and page numbers; the Chinese texts come out as text (the font is
// embedded), not as missing glyphs.
void MainWindowToolsTest::pdfHoldsTheTableAndTheSettingsInEitherLanguage()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils is needed");
    WindowFixture f;
    f.programChannels(1, 128);
    f.window().findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->setColumnVisible(14, false);

    const QString english = f.path(QStringLiteral("en.pdf"));
    QVERIFY(f.window().findChild<PrintCommands *>(QStringLiteral("PrintCommands"))->exportPdf(english));
    QString text = pdfText(english);
    QVERIFY2(text.contains(QStringLiteral("CH1")), qPrintable(text.left(2000)));
    QVERIFY(text.contains(QStringLiteral("TX Power")));
    QVERIFY(text.contains(QStringLiteral("147.58750"))); // channel 128
    QVERIFY(text.contains(QStringLiteral("Untitled")));
    QVERIFY(text.contains(QStringLiteral("Radio-wide settings")));
    QVERIFY(text.contains(QStringLiteral("Page 1 of ")));
    QVERIFY(!text.contains(f.header(14)));

    f.window().switchLanguage(kChinese);
    const QString chinese = f.path(QStringLiteral("chineseText.pdf"));
    QVERIFY(f.window().findChild<PrintCommands *>(QStringLiteral("PrintCommands"))->exportPdf(chinese));
    text = pdfText(chinese);
    QVERIFY2(text.contains(QStringLiteral("CH1")), qPrintable(text.left(2000)));
    QVERIFY(text.contains(chineseText(1213)));            // the TX Power heading
    QVERIFY(text.contains(QStringLiteral("高"))); // High
    QVERIFY(text.contains(QStringLiteral("整机设置")));
    QVERIFY(text.contains(QStringLiteral("第 1 页")));
}

// A document of 20 channels prints one table page of those 20 rows (no More column) and the
// settings as setting and value texts; the preview's choice of all 128 channels is kept for the
// next print, the PDF and the next run.
void MainWindowToolsTest::printsTheProgrammedChannelsUnlessAllAreChosen()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(), "poppler-utils is needed");
    auto twentyChannels = [](WindowFixture &f) {
        f.programChannels(41, 50);
        f.programChannels(1, 10);
    };
    WindowFixture f;
    twentyChannels(f);
    const QString pdf = f.path(QStringLiteral("twenty.pdf"));
    QVERIFY(f.window().findChild<PrintCommands *>(QStringLiteral("PrintCommands"))->exportPdf(pdf));
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Quillon \u2014 Untitled"));
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Author")), QString());
    QString text = pdfText(pdf);
    QCOMPARE(printedChannels(text), channelRange(1, 10) + channelRange(41, 50));
    QVERIFY(!text.contains(QStringLiteral(">>")));
    QVERIFY(!text.contains(f.header(14)));
    for (const char *line : {"Setting +Value", "Squelch Level +5", "Time Out Timer +Off", "Channel Dis +Frequency",
                             "VOX Delay Time +2 ?s", "Inhibit Receiver When Radio Working +On", "Relay Transfer +Off"})
        QVERIFY2(text.contains(QRegularExpression(QLatin1String(line))), line);

    // The preview offers all 128 channels, unchecked at first.
    bool offered = false;
    onModal([&offered](QDialog &preview) {
        auto *all = preview.findChild<QCheckBox *>(QStringLiteral("chkPrintAllChannels"));
        offered = all && all->isVisible() && !all->isChecked();
        if (all)
            all->click();
    });
    f.window().findChild<PrintCommands *>(QStringLiteral("PrintCommands"))->printDocument();
    QVERIFY(offered);
    QVERIFY(f.window().findChild<PrintCommands *>(QStringLiteral("PrintCommands"))->printsAllChannels());

    f.restart();
    QVERIFY(f.window().findChild<PrintCommands *>(QStringLiteral("PrintCommands"))->printsAllChannels());
    twentyChannels(f);
    QVERIFY(f.window().findChild<PrintCommands *>(QStringLiteral("PrintCommands"))->exportPdf(pdf));
    text = pdfText(pdf);
    QCOMPARE(printedChannels(text), channelRange(1, 128));
    QVERIFY(pdfInfo(pdf, QStringLiteral("Pages")).toInt() > 2);
}

// Export PDF writes through the file store: a pipe or a folder at the chosen path is left as it
// is, with a message, and nothing is written.
void MainWindowToolsTest::pdfReplacesOnlyAnOrdinaryFile()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    QStringList paths;
#ifdef Q_OS_UNIX
    const QString fifo = f.path(QStringLiteral("out.pdf"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    paths << fifo;
#endif
    const QString folder = f.path(QStringLiteral("folder.pdf"));
    QVERIFY(QDir().mkdir(folder));
    paths << folder;
    for (const QString &path : paths) {
        prompter.questions.clear();
        const PathKind before = KindOfPath(path);
        QVERIFY(!f.window().findChild<PrintCommands *>(QStringLiteral("PrintCommands"))->exportPdf(path));
        QCOMPARE(KindOfPath(path), before);
        QCOMPARE(prompter.questions.size(), std::size_t(1));
        QVERIFY2(prompter.questions[0].text.contains(QString::fromStdString(Text(9101))),
                 qPrintable(prompter.questions[0].text));
    }
    QCOMPARE(QDir(f.path(QString())).entryList({QStringLiteral("*.pdf*")}, QDir::Files), QStringList());
}

// File > Export PDF... asks for the PDF's name in a dialog of its own title, not the document's
// Save As; a name without a suffix gets ".pdf".
void MainWindowToolsTest::exportPdfDialogHasItsOwnTitle()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    const QString pdf = f.path(QStringLiteral("club"));
    prompter.fileNames = {pdf};
    f.window().findChild<QAction *>(QStringLiteral("mnuFile_ExportPdf"))->trigger();
    QCOMPARE(prompter.dialogTitles, QStringList{QStringLiteral("Export PDF")});
    QCOMPARE(prompter.dialogFilters.size(), std::size_t(1));
    QCOMPARE(prompter.dialogFilters.front(), QStringList{UiText(text::PdfFiles)});
    QVERIFY(QFileInfo(pdf + QStringLiteral(".pdf")).isFile());
    QVERIFY(prompter.questions.empty());
}

// Help > Manual opens the contents; F1 opens the topic of the focused control: the channel
// table's column, and another window's own topic.
void MainWindowToolsTest::manualAndF1()
{
    WindowFixture f;
    f.window().show();
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    QVERIFY(!f.window().findChild<MainHelp *>(QStringLiteral("MainHelp"))->helpLauncher().usesHelpFile());

    f.window().findChild<QAction *>(QStringLiteral("mnuHelp_Manual"))->trigger();
    HelpWindow *help = f.window().findChild<MainHelp *>(QStringLiteral("MainHelp"))->helpLauncher().window();
    QVERIFY(help);
    QVERIFY(help->browser()->source().path().endsWith(QStringLiteral("/en/index.html")));

    ChannelGrid *grid = f.window().findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"));
    const std::pair<int, const char *> columns[] = {{1, "rx-freq"}, {2, "tx-freq"}, {5, "tx-power"}};
    for (const auto &[column, anchor] : columns) {
        f.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        grid->setCurrentCell(3, column);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F1);
        QCOMPARE(help->browser()->source().fragment(), QLatin1String(anchor));
    }

    // In the Optional Features window, F1 gives that window's topic.
    QString shown;
    QTimer::singleShot(0, [&shown, help] {
        QWidget *window = QApplication::activeModalWidget();
        if (!window)
            return;
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F1);
        shown = help->browser()->source().path();
        window->close();
    });
    f.window().findChild<QAction *>(QStringLiteral("mnuProgram_Optional"))->trigger();
    QVERIFY2(shown.endsWith(QStringLiteral("/en/features.html")), qPrintable(shown));
}

std::unique_ptr<QObject> makeMainWindowToolsTest()
{
    return std::make_unique<MainWindowToolsTest>();
}

#include "mainwindow_tools_test.moc"
