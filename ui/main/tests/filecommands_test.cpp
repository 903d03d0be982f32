// File > New, Open, Save, Save As and Exit of the main window, and the close sequence, with the
// message boxes and file dialogs answered by a ScriptedPrompter.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QToolButton>

#include "files/codec.h"
#include "files/datafile.h"
#include "files/filestore.h"
#include "model/channeledit.h"
#include "model/defaultimage.h"
#include "text/stringtable.h"
#include "ui/channels/channelgrid.h"
#include "ui/common/tests/scriptedprompter.h"
#include "ui/main/filecommands.h"
#include "ui/main/tests/windowfixture.h"

#ifdef Q_OS_LINUX
#include "files/tests/hostilepaths.h"
#endif

using namespace quillon;

namespace {

// Exercises the main window's file commands and its close sequence. Each test builds a
// WindowFixture and a ScriptedPrompter, which answers message boxes from queued Answers and file
// dialogs from queued file names, and records each question (title, text, icon, buttons, default)
// and the name each dialog proposed. Tests fire actions, toolbar buttons or the FileCommands
// object directly. They then check the document's path, bytes and modified flag, the window title
// and the files on disk. The helpers read and write data files through the file layer and build
// the default image of a new document. kUntitledTitle is the title a document without a file
// shows.
const QString kUntitledTitle = QStringLiteral("Quillon[ File Name: Untitled]");

// Builds the title of a saved document. The tests pass only the file name, such as club.dat, while
// the document's path is the full one.
QString titleFor(const QString &fileName)
{
    return QStringLiteral("Quillon[ File Name: %1]").arg(fileName);
}

// Writes raw bytes without the data-file encoding, so that tests can plant content that Open must
// reject. An empty Bytes gives a zero-byte file.
void writeFile(const QString &path, const Bytes &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reinterpret_cast<const char *>(content.data()), static_cast<qint64>(content.size()));
}

// Decodes a saved file back into an image through OpenDataFile. On failure it logs the file error
// text and still returns, so the caller's comparison reports the mismatch.
MemoryImage::Bytes readDataFile(const QString &path)
{
    MemoryImage::Bytes image{};
    FileError error;
    if (OpenDataFile(path, &image, &error) != OpenResult::Opened)
        qWarning() << "not a data file:" << path << FileErrorText(error);
    return image;
}

// Builds the image a new document starts from: a reset band table with LoadDefaultImage applied to
// a fresh MemoryImage. Start-up, New and dropped changes are compared against it.
MemoryImage::Bytes defaultImage()
{
    MemoryImage image;
    BandTable bands;
    ResetBandTable(bands);
    LoadDefaultImage(image, bands);
    return image.bytes();
}

// True only when both the Edit menu item and the toolbar button are enabled. This is not the
// negation of pasteDisabled: if the two disagree, both helpers return false.
bool pasteEnabled(frmMain &window)
{
    return window.findChild<QAction *>(QStringLiteral("mnuEdit_Paste"))->isEnabled() &&
           window.findChild<QToolButton *>(QStringLiteral("Paste"))->defaultAction()->isEnabled();
}

// True only when both the Edit menu item and the toolbar button are disabled.
bool pasteDisabled(frmMain &window)
{
    return !window.findChild<QAction *>(QStringLiteral("mnuEdit_Paste"))->isEnabled() &&
           !window.findChild<QToolButton *>(QStringLiteral("Paste"))->defaultAction()->isEnabled();
}

} // namespace

// Each private slot is a QtTest case, and a _data slot supplies rows to its namesake. The
// Linux-only cases need a FIFO, /dev/zero, a 1 GiB file or a mountable tiny volume.
class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void startsUntitled();
    void saveUntitledOffersUntitledDat();
    void saveAsOffersTheDocumentPath();
    void aNameWithoutSuffixGetsDat_data();
    void aNameWithoutSuffixGetsDat();
    void saveThatFails();
    void openReplacesTheDocument();
    void openGivesTheTableTheFocus();
    void openAsksAboutAModifiedDocument();
    void openStopsWhenTheSaveDoesNot_data();
    void openStopsWhenTheSaveDoesNot();
    void rejectedFile_data();
    void rejectedFile();
    void unreadableFile();
    void emptyFileIsIgnored();
    void newAsksOnlyToClear();
    void closeSequence_data();
    void closeSequence();
    void commandLineFileOpensWithoutQuestion();
