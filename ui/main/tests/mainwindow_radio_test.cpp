// The main window around a transfer with the virtual radio on COM1: the start-up probe lets go of
// the port at once, a read offers to save unsaved edits, the table has the focus afterwards, and a
// write that ends early says that the radio is partly written.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMenuBar>
#include <QDir>
#include <QEventLoop>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

#include "files/backupstore.h"
#include "files/datafile.h"
#include "model/channelrecord.h"
#include "model/defaultimage.h"
#include "text/stringtable.h"
#include "tools/tests/radiofixture.h"
#include "ui/channels/channelgrid.h"
#include "ui/common/tests/scriptedprompter.h"
#include "ui/main/filecommands.h"
#include "ui/main/fleetwindow.h"
#include "ui/main/frmmain.h"
#include "ui/main/mainstatusbar.h"
#include "ui/main/radiotransfer.h"
#include "ui/main/serialports.h"
#include "ui/main/transfercommands.h"
#include "ui/main/tests/windowfixture.h"

using namespace quillon;

namespace {

const QString kPartlyWritten =
    QStringLiteral("The radio now holds a partly written memory. Repeat Write to Radio before using it.");

// The radio's memory: channel 1 at 440.000 MHz.
MemoryImage::Bytes radioStartMemory()
{
    MemoryImage image;
    BandTable bands;
    LoadDefaultImage(image, bands);
    const std::uint8_t record[16] = {0x44, 0x00, 0x00, 0x00, 0x44, 0x00, 0x00, 0x00,
                                     0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x00, 0x46, 0x00};
    image.write(Channels::recordAddress(1), record, 16);
    return image.bytes();
}

// Runs the event loop until `done` holds or `timeoutMs` have passed. QTest::qWaitFor sleeps 10 ms
// between its rounds of events, which would stretch every exchange of a transfer to 10 ms or more.
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    check.start(1);
    if (!done())
        loop.exec();
    return done();
}

// A main window whose COM1 is the virtual radio; the window is shown and active, so the start-up
// probe still holds COM1 for a moment.
struct RadioWindow {
    explicit RadioWindow(const RadioFaults &faults = {})
    {
        std::string error;
        if (!radio.start(radioStartMemory(), faults, &error))
            qFatal("virtual radio: %s", error.c_str());
        StartupOptions options = WindowFixture::options(dir.filePath(QStringLiteral("quillon.ini")));
        options.portDevices.insert(1, radio.port());
        backupFolder = options.backupFolder;
        options.transfers = test::QuickTransfers();
        window = std::make_unique<frmMain>(options);
        portsProbed = std::make_unique<QSignalSpy>(window->findChild<SerialPorts *>(QStringLiteral("SerialPorts")),
                                                   &SerialPorts::portsProbed);
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("window not active");
    }
    /// The start-up probe has let go of the ports.
    bool waitForProbe() { return waitUntil([this] { return portsProbed->count() > 0; }, 5000); }
    /// The command is over (the port check, the transfer and its message boxes) and the window is
    /// enabled again.
    bool waitForEnd(int timeoutMs = 20000)
    {
        auto *transfer = window->findChild<RadioTransfer *>();
        return waitUntil([this, transfer] { return !transfer->isBusy() && window->menuBar()->isEnabled(); }, timeoutMs);
    }

    QTemporaryDir dir;
    test::RadioFixture radio;
    std::unique_ptr<frmMain> window;
    std::unique_ptr<QSignalSpy> portsProbed;
    /// Where the window keeps its backups.
    QString backupFolder;
};

// Keys as a user types them: each to the widget that has the focus at that moment.
void typeKeys(const QString &keys)
{
    for (QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

QString cell(frmMain &window, int channel, int column)
{
    return window.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))
        ->model()
        ->index(channel - 1, column)
        .data()
        .toString();
}

} // namespace

class MainWindowRadioTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetLanguageIndex(kEnglish); }
    void readRightAfterStartUpFindsThePortFree();
    void readOfAModifiedDocumentAsksAsOpenDoes_data();
    void readOfAModifiedDocumentAsksAsOpenDoes();
    void cancelledWriteSaysTheRadioIsPartlyWritten();
    void readKeepsABackup();
    void saveAfterReadKeepsTheReplacedFile();
    void backupsKeptWhileTheRecordIsLockedSaySo();
    void verifyAfterWriteFindsARowStoredWrongly();
    void aFailedVerifyNamesTheChannelAndWriteAgainWritesAgain();
    void aWriteTheRadioDoesNotReadBackSaysWrittenNotVerified();
    void writeToSeveralRadiosKeepsItsLogBesideTheBackups();
    void aTransferTakesTheWindowsInputUntilItEnds();
};

// The probe keeps COM1 open for 200 ms after start-up; a read chosen at once still opens it, and
// afterwards typing goes into the table.
void MainWindowRadioTest::readRightAfterStartUpFindsThePortFree()
{
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Ok};
    RadioWindow w;
    QVERIFY(w.window->findChild<QAction *>(QStringLiteral("mnuSet_COM1"))->isEnabled());
    w.window->findChild<QAction *>(QStringLiteral("mnuTransfer_Read"))->trigger();
    QVERIFY(w.waitForEnd());
    QCOMPARE(prompter.questions.size(), std::size_t(1));
    QCOMPARE(cell(*w.window, 1, 1), QStringLiteral("440.00000"));

    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget *>(w.window->findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))));
    w.window->findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->setCurrentCell(2, 1);
    typeKeys(QStringLiteral("146.525"));
    QCOMPARE(cell(*w.window, 2, 1), QStringLiteral("146.52500"));
}

void MainWindowRadioTest::readOfAModifiedDocumentAsksAsOpenDoes_data()
{
    QTest::addColumn<QList<int>>("answers"); // to the save question, then the read question
    QTest::addColumn<bool>("saveDialogGivesAName");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Cancel stops") << QList<int>{int(Answer::Cancel)} << false << false << false;
    QTest::newRow("No reads") << QList<int>{int(Answer::No), int(Answer::Ok)} << false << true << false;
    QTest::newRow("Yes saves, then reads") << QList<int>{int(Answer::Yes), int(Answer::Ok)} << true << true << true;
    QTest::newRow("Yes, save dialog cancelled") << QList<int>{int(Answer::Yes)} << false << false << false;
}

void MainWindowRadioTest::readOfAModifiedDocumentAsksAsOpenDoes()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, saveDialogGivesAName);
    QFETCH(bool, reads);
    QFETCH(bool, saved);

    ScriptedPrompter prompter;
    RadioWindow w;
    QVERIFY(w.waitForProbe());
    w.window->findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->setCurrentCell(1, 1);
    typeKeys(QStringLiteral("146.525"));
    QVERIFY(w.window->document().image().isModified());
    const MemoryImage::Bytes edited = w.window->document().image().bytes();

    for (int answer : answers)
        prompter.answers.push_back(Answer(answer));
    const QString path = w.dir.filePath(QStringLiteral("edits.dat"));
    if (saveDialogGivesAName)
        prompter.fileNames.push_back(path);
    w.window->findChild<QAction *>(QStringLiteral("mnuTransfer_Read"))->trigger();
    // A read that starts is stopped once its handshake has gone out: that it started is what
    // counts here. One that does not start has been refused by the time the command returns.
    auto *cancel = w.window->findChild<QPushButton *>(QStringLiteral("TransferCancel"));
    QVERIFY(cancel);
    if (reads)
        QVERIFY(waitUntil([&w] { return w.window->statusLog().startsWith(QStringLiteral("Opening Port...")); }, 5000));
    QCOMPARE(cancel->isVisible(), reads);
    if (cancel->isVisible())
        cancel->click();
    QVERIFY(w.waitForEnd());

    QVERIFY(!prompter.questions.empty());
    QCOMPARE(prompter.questions[0].text, QStringLiteral("File has been modified, save it now?"));
    QCOMPARE(prompter.questions[0].buttons, Buttons::YesNoCancel);
    QCOMPARE(prompter.questions[0].icon, Icon::Warning);
    QCOMPARE(prompter.questions.size(), std::size_t(answers.size()));
    QCOMPARE(QFile::exists(path), saved);
    QCOMPARE(w.window->statusLog().startsWith(QStringLiteral("Opening Port...")), reads);
    QVERIFY(w.window->document().image().bytes() == edited);
}

