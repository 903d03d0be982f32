// Save As, Export Channels, Export PDF and the fleet window's Save Log never write over the
// document's own data file (by its name, a hard or a symbolic link) nor a file the window's backups
// folder keeps for itself: a message box says so and nothing is written. Save As over the
// document's own file is a plain Save.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <filesystem>

#include "files/backupstore.h"
#include "text/stringtable.h"
#include "text/textids.h"
#include "ui/common/tests/scriptedprompter.h"
#include "ui/main/filecommands.h"
#include "ui/main/fleetwindow.h"
#include "ui/main/printcommands.h"
#include "ui/main/tests/windowfixture.h"
#include "ui/main/transfercommands.h"

using namespace quillon;

namespace {

QByteArray content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QString englishText(int id, const QString &path)
{
    return QString::fromStdString(StringTable::instance().text(id, kEnglish)).arg(QDir::toNativeSeparators(path));
}

/// Runs the command that writes `path`: "channels" (Export Channels), "pdf" (Export PDF) or "log"
/// (Save Log of the fleet window over the main window). True when it wrote the file.
bool writeOutput(frmMain &window, ScriptedPrompter &prompter, const QString &command, const QString &path)
{
    if (command == QLatin1String("pdf"))
        return window.findChild<PrintCommands *>(QStringLiteral("PrintCommands"))->exportPdf(path);
    prompter.fileNames = {path};
    if (command == QLatin1String("channels"))
        return window.findChild<FileCommands *>(QStringLiteral("FileCommands"))->exportChannels();
    auto *fleet = window.findChild<FleetWindow *>(QStringLiteral("frmFleet"));
    if (!fleet) {
        window.findChild<TransferCommands *>(QStringLiteral("TransferCommands"))->writeToSeveralRadios();
        fleet = window.findChild<FleetWindow *>(QStringLiteral("frmFleet"));
    }
    return fleet && fleet->saveLog();
}

} // namespace

class SameOutputTest : public QObject {
    Q_OBJECT

private slots:
    void exportsRefuseTheDocumentsOwnFile_data();
    void exportsRefuseTheDocumentsOwnFile();
    void saveAsRefusesTheBackupRecordButNotTheDocumentsFile();
    void outputsRefuseTheWindowsBackupRecord_data();
    void outputsRefuseTheWindowsBackupRecord();
};

void SameOutputTest::exportsRefuseTheDocumentsOwnFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::newRow("Export Channels, the file itself") << "channels" << "club.dat";
    QTest::newRow("Export Channels, a hard link") << "channels" << "hard.dat";
    QTest::newRow("Export PDF, the file itself") << "pdf" << "club.dat";
    QTest::newRow("Save Log, the file itself") << "log" << "club.dat";
    QTest::newRow("Save Log, a hard link") << "log" << "hard.dat";
#ifdef Q_OS_UNIX
    // Windows makes shortcuts, not links the file system follows.
    QTest::newRow("Export Channels, a symbolic link") << "channels" << "club.csv";
    QTest::newRow("Export PDF, a symbolic link") << "pdf" << "club.pdf";
    QTest::newRow("Save Log, a symbolic link") << "log" << "club.csv";
#endif
}

void SameOutputTest::exportsRefuseTheDocumentsOwnFile()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    WindowFixture f;
    const QString club = f.path(QStringLiteral("club.dat"));
    f.programChannels(1, 3);
    ScriptedPrompter prompter;
    prompter.fileNames = {club};
    QVERIFY(f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->saveAs());
    std::error_code error;
    std::filesystem::create_hard_link(QFile::encodeName(club).toStdString(),
                                      QFile::encodeName(f.path(QStringLiteral("hard.dat"))).toStdString(), error);
    QVERIFY(!error);
#ifdef Q_OS_UNIX
    QVERIFY(QFile::link(club, f.path(QStringLiteral("club.csv"))));
    QVERIFY(QFile::link(club, f.path(QStringLiteral("club.pdf"))));
#endif
    const QByteArray saved = content(club);
    const QStringList files = QDir(f.path(QString())).entryList(QDir::Files | QDir::System);

    const QString path = f.path(name);
    QVERIFY(!writeOutput(f.window(), prompter, command, path));
    QCOMPARE(prompter.questions.size(), std::size_t{1});
    QCOMPARE(prompter.questions[0].text, englishText(text::DocumentFileNotWritten, path));
    QCOMPARE(content(club), saved);
    QCOMPARE(QDir(f.path(QString())).entryList(QDir::Files | QDir::System), files);
}

void SameOutputTest::saveAsRefusesTheBackupRecordButNotTheDocumentsFile()
{
    WindowFixture f;
    FileCommands *commands = f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"));
    const QString club = f.path(QStringLiteral("club.dat"));
    ScriptedPrompter prompter;
    prompter.fileNames = {club};
    QVERIFY(commands->saveAs());

    const QString record = QDir(f.backupFolder()).filePath(BackupStore::RecordName());
    for (const QString &name : {record, f.backupFolder() + QStringLiteral("/backup-record.lock")}) {
        prompter.questions.clear();
        prompter.fileNames = {name};
        QVERIFY(!commands->saveAs());
        QCOMPARE(prompter.questions.size(), std::size_t{1});
        QCOMPARE(prompter.questions[0].text, englishText(text::BackupFileNotWritten, name));
        QVERIFY(!QFileInfo::exists(name));
        QCOMPARE(QString::fromStdString(f.window().document().path()), club);
    }

    // Over its own file, by another name: a Save.
    prompter.questions.clear();
    prompter.fileNames = {f.path(QStringLiteral("./club.dat"))};
    QVERIFY(commands->saveAs());
    QVERIFY(prompter.questions.empty());
}

// The record of the window's own backups folder, which is not the default one here.
void SameOutputTest::outputsRefuseTheWindowsBackupRecord_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Export Channels") << "channels";
    QTest::newRow("Export PDF") << "pdf";
    QTest::newRow("Save Log") << "log";
}

void SameOutputTest::outputsRefuseTheWindowsBackupRecord()
{
    QFETCH(QString, command);
    WindowFixture f;
    f.programChannels(1, 3);
    ScriptedPrompter prompter;
    const QString record = QDir(f.backupFolder()).filePath(BackupStore::RecordName());
    QVERIFY(QDir(f.backupFolder()).absolutePath() != QDir(BackupStore::DefaultFolder()).absolutePath());
    QVERIFY(!writeOutput(f.window(), prompter, command, record));
    QCOMPARE(prompter.questions.size(), std::size_t{1});
    QCOMPARE(prompter.questions[0].text, englishText(text::BackupFileNotWritten, record));
    QVERIFY(!QFileInfo::exists(record));
}

std::unique_ptr<QObject> makeSameOutputTest()
{
    return std::make_unique<SameOutputTest>();
}

#include "sameoutput_test.moc"