#ifdef Q_OS_LINUX
    void saveOnAFullDisk();
    void hostileFilesAtOpen_data();
    void hostileFilesAtOpen();
    void saveOntoAPipeOrFolder();
#endif
};

void FileCommandsTest::startsUntitled()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    QCOMPARE(f.window().windowTitle(), kUntitledTitle);
    // An untitled document's path is the bare word Untitled, which the title and the Save dialog
    // reuse.
    QCOMPARE(QString::fromStdString(f.window().document().path()), QStringLiteral("Untitled"));
    QVERIFY(!f.window().document().image().isModified());
    // The document starts as defaultImage and unmodified, with nothing copied, so Paste is off.
    QVERIFY(f.window().document().image().bytes() == defaultImage());
    QVERIFY(pasteDisabled(f.window()));
    QVERIFY(prompter.questions.empty());
}

void FileCommandsTest::saveUntitledOffersUntitledDat()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    f.programChannels(1, 3);
    QVERIFY(f.window().document().image().isModified());

    // Cancelled dialog: nothing happens.
    f.window().findChild<QAction *>(QStringLiteral("mnuFile_Save"))->trigger();
    // With no name queued, the dialog counts as cancelled. It still recorded that it proposed
    // Untitled.dat, the untitled name plus the data suffix.
    QCOMPARE(prompter.dialogs, QStringList{"Untitled.dat"});
    QCOMPARE(QString::fromStdString(f.window().document().path()), QStringLiteral("Untitled"));
    QVERIFY(f.window().document().image().isModified());

    const QString path = f.path(QStringLiteral("club.dat"));
    prompter.fileNames = {path};
    // The toolbar Save button runs the same command. Because the document is still untitled, it
    // opens the dialog again.
    f.window().findChild<QToolButton *>(QStringLiteral("Save"))->defaultAction()->trigger();
    QCOMPARE(prompter.dialogs, (QStringList{"Untitled.dat", "Untitled.dat"}));
    QCOMPARE(QString::fromStdString(f.window().document().path()), path);
    QCOMPARE(f.window().windowTitle(), titleFor(QStringLiteral("club.dat")));
    QVERIFY(!f.window().document().image().isModified());
    // The written file decodes to exactly the document's image, and the title now shows the file
    // name.
    QVERIFY(readDataFile(path) == f.window().document().image().bytes());

    // A titled document is saved again without a dialog.
    f.window().document().edit(test::kTestSetUp).image().setByte(0x840, 0x12);
    f.window().findChild<QAction *>(QStringLiteral("mnuFile_Save"))->trigger();
    QCOMPARE(prompter.dialogs.size(), 2);
    // The byte written through the edit reaches the file on the second save.
    QCOMPARE(readDataFile(path)[0x840], 0x12);
    QVERIFY(prompter.questions.empty());
}

void FileCommandsTest::saveAsOffersTheDocumentPath()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    const QString first = f.path(QStringLiteral("first.dat"));
    const QString second = f.path(QStringLiteral("second.dat"));
    prompter.fileNames = {first, second};
    // Save As asks even for a titled document. The first dialog proposes Untitled without a
    // suffix, and the second proposes the full path of the current file.
    f.window().findChild<QAction *>(QStringLiteral("mnuFile_SaveAs"))->trigger();
    f.window().findChild<QAction *>(QStringLiteral("mnuFile_SaveAs"))->trigger();
    QCOMPARE(prompter.dialogs, (QStringList{"Untitled", first}));
    QCOMPARE(f.window().windowTitle(), titleFor(QStringLiteral("second.dat")));
    // Both files exist: Save As writes a new file and leaves the earlier one in place.
    QVERIFY(QFile::exists(first) && QFile::exists(second));

    // Cancelling Save As keeps the path and the title.
    f.window().findChild<QAction *>(QStringLiteral("mnuFile_SaveAs"))->trigger();
    QCOMPARE(QString::fromStdString(f.window().document().path()), second);
}