// Cancel at the failure prompt after rows have gone out: a status-log line and a warning.
void MainWindowRadioTest::cancelledWriteSaysTheRadioIsPartlyWritten()
{
    ScriptedPrompter prompter;
    RadioFaults faults;
    faults.silenceFrom = 30; // the radio stops answering among the rows
    RadioWindow w(faults);
    QVERIFY(w.waitForProbe());
    prompter.answers = {Answer::Ok, Answer::Cancel, Answer::Ok};
    w.window->findChild<QAction *>(QStringLiteral("mnuTransfer_Write"))->trigger();
    QVERIFY(w.waitForEnd());
    QCOMPARE(prompter.questions.size(), std::size_t(3));
    QCOMPARE(prompter.questions[1].text, QStringLiteral("Check Connection. Retry or Cancel?"));
    QCOMPARE(prompter.questions[2].text, kPartlyWritten);
    QCOMPARE(prompter.questions[2].icon, Icon::Warning);
    QVERIFY(w.window->statusLog().endsWith(kPartlyWritten + QStringLiteral("\r\n")));
}

namespace {

MemoryImage::Bytes dataFileImage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    return DecodeDataFile(Bytes(content.begin(), content.end())).value_or(MemoryImage::Bytes{});
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
}

QByteArray defaultDataFile()
{
    MemoryImage image;
    LoadDefaultImage(image, BandTable());
    const auto content = EncodeDataFile(image.bytes());
    return QByteArray(reinterpret_cast<const char *>(content->data()), static_cast<qsizetype>(content->size()));
}

/// Writes the default document to club.dat in the window's folder and opens it: its path, or an
/// empty text when it could not be opened.
QString openClubFile(RadioWindow &w)
{
    const QString club = w.dir.filePath(QStringLiteral("club.dat"));
    putFile(club, defaultDataFile());
    return w.window->openFile(club) ? club : QString();
}

} // namespace

