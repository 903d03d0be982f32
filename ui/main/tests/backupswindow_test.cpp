// File > Backups...: the list of backups, Open as an untitled document, Compare with the document
// (what quillon-cli diff prints, line by line and as copied text), and Show Folder without a file
// manager.

#include <QAbstractItemModel>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "files/backupstore.h"
#include "model/channelrecord.h"
#include "text/stringtable.h"
#include "ui/common/tests/scriptedprompter.h"
#include "ui/main/backupswindow.h"
#include "ui/main/filecommands.h"
#include "ui/main/tests/windowfixture.h"

using namespace quillon;

namespace {

// Exercises the Backups window through the main window, as a user does. Backups are written into
// the fixture's backup folder with a fixed clock, and the window is opened from File > Backups.
// Its list, Open, Compare and Show Folder are then checked against the document and against the
// quillon-cli diff output. A ScriptedPrompter is given answers and file names ahead of time, and
// its recorded questions show that nothing unexpected was asked. Each test builds its own
// WindowFixture, and init and cleanup set the language back to English.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A backup kept at `time` in the window's folder.
QString keepAt(const QString &folder, const QDateTime &time, const MemoryImage::Bytes &image, BackupStore::Kind kind,
               const QString &source)
{
    // The clock lambda always returns time, so the backup is stamped with that moment whatever the
    // real time is.
    BackupStore store(folder, [time] { return time; });
    QString error;
    const QString path = store.keep(image, kind, &error, source);
    // On failure the error is only logged, and the empty path goes back to the caller.
    if (path.isEmpty())
        qWarning("%s", qPrintable(error));
    return path;
}

/// File > Backups..., as the user chooses it.
BackupsWindow *openBackupsWindow(frmMain &window)
{
    // Triggering the action takes the same path as choosing the menu item. The window is then
    // found by object name among the main window's children.
    window.findChild<QAction *>(QStringLiteral("mnuFile_Backups"))->trigger();
    return window.findChild<BackupsWindow *>(QStringLiteral("frmBackups"));
}

QStringList rowTexts(const QAbstractItemModel &model, int row)
{
    QStringList texts;
    // One text per column, in column order, so a whole row can be compared as one list.
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.data(model.index(row, column)).toString();
    return texts;
}

} // namespace

class BackupsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetLanguageIndex(kEnglish); }
    void cleanup() { SetLanguageIndex(kEnglish); }
    void listsNewestFirstInTheWindowsLanguage();
    void openGivesAnUntitledDocumentWhoseSaveAsksForAName();
    void compareShowsWhatQuillonCliDiffPrints_data();
    void compareShowsWhatQuillonCliDiffPrints();
    void showFolderWithoutAFileManagerShowsThePath();
};

void BackupsWindowTest::listsNewestFirstInTheWindowsLanguage()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    // The image three holds channels 1-3; programming 4-5 next gives the document five channels.
    f.programChannels(1, 3);
    const MemoryImage::Bytes three = f.window().document().image().bytes();
    f.programChannels(4, 5);
    const QDate day(2026, 3, 14);
    keepAt(f.backupFolder(), QDateTime(day, QTime(9, 15, 0)), three, BackupStore::Kind::Read, QStringLiteral("/dev/ttyUSB0"));
    keepAt(f.backupFolder(), QDateTime(day, QTime(11, 0, 5)), f.window().document().image().bytes(), BackupStore::Kind::Write,
           QStringLiteral("COM2"));
    // A backup the record does not know: no source, channels counted from the file.
    QVERIFY(QFile::copy(keepAt(f.backupFolder(), QDateTime(day, QTime(8, 0)), three, BackupStore::Kind::Replaced, {}),
                        QDir(f.backupFolder()).filePath(QStringLiteral("2025-12-31_235959_replaced.dat"))));

    // The window is opened afresh for each language, so its title, kinds and header come from the
    // language set just before.
    for (const int language : {kEnglish, kChinese}) {
        SetLanguageIndex(language);
        BackupsWindow *window = openBackupsWindow(f.window());
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QString::fromStdString(Text(10305)));
        auto *list = window->findChild<QTableView *>(QStringLiteral("BackupList"));
        QAbstractItemModel &model = *list->model();
        // The three kept backups plus the copy, which the record does not list.
        QCOMPARE(model.rowCount(), 4);
        const QString read = QString::fromStdString(Text(10310));
        const QString write = QString::fromStdString(Text(10311));
        const QString replaced = QString::fromStdString(Text(10312));
        // Newest first: 11:00:05, then 09:15:00, then 08:00:00, then the copy shown with the time
        // of its file name, 2025-12-31 23:59:59.
        QCOMPARE(rowTexts(model, 0), (QStringList{"2026-03-14 11:00:05", write, "COM2", "5"}));
        QCOMPARE(rowTexts(model, 1), (QStringList{"2026-03-14 09:15:00", read, "/dev/ttyUSB0", "3"}));
        QCOMPARE(rowTexts(model, 2), (QStringList{"2026-03-14 08:00:00", replaced, "", "3"}));
        QCOMPARE(rowTexts(model, 3), (QStringList{"2025-12-31 23:59:59", replaced, "", "3"}));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), language == kChinese ? "时间" : "Time");
        // The newest backup is selected on opening.
        QCOMPARE(list->currentIndex().row(), 0);
        window->close();
        // Waits until the closed window is gone from the main window's children, before the next
        // language opens a new one.
        QTRY_VERIFY(!f.window().findChild<BackupsWindow *>(QStringLiteral("frmBackups")));
    }
    QCOMPARE(QString::fromStdString(StringTable::instance().text(10311, kChinese)), QStringLiteral("写入"));
    // No question was asked while listing, in either language.
    QVERIFY(prompter.questions.empty());
}