void FileCommandsTest::saveThatFails()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    f.programChannels(1, 1);
    // A folder that does not exist makes the write fail.
    const QString path = f.path(QStringLiteral("no-such-folder/club.dat"));
    prompter.fileNames = {path};
    // save() returns false when the write fails.
    QVERIFY(!f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->save());

    QCOMPARE(prompter.questions.size(), size_t(1));
    const auto &box = prompter.questions[0];
    QCOMPARE(box.title, QStringLiteral("Quillon"));
    QCOMPARE(box.icon, Icon::Warning);
    QCOMPARE(box.buttons, Buttons::Ok);
    // One OK warning appears whose text is the system's reason. That wording varies by platform,
    // so only that the text is not empty is checked.
    QVERIFY2(!box.text.isEmpty(), "the system's reason");
    QVERIFY(f.window().document().image().isModified());
    // The document's path already holds the chosen name, yet the title still says Untitled.
    QCOMPARE(QString::fromStdString(f.window().document().path()), path);
    QCOMPARE(f.window().windowTitle(), kUntitledTitle);
    // No partial file is left under the chosen name.
    QVERIFY(!QFile::exists(path));
}

void FileCommandsTest::aNameWithoutSuffixGetsDat_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // Rows pair the name typed in the dialog with the name expected on disk. A missing suffix gets
    // .dat; a given suffix, whether .dat or another, is kept.
    QTest::newRow("Save As, no suffix") << "mnuFile_SaveAs" << "myplan" << "myplan.dat";
    QTest::newRow("Save, no suffix") << "mnuFile_Save" << "myplan" << "myplan.dat";
    QTest::newRow("Save As, .dat") << "mnuFile_SaveAs" << "myplan.dat" << "myplan.dat";
    QTest::newRow("Save As, other suffix kept") << "mnuFile_SaveAs" << "myplan.bak" << "myplan.bak";
}

// The Open dialog shows *.dat files only: a name typed without a suffix is saved with ".dat".
void FileCommandsTest::aNameWithoutSuffixGetsDat()
{
    QFETCH(QString, command);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    ScriptedPrompter prompter;
    WindowFixture f;
    prompter.fileNames = {f.path(typed)};
    f.window().findChild<QAction *>(command)->trigger();
    QCOMPARE(QString::fromStdString(f.window().document().path()), f.path(written));
    QCOMPARE(f.window().windowTitle(), titleFor(written));
    QVERIFY(QFile::exists(f.path(written)));
    // When a suffix was added, nothing may exist under the bare typed name.
    if (typed != written)
        QVERIFY(!QFile::exists(f.path(typed)));
}

// After Open the table has the focus, as after New, even when a channel button had it.
void FileCommandsTest::openGivesTheTableTheFocus()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    const QString path = f.path(QStringLiteral("radio.dat"));
    FileError error;
    // SaveDataFile writes a valid data file to open.
    QVERIFY(SaveDataFile(path, defaultImage(), &error));
    f.window().show();
    // Focus only moves inside an active window, so the test waits for activation before placing it
    // on the button.
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    QWidget *button = f.window().findChild<QWidget *>(QStringLiteral("CmdButtons0"));
    QVERIFY(button);
    button->setFocus();
    QCOMPARE(QApplication::focusWidget(), button);
    prompter.fileNames = {path};
    f.window().findChild<QAction *>(QStringLiteral("mnuFile_Open"))->trigger();
    // After Open, the focus is on the ChannelGrid; the two are compared as QWidget pointers.
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget *>(f.window().findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))));
}

void FileCommandsTest::openReplacesTheDocument()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    // A file with 5 channels and other band limits.
    MemoryImage image;
    image.assign(defaultImage());
    BandTable bands;
    ResetBandTable(bands);
    // Band 0 becomes 140..160, so the opened document's band table differs from the default and
    // has to come from the file.
    bands.bands[0] = {140, 160};
    StoreBandTable(bands, image);
    // Channels 1 to 5 get 150.000, which the table later shows as 150.00000.
    for (int channel = 1; channel <= 5; ++channel)
        SetRxFrequency(image, bands, channel, "150.000");
    const QString path = f.path(QStringLiteral("radio.dat"));
    FileError error;
    QVERIFY(SaveDataFile(path, image.bytes(), &error));

    f.window()
        .findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))
        ->rowCommands()->copyChannel(); // channel 1 of the default image is empty: no copy
    // Channel 10 is programmed, made current and copied, so Paste is on before Open. Open must
    // turn it off again.
    f.programChannels(10, 10);
    f.window().findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->setCurrentCell(10, 1);
    f.window().findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->rowCommands()->copyChannel();
    QVERIFY(pasteEnabled(f.window()));
    f.window().document().takeSnapshot(); // not modified: Open asks nothing

    prompter.fileNames = {path};
    f.window().findChild<QToolButton *>(QStringLiteral("Open"))->defaultAction()->trigger();
    QVERIFY(prompter.questions.empty());
    // The Open dialog records 'open' rather than a proposed file name.
    QCOMPARE(prompter.dialogs, QStringList{"open"});
    QVERIFY(f.window().document().image().bytes() == image.bytes());
    // The band table is read from the file along with the image.
    QVERIFY(f.window().document().bands() == bands);
    QVERIFY(!f.window().document().image().isModified());
    QCOMPARE(QString::fromStdString(f.window().document().path()), path);
    QCOMPARE(f.window().windowTitle(), titleFor(QStringLiteral("radio.dat")));
    QVERIFY(pasteDisabled(f.window()));
    QCOMPARE(f.cell(5, 1), QStringLiteral("150.00000"));
    // Channel 10, programmed before Open, is empty in the opened document.
    QCOMPARE(f.cell(10, 1), QString());

    // Saving the opened file and opening it again gives the same image, not modified.
    f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->save();
    prompter.fileNames = {path};
    // With the document unmodified, open() asks nothing and takes the queued path.
    f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->open();
    QVERIFY(f.window().document().image().bytes() == image.bytes());
    QVERIFY(!f.window().document().image().isModified());
}