// A completed read is kept as a backup of what the radio holds, and the status log says where.
void MainWindowRadioTest::readKeepsABackup()
{
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Ok};
    RadioWindow w;
    QVERIFY(w.waitForProbe());
    const QDir backups(w.backupFolder);
    w.window->findChild<QAction *>(QStringLiteral("mnuTransfer_Read"))->trigger();
    QVERIFY(w.waitForEnd());
    const QStringList files = backups.entryList({QStringLiteral("*_read.dat")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY(dataFileImage(backups.filePath(files[0])) == radioStartMemory());
    QVERIFY(w.window->statusLog().endsWith(QStringLiteral("Backup kept: ") + backups.filePath(files[0])
                                           + QStringLiteral("\r\n")));
}

// Save after Read from Radio replaces the file that was open: what the file held is kept as a
// backup in the record, and the status log says where. Save As over another file while no copy
// can be kept saves all the same, and the log says why.
void MainWindowRadioTest::saveAfterReadKeepsTheReplacedFile()
{
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Ok};
    RadioWindow w;
    const QString club = openClubFile(w);
    QVERIFY(!club.isEmpty());
    QVERIFY(w.waitForProbe());
    w.window->findChild<QAction *>(QStringLiteral("mnuTransfer_Read"))->trigger();
    QVERIFY(w.waitForEnd());
    QVERIFY(w.window->findChild<FileCommands *>(QStringLiteral("FileCommands"))->save());
    QVERIFY(dataFileImage(club) == radioStartMemory());

    QDir backups(w.backupFolder);
    const QStringList copies = backups.entryList({QStringLiteral("*_replaced.dat")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(fileContent(backups.filePath(copies[0])), defaultDataFile());
    QVERIFY(fileContent(backups.filePath(BackupStore::RecordName())).contains(copies[0].toUtf8() + ' '));
    QVERIFY2(w.window->statusLog().endsWith(QStringLiteral("Replaced file kept as ") + backups.filePath(copies[0])
                                            + QStringLiteral("\r\n")),
             qPrintable(w.window->statusLog()));

    const QString other = w.dir.filePath(QStringLiteral("other.dat"));
    putFile(other, defaultDataFile());
    QVERIFY(backups.removeRecursively());
    putFile(backups.path(), "a file where the backups folder would be");
    prompter.fileNames = {other};
    QVERIFY(w.window->findChild<FileCommands *>(QStringLiteral("FileCommands"))->saveAs());
    QVERIFY(dataFileImage(other) == radioStartMemory());
    QVERIFY2(w.window->statusLog().contains(QStringLiteral("\nReplaced file not kept: ")),
             qPrintable(w.window->statusLog()));
}

// Another program holds the backup record's lock (here this one, running, so the lock cannot be
// proven stale): the read's backup and the copy of the file Save replaces are kept all the same,
// and the status log says, as quillon-cli does, that they are not listed in the record yet.
void MainWindowRadioTest::backupsKeptWhileTheRecordIsLockedSaySo()
{
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Ok};
    RadioWindow w;
    const QString club = openClubFile(w);
    QVERIFY(!club.isEmpty());
    // The start-up's pruning of old backups, which takes the record's lock, is over once the
    // ports are probed.
    QVERIFY(w.waitForProbe());
    const QDir backups(w.backupFolder);
    QVERIFY(QDir().mkpath(w.backupFolder));
    QLockFile held(backups.filePath(QStringLiteral("backup-record.lock")));
    QVERIFY(held.tryLock(0));

    const QString notListed = QStringLiteral(". It is not listed in the backup record yet (its lock is held by another "
                                             "program and could not be proven stale); the next run that can open the "
                                             "record lists it.\r\n");
    w.window->findChild<QAction *>(QStringLiteral("mnuTransfer_Read"))->trigger();
    QVERIFY(w.waitForEnd());
    const QStringList reads = backups.entryList({QStringLiteral("*_read.dat")}, QDir::Files);
    QCOMPARE(reads.size(), 1);
    QVERIFY2(w.window->statusLog().endsWith(QStringLiteral("Backup kept: ") + backups.filePath(reads[0]) + notListed),
             qPrintable(w.window->statusLog()));

    QVERIFY(w.window->findChild<FileCommands *>(QStringLiteral("FileCommands"))->save());
    const QStringList copies = backups.entryList({QStringLiteral("*_replaced.dat")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(fileContent(backups.filePath(copies[0])), defaultDataFile());
    QVERIFY2(w.window->statusLog().endsWith(QStringLiteral("Replaced file kept as ") + backups.filePath(copies[0])
                                            + notListed),
             qPrintable(w.window->statusLog()));
}

// Verify after write is on by default. The virtual radio stores row 5 wrongly: the write
// completes and is kept as a backup of what it sent; the read-back finds row 5, which the status
// log lists with both contents and a warning box names. One progress bar covers both phases.
void MainWindowRadioTest::verifyAfterWriteFindsARowStoredWrongly()
{
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Ok, Answer::Ok};
    RadioFaults faults;
    faults.corruptRow = 5;
    RadioWindow w(faults);
    QVERIFY(w.waitForProbe());
    QVERIFY(w.window->findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->verifyAfterWrite());
    auto *bar = w.window->findChild<QProgressBar *>(QStringLiteral("TransferProgress"));
    QVERIFY(bar);
    int highest = 0, maximum = 0;
    connect(bar, &QProgressBar::valueChanged, bar, [&](int value) {
        highest = std::max(highest, value);
        maximum = std::max(maximum, bar->maximum());
    });
    const MemoryImage::Bytes sent = w.window->document().image().bytes();
    w.window->findChild<QAction *>(QStringLiteral("mnuTransfer_Write"))->trigger();
    QVERIFY(w.waitForEnd(60000));

    const QString log = w.window->statusLog();
    QVERIFY(log.contains(QStringLiteral("Writing completed!")));
    QVERIFY(log.contains(QStringLiteral("Verifying: reading rows 0-239 back...\r\n")));
    QVERIFY2(log.contains(QStringLiteral("Verification failed: 1 row differs.\r\nRow 5 (0x050): written FF FF")),
             qPrintable(log));
    QCOMPARE(prompter.questions.size(), std::size_t(2));
    QCOMPARE(prompter.questions[1].icon, Icon::Warning);
    QCOMPARE(prompter.questions[1].text,
             QStringLiteral("Verification failed: 1 row differs.\nThe radio read back something other than what was "
                            "written in:\n    Channel 5\n\nWrite Again writes the same data to the radio and "
                            "verifies it again."));
    // The write fills the first half of the bar, the read-back the second.
    QVERIFY(maximum > 0);
    QVERIFY2(highest > maximum / 2, qPrintable(QStringLiteral("%1 of %2").arg(highest).arg(maximum)));

    const QDir backups(w.backupFolder);
    const QStringList files = backups.entryList({QStringLiteral("*_write.dat")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY(dataFileImage(backups.filePath(files[0])) == sent);
}

// The box of a failed verification names the channel (number and name) that came back different,
// the status log and status bar say so, and Write Again writes the same data, verified again,
// without asking first; Close ends it.
void MainWindowRadioTest::aFailedVerifyNamesTheChannelAndWriteAgainWritesAgain()
{
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Ok};
    prompter.choices = {0}; // Write Again, then Close (the default)
    RadioFaults faults;
    faults.corruptRow = 5; // channel 5's record
    RadioWindow w(faults);
    QVERIFY(w.waitForProbe());
    WriteChannelName(w.window->document().edit(test::kTestSetUp).image(), 5, "REPEAT1");
    w.window->findChild<QAction *>(QStringLiteral("mnuTransfer_Write"))->trigger();
    QVERIFY(waitUntil([&prompter] { return prompter.questions.size() == 3; }, 60000));
    QVERIFY(w.waitForEnd(60000));

    QCOMPARE(prompter.questions.size(), std::size_t(3)); // "Write data to radio." once
    for (std::size_t i : {std::size_t(1), std::size_t(2)}) {
        const auto &box = prompter.questions[i];
        QCOMPARE(box.title, QStringLiteral("Verification Failed"));
        QCOMPARE(box.icon, Icon::Warning);
        QCOMPARE(box.choices, (QStringList{QStringLiteral("Write &Again"), QStringLiteral("Close")}));
        QVERIFY2(box.text.contains(QStringLiteral(":\n    Channel 5 (REPEAT1)\n\n")), qPrintable(box.text));
    }
    QVERIFY(w.window->statusLog().contains(QStringLiteral("Differs: Channel 5 (REPEAT1)\r\n")));
    QCOMPARE(w.window->findChild<MainStatusBar *>(QStringLiteral("staDateTime"))->comStatus(),
             QStringLiteral("Written, verification failed."));
    // Two writes of every row, each followed by its read-back.
    const auto &frames = w.radio.stop().frames();
    QCOMPARE(std::count_if(frames.begin(), frames.end(), [](const auto &f) { return f.kind == 'W' && f.address == 0x050; }),
             2);
}

// The radio takes the write and then no longer answers: the memory was written, but nobody knows
// what it holds, and the status bar does not say "Complete.".
void MainWindowRadioTest::aWriteTheRadioDoesNotReadBackSaysWrittenNotVerified()
{
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Ok};
    RadioFaults faults;
    faults.silenceFrom = 3 + 240 + 1 + 1; // every frame after the write's end frame
    RadioWindow w(faults);
    QVERIFY(w.waitForProbe());
    w.window->findChild<QAction *>(QStringLiteral("mnuTransfer_Write"))->trigger();
    QVERIFY(w.waitForEnd(60000));
    QVERIFY(w.window->statusLog().contains(QStringLiteral("Verification not possible: the radio did not answer.")));
    QCOMPARE(w.window->findChild<MainStatusBar *>(QStringLiteral("staDateTime"))->comStatus(),
             QStringLiteral("Written, not verified."));
}

// Transfer > Write to Several Radios, one radio, verify after write off: the fleet window writes it
// and keeps the log in the backups folder; Esc closes the window.
void MainWindowRadioTest::writeToSeveralRadiosKeepsItsLogBesideTheBackups()
{
    ScriptedPrompter prompter;
    RadioWindow w;
    QVERIFY(w.waitForProbe());
    w.window->findChild<QAction *>(QStringLiteral("mnuSet_Verify"))->trigger();
    QVERIFY(!w.window->findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->verifyAfterWrite());
    w.window->findChild<QAction *>(QStringLiteral("mnuTransfer_Fleet"))->trigger();
    auto *fleet = w.window->findChild<FleetWindow *>(QStringLiteral("frmFleet"));
    QVERIFY(fleet);
    QVERIFY(QTest::qWaitForWindowExposed(fleet));
    QVERIFY(fleet->isModal());
    QTest::keyClick(fleet, Qt::Key_Return);
    QVERIFY(waitUntil([fleet] { return !fleet->run().entries().empty(); }, 30000));
    QCOMPARE(fleet->run().entries()[0].result, FleetResult::Written);
    QCOMPARE(QFileInfo(fleet->logPath()).absolutePath(), QDir(w.backupFolder).absolutePath());
    QVERIFY(QFile::exists(fleet->logPath()));
    QTest::keyClick(fleet, Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([&w] { return !w.window->findChild<FleetWindow *>(QStringLiteral("frmFleet")); }, 5000));
    QVERIFY(w.window->menuBar()->isEnabled());
}

// While a write runs the window takes no command: menus, toolbar, table, channel buttons, the
// single-channel panel and the window's own Undo key are off; afterwards each is back as the
// shown panel leaves it (the table and the buttons stay covered).
void MainWindowRadioTest::aTransferTakesTheWindowsInputUntilItEnds()
{
    ScriptedPrompter prompter;
    RadioWindow w;
    frmMain &window = *w.window;
    auto *grid = window.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"));
    grid->setCurrentCell(1, 1);
    typeKeys(QStringLiteral("146.525"));
    window.findChild<QAction *>(QStringLiteral("mnuSet_GUI"))->trigger();
    QWidget *panel = window.findChild<QWidget *>(QStringLiteral("PicGUI"));
    QWidget *buttons = window.findChild<QWidget *>(QStringLiteral("PicButtons"));
    QWidget *toolBar = window.findChild<QWidget *>(QStringLiteral("tlbActions"));
    QAction *undo = window.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"));
    QVERIFY(panel->isVisible() && undo->isEnabled());

    prompter.answers = {Answer::Ok};
    window.findChild<QAction *>(QStringLiteral("mnuTransfer_Write"))->trigger();
    QVERIFY(waitUntil([&window] { return !window.menuBar()->isEnabled(); }, 5000));
    QVERIFY(!toolBar->isEnabled());
    QVERIFY(!grid->isEnabled());
    QVERIFY(!buttons->isEnabled());
    QVERIFY(!panel->isEnabled());
    QVERIFY(!undo->isEnabled());

    QVERIFY(w.waitForEnd());
    QVERIFY(toolBar->isEnabled());
    QVERIFY(panel->isEnabled());
    QVERIFY(undo->isEnabled());
    QVERIFY(!grid->isEnabled());
    QVERIFY(!buttons->isEnabled());
    window.findChild<QAction *>(QStringLiteral("mnuSet_GUI"))->trigger();
    QVERIFY(grid->isEnabled() && buttons->isEnabled());
}

std::unique_ptr<QObject> makeMainWindowRadioTest()
{
    return std::make_unique<MainWindowRadioTest>();
}

#include "mainwindow_radio_test.moc"