// The backup is loaded, never written over: the document is untitled and Save asks for a name.
void BackupsWindowTest::openGivesAnUntitledDocumentWhoseSaveAsksForAName()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    // Channels 1-6 are saved as club.dat and become the backup. Programming 7-9 afterwards leaves
    // the document modified.
    f.programChannels(1, 6);
    prompter.fileNames = {f.path(QStringLiteral("club.dat"))};
    QVERIFY(f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->saveAs());
    const MemoryImage::Bytes held = f.window().document().image().bytes();
    f.programChannels(7, 9);
    const MemoryImage::Bytes modified = f.window().document().image().bytes();
    const QString backup = keepAt(f.backupFolder(), QDateTime::currentDateTime(), held, BackupStore::Kind::Read, "COM1");
    const QByteArray backupBytes = fileBytes(backup);

    // Cancel at the question keeps the document and the window.
    BackupsWindow *window = openBackupsWindow(f.window());
    auto *list = window->findChild<QTableView *>(QStringLiteral("BackupList"));
    // Cancel answers the offer to save, so nothing further happens.
    prompter.answers = {Answer::Cancel};
    QTest::keyClick(list, Qt::Key_Return);
    // Exactly one question: the offer to save the modified document.
    QCOMPARE(prompter.questions.size(), 1u);
    QCOMPARE(prompter.questions.back().text, QStringLiteral("File has been modified, save it now?"));
    QVERIFY(f.window().document().image().bytes() == modified);
    QVERIFY(window->isVisible());

    // No: Enter in the list opens the backup and closes the window.
    prompter.answers = {Answer::No};
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!f.window().findChild<BackupsWindow *>(QStringLiteral("frmBackups")));
    // The document now holds the backup's bytes under the name Untitled.
    QVERIFY(f.window().document().image().bytes() == held);
    QCOMPARE(QString::fromStdString(f.window().document().path()), QStringLiteral("Untitled"));
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Quillon[ File Name: Untitled]"));
    QVERIFY(f.window().document().isModified()); // it differs from the document it replaced
    // The status log names the opened backup, with native separators.
    QVERIFY(f.window().statusLog().contains(QDir::toNativeSeparators(backup)));

    // Save offers "Untitled.dat"; cancelled, nothing is written anywhere.
    QVERIFY(!f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->save());
    // The prompter has no file names left, so the dialog offering Untitled.dat ends without a name
    // and the backup file keeps its bytes.
    QCOMPARE(prompter.dialogs.back(), QStringLiteral("Untitled.dat"));
    QCOMPARE(fileBytes(backup), backupBytes);
}

void BackupsWindowTest::compareShowsWhatQuillonCliDiffPrints_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(kEnglish);
    QTest::newRow("Chinese") << int(kChinese);
}