void FileCommandsTest::openAsksAboutAModifiedDocument()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    const QString other = f.path(QStringLiteral("other.dat"));
    FileError error;
    QVERIFY(SaveDataFile(other, defaultImage(), &error));
    f.programChannels(1, 2);

    // Cancel: no dialog, nothing changes.
    prompter.answers = {Answer::Cancel};
    f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->open();
    // The question is the modified-document box with Yes, No and Cancel. After Cancel no file
    // dialog follows.
    QCOMPARE(prompter.questions.size(), size_t(1));
    QCOMPARE(prompter.questions[0].title, QStringLiteral("Quillon"));
    QCOMPARE(prompter.questions[0].text, QStringLiteral("File has been modified, save it now?"));
    QCOMPARE(prompter.questions[0].icon, Icon::Warning);
    QCOMPARE(prompter.questions[0].buttons, Buttons::YesNoCancel);
    QVERIFY(prompter.dialogs.isEmpty());
    QVERIFY(f.window().document().image().isModified());

    // Yes on an untitled document: the save asks for a name first, then the file is opened.
    const QString saved = f.path(QStringLiteral("saved.dat"));
    const MemoryImage::Bytes edited = f.window().document().image().bytes();
    prompter.answers = {Answer::Yes};
    // The first name answers the Save dialog of the untitled document and the second the Open
    // dialog, in that order.
    prompter.fileNames = {saved, other};
    QVERIFY(f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->open());
    QCOMPARE(prompter.dialogs, (QStringList{"Untitled.dat", "open"}));
    // The edited image reached saved.dat before other.dat replaced the document.
    QVERIFY(readDataFile(saved) == edited);
    QCOMPARE(QString::fromStdString(f.window().document().path()), other);

    // No: the changes are dropped.
    f.programChannels(1, 1);
    // Cleared so that the next check sees only this call's dialogs.
    prompter.dialogs.clear();
    prompter.answers = {Answer::No};
    prompter.fileNames = {other};
    QVERIFY(f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->open());
    QCOMPARE(prompter.dialogs, QStringList{"open"});
    // The opened file holds the default image, so after No the programmed channel 1 is gone.
    QVERIFY(f.window().document().image().bytes() == defaultImage());
    QCOMPARE(f.cell(1, 1), QString());
}

void FileCommandsTest::openStopsWhenTheSaveDoesNot_data()
{
    QTest::addColumn<QString>("saveAs"); // empty: the save dialog is cancelled
    QTest::newRow("save cancelled") << QString();
    QTest::newRow("save failed") << QStringLiteral("no-such-folder/x.dat");
}

// Whether the save after Yes is cancelled or fails, Open stops before its own dialog.
void FileCommandsTest::openStopsWhenTheSaveDoesNot()
{
    QFETCH(QString, saveAs);
    ScriptedPrompter prompter;
    WindowFixture f;
    const QString other = f.path(QStringLiteral("other.dat"));
    FileError error;
    QVERIFY(SaveDataFile(other, defaultImage(), &error));
    f.programChannels(1, 2);
    const MemoryImage::Bytes edited = f.window().document().image().bytes();

    prompter.answers = {Answer::Yes};
    // A null QString answers the Save dialog as cancelled. Otherwise a path in a missing folder
    // makes the save fail. other is queued second and must remain unused.
    if (saveAs.isEmpty())
        prompter.fileNames = {QString(), other};
    else
        prompter.fileNames = {f.path(saveAs), other};
    // open() returns false and only the Save dialog was shown. The edited image, its modified flag
    // and channel 2's 146.01250 all remain.
    QVERIFY(!f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->open());
    QCOMPARE(prompter.dialogs, QStringList{"Untitled.dat"}); // no Open dialog
    QVERIFY(f.window().document().image().bytes() == edited);
    QVERIFY(f.window().document().image().isModified());
    QCOMPARE(f.cell(2, 1), QStringLiteral("146.01250"));
}

void FileCommandsTest::rejectedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("plain text") << QByteArray("This is not a data file.\n");

    // encode runs the data-file encoding on a plain form. If EncodeData yields nothing, the result
    // is an empty array, which the test's non-empty check turns into a failure.
    const auto encode = [](Bytes plain) {
        const auto encoded = EncodeData(plain);
        return encoded ? QByteArray(reinterpret_cast<const char *>(encoded->data()), int(encoded->size()))
                       : QByteArray();
    };
    // BuildPlainForm of the default image is a valid plain form. Each row changes one thing before
    // encoding: the first byte, one byte removed from the end, or one byte added.
    Bytes plain = BuildPlainForm(defaultImage());
    Bytes wrongMagic = plain;
    wrongMagic[0] = 'X';
    QTest::newRow("wrong magic") << encode(wrongMagic);
    QTest::newRow("4111 bytes") << encode(Bytes(plain.begin(), plain.end() - 1));
    Bytes longer = plain;
    longer.push_back(0xFF);
    QTest::newRow("4113 bytes") << encode(longer);
}

void FileCommandsTest::rejectedFile()
{
    QFETCH(QByteArray, content);
    QVERIFY(!content.isEmpty());
    ScriptedPrompter prompter;
    WindowFixture f;
    const QString saved = f.path(QStringLiteral("mine.dat"));
    // Save As first gives the document a path and a title, so the end of the test can show that a
    // refused Open keeps them.
    prompter.fileNames = {saved};
    f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->saveAs();
    f.programChannels(1, 1);
    const MemoryImage::Bytes before = f.window().document().image().bytes();

    const QString bad = f.path(QStringLiteral("bad.dat"));
    writeFile(bad, Bytes(content.begin(), content.end()));
    // No answers the modified-document question, so questions[0] is that box and questions[1] the
    // refusal.
    prompter.answers = {Answer::No};
    prompter.fileNames = {bad};
    QVERIFY(!f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->open());
    QCOMPARE(prompter.questions.size(), size_t(2));
    const auto &box = prompter.questions[1];
    QCOMPARE(box.title, QStringLiteral("Error"));
    // Every rejected content gives the same Error box with the same text.
    QCOMPARE(box.text, QStringLiteral("Incorrect File Type."));
    QCOMPARE(box.icon, Icon::Error);
    QCOMPARE(box.buttons, Buttons::Ok);
    QVERIFY(f.window().document().image().bytes() == before);
    QVERIFY(f.window().document().image().isModified());
    QCOMPARE(QString::fromStdString(f.window().document().path()), saved);
    QCOMPARE(f.window().windowTitle(), titleFor(QStringLiteral("mine.dat")));
}

void FileCommandsTest::unreadableFile()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    f.programChannels(1, 1);
    const MemoryImage::Bytes before = f.window().document().image().bytes();
    prompter.answers = {Answer::No};
    // The path does not exist. After No to the modified question, the second box carries the
    // system's reason.
    prompter.fileNames = {f.path(QStringLiteral("gone.dat"))};
    QVERIFY(!f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->open());
    QCOMPARE(prompter.questions.size(), size_t(2));
    const auto &box = prompter.questions[1];
    QCOMPARE(box.title, QStringLiteral("Quillon"));
    QCOMPARE(box.icon, Icon::Warning);
    QVERIFY2(!box.text.isEmpty(), "the system's reason");
    QVERIFY(f.window().document().image().bytes() == before);
    QCOMPARE(f.window().windowTitle(), kUntitledTitle);
}

void FileCommandsTest::emptyFileIsIgnored()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    const QString empty = f.path(QStringLiteral("empty.dat"));
    // For a zero-byte file, open() returns false without any message, and the document stays
    // untitled.
    writeFile(empty, {});
    prompter.fileNames = {empty};
    QVERIFY(!f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->open());
    QVERIFY(prompter.questions.empty());
    QCOMPARE(f.window().windowTitle(), kUntitledTitle);
}