void BackupsWindowTest::compareShowsWhatQuillonCliDiffPrints()
{
    QFETCH(int, language);
    ScriptedPrompter prompter;
    WindowFixture f;
    f.programChannels(1, 4);
    const QString document = f.path(QStringLiteral("club.dat"));
    prompter.fileNames = {document};
    QVERIFY(f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->saveAs());
    // The backup: channel 2 at low power, channel 9 programmed, battery save switched.
    MemoryImage other;
    // Starts as a copy of the saved document.
    other.assign(f.window().document().image().bytes());
    // In channel 2's record, bit 0x04 of byte 12 is flipped.
    other.setByte(Channels::recordAddress(2) + 12, other.byte(Channels::recordAddress(2) + 12) ^ 0x04);
    // Channel 9's 16-byte record gets channel 1's bytes.
    other.write(Channels::recordAddress(9), other.bytes().data() + Channels::recordAddress(1), 16);
    // A byte outside the first channel records, 0x831, has bit 0x40 flipped.
    other.setByte(0x831, other.byte(0x831) ^ 0x40);
    const QString backup = keepAt(f.backupFolder(), QDateTime::currentDateTime(), other.bytes(), BackupStore::Kind::Write, "COM1");
    // An older backup, a minute earlier and equal to the saved document, for the second
    // comparison.
    keepAt(f.backupFolder(), QDateTime::currentDateTime().addSecs(-60), f.window().document().image().bytes(), BackupStore::Kind::Read,
           "COM1");

    QProcess cli;
    // The same comparison is run by the command-line tool in the same language; QUILLON_CLI is its
    // path from the build.
    cli.start(QStringLiteral(QUILLON_CLI), {QStringLiteral("diff"), backup, document, QStringLiteral("--lang"),
                                            language == kChinese ? QStringLiteral("zh") : QStringLiteral("en")});
    QVERIFY(cli.waitForFinished(30000));
    // Exit code 1 is what the test expects when the two images differ.
    QCOMPARE(cli.exitCode(), 1);
    const QString printed = QString::fromUtf8(cli.readAllStandardOutput());
    QVERIFY(printed.contains(QStringLiteral("CH 9 ")));

    SetLanguageIndex(language);
    BackupsWindow *window = openBackupsWindow(f.window());
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("TblDiff"));
    auto *summary = window->findChild<QLabel *>(QStringLiteral("LblDiffSummary"));
    window->findChild<QPushButton *>(QStringLiteral("CmdCompare"))->click();
    // Line by line, the table holds what the command prints, without its padding.
    const QStringList printedLines = printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QFileInfo(backup).fileName());
    QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("club.dat"));
    QCOMPARE(table->rowCount(), printedLines.size() - 2);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString shown = table->item(row, 0)->text() + ' ' + table->item(row, 1)->text() + ' '
                              + table->item(row, 2)->text() + " | " + table->item(row, 3)->text();
        // simplified collapses runs of spaces, so column padding in the printed text does not
        // matter. The cells are joined as "a b c | d".
        QCOMPARE(shown.simplified(), printedLines[row + 1].simplified());
    }
    QCOMPARE(summary->text(), printedLines.last());
    // Copied whole, it is the very text.
    table->setFocus();
    table->selectAll();
    QTest::keySequence(table, QKeySequence::Copy);
    // The copied text must match the printed text exactly, padding and line ends included.
    QCOMPARE(QGuiApplication::clipboard()->text(), printed);

    // The older backup holds the document's data.
    auto *list = window->findChild<QTableView *>(QStringLiteral("BackupList"));
    // Down moves the selection from the newest backup to the older one.
    QTest::keyClick(list, Qt::Key_Down);
    window->findChild<QPushButton *>(QStringLiteral("CmdCompare"))->click();
    QCOMPARE(table->rowCount(), 0);
    // Equal images give an empty table and the summary text for no differences.
    QCOMPARE(summary->text(), QString::fromStdString(Text(10318)));
    QVERIFY(prompter.questions.empty());
}

// Without a file manager the window shows the folder's path, selected, and no error box.
void BackupsWindowTest::showFolderWithoutAFileManagerShowsThePath()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    QList<QUrl> asked;
    BackupStore store(f.backupFolder());
    // Built directly rather than from the menu. The folder callback records the URL and returns
    // false, as it would with no file manager.
    BackupsWindow window(store, f.window().document(), [](const QString &) { return false; },
                         [&asked](const QUrl &folder) {
                             asked << folder;
                             return false;
                         });
    window.show();
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("TxtFolder"));
    auto *note = window.findChild<QLabel *>(QStringLiteral("LblFolderNote"));
    const QString folder = QDir::toNativeSeparators(f.backupFolder());
    QCOMPARE(box->text(), folder);
    QVERIFY(box->isReadOnly());
    // The note stays hidden until Show Folder fails.
    QVERIFY(!note->isVisible());
    window.findChild<QPushButton *>(QStringLiteral("CmdShowFolder"))->click();
    // Called exactly once, with the folder as a local-file URL.
    QCOMPARE(asked, QList<QUrl>{QUrl::fromLocalFile(f.backupFolder())});
    QVERIFY(QFileInfo(f.backupFolder()).isDir());
    QVERIFY(note->isVisible());
    // After the failure, the whole path is selected in the read-only box.
    QCOMPARE(box->selectedText(), folder);
    QVERIFY(prompter.questions.empty());
    // An empty folder has nothing to open or compare.
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("CmdOpen"))->isEnabled());
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("CmdCompare"))->isEnabled());
}

std::unique_ptr<QObject> makeBackupsWindowTest()
{
    // Returns a new test object, owned by the caller.
    return std::make_unique<BackupsWindowTest>();
}

#include "backupswindow_test.moc"