void FileCommandsTest::newAsksOnlyToClear()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    const QString path = f.path(QStringLiteral("club.dat"));
    prompter.fileNames = {path};
    f.programChannels(1, 4);
    // The document is saved to club.dat, and channels 5 and 6 are programmed afterwards, so it is
    // titled and has unsaved changes.
    f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->save();
    f.programChannels(5, 6);
    // A copy makes Paste enabled, which New must turn off.
    f.window().findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->rowCommands()->copyChannel();
    QVERIFY(pasteEnabled(f.window()));
    const MemoryImage::Bytes edited = f.window().document().image().bytes();

    // Cancel (the default): nothing changes.
    f.window().findChild<QAction *>(QStringLiteral("mnuFile_New"))->trigger();
    QCOMPARE(prompter.questions.size(), size_t(1));
    const auto &box = prompter.questions[0];
    QCOMPARE(box.title, QStringLiteral("alert"));
    QCOMPARE(box.text, QStringLiteral("All data will be cleared."));
    QCOMPARE(box.icon, Icon::Warning);
    QCOMPARE(box.buttons, Buttons::OkCancel);
    QCOMPARE(box.defaultButton, Answer::Cancel);
    QVERIFY(f.window().document().image().bytes() == edited);

    // OK: the default document, without a question about the unsaved changes.
    prompter.answers = {Answer::Ok};
    f.window().findChild<QToolButton *>(QStringLiteral("New"))->defaultAction()->trigger();
    // Only the clear question was asked: New drops unsaved changes without offering to save them.
    QCOMPARE(prompter.questions.size(), size_t(2));
    QVERIFY(f.window().document().image().bytes() == defaultImage());
    QVERIFY(!f.window().document().image().isModified());
    QCOMPARE(QString::fromStdString(f.window().document().path()), QStringLiteral("Untitled"));
    QCOMPARE(f.window().windowTitle(), kUntitledTitle);
    QVERIFY(pasteDisabled(f.window()));
    QCOMPARE(f.cell(1, 1), QString());
    // The grid's current cell is back at channel 1, column 1.
    QCOMPARE(f.window().findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->currentChannel(), 1);
    QCOMPARE(f.window().findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->currentColumn(), 1);
}

// Each row gives whether the document is modified, the answer to the save question (-1 when none
// is expected), the name for the Save dialog, and whether the window closes and the file is
// written.
void FileCommandsTest::closeSequence_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::addColumn<QString>("saveAs"); // for Yes: "" cancels the dialog
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");

    QTest::newRow("not modified: no question") << false << -1 << QString() << true << false;
    QTest::newRow("Cancel keeps the window") << true << int(Answer::Cancel) << QString() << false << false;
    QTest::newRow("No closes unsaved") << true << int(Answer::No) << QString() << true << false;
    QTest::newRow("Yes saves and closes") << true << int(Answer::Yes) << "saved.dat" << true << true;
    QTest::newRow("Yes, save cancelled: stays open") << true << int(Answer::Yes) << QString() << false << false;
    QTest::newRow("Yes, save failed: stays open") << true << int(Answer::Yes) << "no-such-folder/x.dat" << false
                                                  << false;
}

void FileCommandsTest::closeSequence()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closes);
    QFETCH(bool, written);

    ScriptedPrompter prompter;
    WindowFixture f;
    f.window().show();
    if (modified)
        f.programChannels(1, 2);
    // Only rows that expect a question queue an answer.
    if (answer >= 0)
        prompter.answers = {Answer(answer)};
    // An empty name is queued as a null QString, so a Save dialog, if one opens, is cancelled.
    if (!saveAs.isEmpty())
        prompter.fileNames = {f.path(saveAs)};
    else
        prompter.fileNames = {QString()};

    // Exit runs the close sequence on the shown window.
    f.window().findChild<QAction *>(QStringLiteral("mnuFile_Exit"))->trigger();

    if (answer < 0) {
        QVERIFY(prompter.questions.empty());
    } else {
        // front() is reached only when a question is expected, so the list is not empty there.
        QCOMPARE(prompter.questions.front().title, QStringLiteral("Quillon"));
        QCOMPARE(prompter.questions.front().text, QStringLiteral("File hasn't been saved, save it now?"));
        QCOMPARE(prompter.questions.front().icon, Icon::Warning);
        QCOMPARE(prompter.questions.front().buttons, Buttons::YesNoCancel);
    }
    // Closing hides the window, so visibility tells whether Exit went through.
    QCOMPARE(f.window().isVisible(), !closes);
    QCOMPARE(f.settingsText().contains("Language=0"), closes); // the language is kept at close
    // written means the chosen file exists. Rows with no name can never count as written.
    QCOMPARE(!saveAs.isEmpty() && QFile::exists(f.path(saveAs)), written);
    // A window that stays open keeps its modified flag as it was before Exit.
    if (!closes)
        QCOMPARE(f.window().document().image().isModified(), modified);
}

void FileCommandsTest::commandLineFileOpensWithoutQuestion()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    MemoryImage image;
    image.assign(defaultImage());
    BandTable bands;
    ResetBandTable(bands);
    SetRxFrequency(image, bands, 7, "440.125");
    const QString path = f.path(QStringLiteral("seven.dat"));
    FileError error;
    QVERIFY(SaveDataFile(path, image.bytes(), &error));

    // openFile opens the named file directly: there is no question, no dialog, and the title and
    // path follow the file.
    QVERIFY(f.window().openFile(path));
    QVERIFY(prompter.questions.empty());
    QVERIFY(prompter.dialogs.isEmpty());
    QCOMPARE(f.cell(7, 1), QStringLiteral("440.12500"));
    QCOMPARE(f.window().windowTitle(), titleFor(QStringLiteral("seven.dat")));
    QCOMPARE(QString::fromStdString(f.window().document().path()), path);

    // A name relative to the working folder becomes the full path of the document.
    const QString before = QDir::currentPath();
    // f.path(QString()) is the test's folder. The working folder is restored before any check, so
    // a failing QVERIFY cannot leave it changed for later tests.
    QVERIFY(QDir::setCurrent(f.path(QString())));
    const bool opened = f.window().openFile(QStringLiteral("seven.dat"));
    QDir::setCurrent(before);
    QVERIFY(opened);
    // The stored path is absolute even though a relative name was given.
    QCOMPARE(QString::fromStdString(f.window().document().path()), QFileInfo(path).absoluteFilePath());
}

#ifdef Q_OS_LINUX

// The disk fills up between two saves: the second save says why it failed, leaves the file as it
// was, and the document stays modified, so that Exit asks again.
void FileCommandsTest::saveOnAFullDisk()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    // TinyVolume mounts a small file system under the test folder. Without root and mount the test
    // is skipped.
    testpaths::TinyVolume volume(f.path(QStringLiteral("full")));
    if (!volume.mounted())
        QSKIP("a tiny file system needs root and mount; not available here");
    const QString path = volume.path(QStringLiteral("club.dat"));
    f.window().show();
    prompter.fileNames = {path};
    // A first Save As, made while space remains, gives the file its reference content.
    QVERIFY(f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->saveAs());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    // fill() takes up the remaining space on the volume.
    QVERIFY(volume.fill());

    f.programChannels(1, 4);
    f.window().findChild<QToolButton *>(QStringLiteral("Save"))->defaultAction()->trigger();
    QCOMPARE(prompter.questions.size(), size_t(1));
    QCOMPARE(prompter.questions[0].title, QStringLiteral("Quillon"));
    // The message is the system's text for a full disk.
    QCOMPARE(prompter.questions[0].text, QStringLiteral("No space left on device"));
    QCOMPARE(prompter.questions[0].icon, Icon::Warning);
    QVERIFY(f.window().document().image().isModified());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The earlier file is unchanged byte for byte after the failed save.
    QCOMPARE(file.readAll(), saved);
    file.close();

    // Exit: Yes tries again, fails again and keeps the window; No then closes it.
    prompter.answers = {Answer::Yes};
    f.window().findChild<QAction *>(QStringLiteral("mnuFile_Exit"))->trigger();
    // There are three questions so far: the earlier failure, the Exit question, and the second
    // failure.
    QCOMPARE(prompter.questions.size(), size_t(3));
    QCOMPARE(prompter.questions[1].text, QStringLiteral("File hasn't been saved, save it now?"));
    QCOMPARE(prompter.questions[2].text, QStringLiteral("No space left on device"));
    QVERIFY(f.window().isVisible());
    prompter.answers = {Answer::No};
    f.window().findChild<QAction *>(QStringLiteral("mnuFile_Exit"))->trigger();
    // After No the window closes, and the file still holds the first save.
    QVERIFY(!f.window().isVisible());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
}

void FileCommandsTest::hostileFilesAtOpen_data()
{
    QTest::addColumn<QString>("name"); // in the test's folder, or an absolute path
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString notAFile =
        QStringLiteral("This is not an ordinary file (it is a device, a pipe or a folder); it cannot be opened.");
    QTest::newRow("pipe") << "fifo" << "Quillon" << notAFile;
    QTest::newRow("endless device") << "/dev/zero" << "Quillon" << notAFile;
    QTest::newRow("folder") << "folder" << "Quillon" << notAFile;
    // QUILLON_FILES_TEST_DATA is a path prefix joined by string-literal concatenation. This file
    // and huge.dat are refused as a wrong file type, not as special files.
    QTest::newRow("passes expanding to 64 MiB") << QUILLON_FILES_TEST_DATA "/expanding_passes.dat" << "Error"
                                                << "Incorrect File Type.";
    QTest::newRow("1 GB") << "huge.dat" << "Error" << "Incorrect File Type.";
}

// Each is refused at once with a message; the document stays as it was.
void FileCommandsTest::hostileFilesAtOpen()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, text);
    ScriptedPrompter prompter;
    WindowFixture f;
    // Every row makes the FIFO, the folder and a 1 GiB file (1 << 30 bytes, set by resize),
    // whichever one that row opens.
    QVERIFY(testpaths::MakeFifo(f.path(QStringLiteral("fifo"))));
    QVERIFY(QDir().mkpath(f.path(QStringLiteral("folder"))));
    QFile huge(f.path(QStringLiteral("huge.dat")));
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64{1} << 30));
    huge.close();
    f.programChannels(1, 1);
    const MemoryImage::Bytes before = f.window().document().image().bytes();

    QElapsedTimer timer;
    timer.start();
    // Names starting with / are used as they are; others are taken inside the test folder.
    QVERIFY(!f.window().openFile(name.startsWith(QLatin1Char('/')) ? name : f.path(name)));
    // The refusal must come within 500 ms, so a read that waits on the pipe or runs through the
    // large file would fail the test.
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(prompter.questions.size(), size_t(1));
    QCOMPARE(prompter.questions[0].title, title);
    QCOMPARE(prompter.questions[0].text, text);
    QVERIFY(f.window().document().image().bytes() == before);
    QCOMPARE(f.window().windowTitle(), kUntitledTitle);

    // The same in Chinese.
    SetLanguageIndex(kChinese);
    QVERIFY(!f.window().openFile(f.path(QStringLiteral("fifo"))));
    // English is restored before the check, so a failing QCOMPARE cannot leave the global language
    // on Chinese.
    SetLanguageIndex(kEnglish);
    QCOMPARE(prompter.questions.back().text, QStringLiteral("这不是普通文件（而是设备、管道或文件夹），无法打开。"));
}

void FileCommandsTest::saveOntoAPipeOrFolder()
{
    ScriptedPrompter prompter;
    WindowFixture f;
    // Named with the data suffix, so that Save As does not add one and write beside the pipe.
    const QString fifo = f.path(QStringLiteral("fifo.dat"));
    const QString folder = f.path(QStringLiteral("folder.dat"));
    QVERIFY(testpaths::MakeFifo(fifo));
    QVERIFY(QDir().mkpath(folder));
    f.programChannels(1, 1);
    // Two Save As calls, one per queued name, and each must return false.
    prompter.fileNames = {fifo, folder};
    QVERIFY(!f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->saveAs());
    QVERIFY(!f.window().findChild<FileCommands *>(QStringLiteral("FileCommands"))->saveAs());
    QCOMPARE(prompter.questions.size(), size_t(2));
    for (const auto &box : prompter.questions) {
        QCOMPARE(box.title, QStringLiteral("Quillon"));
        QCOMPARE(box.text, QStringLiteral("This is not an ordinary file (it is a device, a pipe or a folder); it is "
                                          "not replaced."));
    }
    // The FIFO is still special and the folder still a folder: neither was replaced by a regular
    // file.
    QVERIFY(testpaths::IsStillSpecial(fifo));
    QVERIFY(QFileInfo(folder).isDir());
    // The document stays modified because nothing was saved.
    QVERIFY(f.window().document().image().isModified());
}

#endif

// Factory for the test runner; the caller owns the returned object.
std::unique_ptr<QObject> makeFileCommandsTest()
{
    return std::make_unique<FileCommandsTest>();
}

#include "filecommands_test.moc"
