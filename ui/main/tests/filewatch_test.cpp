// The document's file changed, replaced or removed by another program while it is open: what the
// window tells when it is next active, and what Save asks before it would replace such a file.
// Message boxes are answered by a ScriptedPrompter; another window takes the activation away.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "files/channelcsv.h"
#include "files/datafile.h"
#include "files/filestore.h"
#include "model/channeledit.h"
#include "text/textids.h"
#include "ui/channels/channelgrid.h"
#include "ui/channels/picgui.h"
#include "ui/common/tests/scriptedprompter.h"
#include "ui/common/uitext.h"
#include "ui/main/documentfilewatch.h"
#include "ui/main/tests/windowfixture.h"

using namespace quillon;

namespace {

constexpr int kRxColumn = 1;

/// How another program changes the file.
enum class How {
    InPlace,     ///< opened and written over, the same file
    RenamedOver, ///< a new file written beside it and renamed over it
};

/// What another program writes: the data file of `image` with channel `channel` on `mhz`.
Bytes fileWith(const MemoryImage::Bytes &image, int channel, const char *mhz)
{
    MemoryImage changed;
    changed.assign(image);
    BandTable bands;
    ResetBandTable(bands);
    SetRxFrequency(changed, bands, channel, mhz);
    return *EncodeDataFile(changed.bytes());
}

void writeOver(const QString &path, const Bytes &content, How how)
{
    if (how == How::RenamedOver) {
        FileError error;
        QVERIFY2(ReplaceFile(path, content, &error), qPrintable(FileErrorText(error)));
        return;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(reinterpret_cast<const char *>(content.data()), static_cast<qint64>(content.size())),
             static_cast<qint64>(content.size()));
}

Bytes contentOf(const QString &path)
{
    Bytes content;
    FileError error;
    if (!ReadFileBounded(path, 1 << 20, &content, &error))
        qWarning() << "cannot read" << path << FileErrorText(error);
    return content;
}

QStringList statusLines(frmMain &window)
{
    return window.statusLog().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

/// A window with a.dat open (channel 1 programmed, as saved by the window) and a second window
/// that takes the activation away from it.
class Scene {
public:
    Scene()
    {
        path = f.path(QStringLiteral("a.dat"));
        f.programChannels(1, 1);
        prompter.fileNames = {path};
        f.window().findChild<QAction *>(QStringLiteral("mnuFile_Save"))->trigger();
        saved = document().image().bytes();
        other.setObjectName(QStringLiteral("otherProgram"));
        other.resize(200, 100);
    }

    Document &document() { return f.window().document(); }
    DocumentFileWatch *watch() { return f.window().findChild<DocumentFileWatch *>(QStringLiteral("DocumentFileWatch")); }
    void save() { f.window().findChild<QAction *>(QStringLiteral("mnuFile_Save"))->trigger(); }
    /// A typed frequency in channel 1: the document is modified.
    void editChannel1()
    {
        auto group = document().edit({text::EditChannelStep, 1});
        SetRxFrequency(group, 1, "147.5");
    }

    bool activate(QWidget &window)
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        // What the activation started (a look at the file) has run.
        QCoreApplication::processEvents();
        return true;
    }
    bool activateWindow() { return activate(f.window()); }
    bool activateOther() { return activate(other); }

    ScriptedPrompter prompter;
    WindowFixture f;
    QString path;
    /// The image a.dat holds as the window saved it.
    MemoryImage::Bytes saved{};
    QWidget other;
};

} // namespace

class FileWatchTest : public QObject {
    Q_OBJECT

private slots:
    void unmodifiedDocumentIsReloaded_data();
    void unmodifiedDocumentIsReloaded();
    void typedValueIsNotReloadedAway_data();
    void typedValueIsNotReloadedAway();
    void modifiedDocumentIsToldOnceWhenActive_data();
    void modifiedDocumentIsToldOnceWhenActive();
    void saveOverAChangedFileAsks_data();
    void saveOverAChangedFileAsks();
    void removedFile();
    void fileThatNoLongerOpens();
    void ownSaveGivesNoNotice();
    void commandLineImportIsNoticed();
};

void FileWatchTest::unmodifiedDocumentIsReloaded_data()
{
    QTest::addColumn<How>("how");
    QTest::newRow("changed in place") << How::InPlace;
    QTest::newRow("renamed over") << How::RenamedOver;
}

void FileWatchTest::unmodifiedDocumentIsReloaded()
{
    QFETCH(How, how);
    Scene s;
    s.editChannel1();
    s.save();
    QVERIFY(s.document().undoCount() > 0);
    QVERIFY(s.activateWindow());
    QVERIFY(s.activateOther());
    QSignalSpy waiting(s.watch(), &DocumentFileWatch::changeWaiting);

    writeOver(s.path, fileWith(s.document().image().bytes(), 5, "150.0"), how);
    // Reported while the user is elsewhere: nothing changes until the window is active.
    QTRY_VERIFY(!waiting.isEmpty());
    QCOMPARE(s.f.cell(5, kRxColumn), QString());

    QVERIFY(s.activateWindow());
    QTRY_COMPARE(s.f.cell(5, kRxColumn), QStringLiteral("150.00000"));
    QCOMPARE(s.f.cell(1, kRxColumn), QStringLiteral("147.50000"));
    QVERIFY(s.prompter.questions.empty());
    QVERIFY(!s.document().isModified());
    // As Open does: the history is emptied.
    QCOMPARE(s.document().undoCount(), std::size_t(0));
    QCOMPARE(statusLines(s.f.window()).last(), UiText(text::FileChangedReloaded).arg(QDir::toNativeSeparators(s.path)));

    // The file is followed on: a second change is reloaded too (the watch of a file renamed over
    // the path was made again).
    writeOver(s.path, fileWith(s.document().image().bytes(), 6, "151.0"), how);
    QTRY_COMPARE(s.f.cell(6, kRxColumn), QStringLiteral("151.00000"));
    QVERIFY(s.prompter.questions.empty());
}

void FileWatchTest::typedValueIsNotReloadedAway_data()
{
    QTest::addColumn<bool>("panel");
    QTest::newRow("single-channel panel") << true;
    QTest::newRow("table cell editor") << false;
}

// A frequency typed but not yet committed (the box or editor still open when the user went to
// another program) is part of the document: the change of the file asks, it is not reloaded over
// the typed value.
void FileWatchTest::typedValueIsNotReloadedAway()
{
    QFETCH(bool, panel);
    Scene s;
    QVERIFY(s.activateWindow());
    frmMain &w = s.f.window();
    if (panel) {
        w.findChild<QAction *>(QStringLiteral("mnuSet_GUI"))->trigger();
        auto *rx = w.findChild<PicGUI *>(QStringLiteral("PicGUI"))->findChild<QLineEdit *>(QStringLiteral("TxtRxFreqGUI"));
        QVERIFY(rx);
        rx->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(rx));
        rx->selectAll();
        QTest::keyClicks(rx, QStringLiteral("147.5"));
    } else {
        auto *grid = w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"));
        grid->setFocus();
        grid->setCurrentCell(1, kRxColumn);
        // Each key to the widget with the focus: the first opens the editor.
        for (QChar key : QStringLiteral("147.5"))
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        QVERIFY(QApplication::focusWidget() != grid); // the editor is open
    }
    QVERIFY(s.activateOther());
    QVERIFY(!s.document().isModified()); // still only typed
    QSignalSpy waiting(s.watch(), &DocumentFileWatch::changeWaiting);
    writeOver(s.path, fileWith(s.saved, 5, "150.0"), How::RenamedOver);
    QTRY_VERIFY(!waiting.isEmpty());

    s.prompter.choices = {1}; // keep this document
    QVERIFY(s.activateWindow());
    QTRY_COMPARE(int(s.prompter.questions.size()), 1);
    QCOMPARE(s.prompter.questions.front().text, UiText(text::FileChangedKeepOrReload).arg(QStringLiteral("a.dat")));
    QCOMPARE(s.f.cell(1, kRxColumn), QStringLiteral("147.50000"));
    QCOMPARE(s.f.cell(5, kRxColumn), QString());
    QVERIFY(s.document().isModified());
}

void FileWatchTest::modifiedDocumentIsToldOnceWhenActive_data()
{
    QTest::addColumn<int>("choice");
    QTest::newRow("keep this document") << 1;
    QTest::newRow("reload") << 0;
}

void FileWatchTest::modifiedDocumentIsToldOnceWhenActive()
{
    QFETCH(int, choice);
    Scene s;
    QVERIFY(s.activateWindow());
    s.editChannel1();
    QVERIFY(s.activateOther());
    QSignalSpy waiting(s.watch(), &DocumentFileWatch::changeWaiting);

    // Two changes while the window is inactive: one message when it is active again.
    writeOver(s.path, fileWith(s.saved, 5, "150.0"), How::InPlace);
    writeOver(s.path, fileWith(s.saved, 5, "152.0"), How::RenamedOver);
    QTRY_VERIFY(!waiting.isEmpty());
    QVERIFY(s.prompter.questions.empty());

    s.prompter.choices = {choice};
    QVERIFY(s.activateWindow());
    QTRY_COMPARE(int(s.prompter.questions.size()), 1);
    const auto &question = s.prompter.questions.front();
    QCOMPARE(question.text, UiText(text::FileChangedKeepOrReload).arg(QStringLiteral("a.dat")));
    QCOMPARE(question.choices, (QStringList{UiText(text::Reload), UiText(text::KeepThisDocument)}));
    const QString shown = QDir::toNativeSeparators(s.path);
    if (choice == 1) {
        QCOMPARE(s.f.cell(1, kRxColumn), QStringLiteral("147.50000"));
        QCOMPARE(s.f.cell(5, kRxColumn), QString());
        QVERIFY(s.document().isModified());
        QCOMPARE(statusLines(s.f.window()).last(), UiText(text::FileChangedKept).arg(shown));
    } else {
        QCOMPARE(s.f.cell(1, kRxColumn), QStringLiteral("146.00000"));
        QCOMPARE(s.f.cell(5, kRxColumn), QStringLiteral("152.00000"));
        QVERIFY(!s.document().isModified());
        QCOMPARE(s.document().undoCount(), std::size_t(0));
        QCOMPARE(statusLines(s.f.window()).last(), UiText(text::FileReloadedDiscarded).arg(shown));
    }

    // Coming back again tells nothing new: the file is as it was when told.
    QVERIFY(s.activateOther());
    QVERIFY(s.activateWindow());
    QCOMPARE(int(s.prompter.questions.size()), 1);
}

void FileWatchTest::saveOverAChangedFileAsks_data()
{
    QTest::addColumn<int>("choice");
    QTest::newRow("replace") << 0;
    QTest::newRow("reload") << 1;
    QTest::newRow("save as") << 2;
    QTest::newRow("cancel") << 3;
}

void FileWatchTest::saveOverAChangedFileAsks()
{
    QFETCH(int, choice);
    // The window is never active here: only Save finds the change.
    Scene s;
    s.editChannel1();
    const Bytes theirs = fileWith(s.saved, 5, "150.0");
    writeOver(s.path, theirs, How::RenamedOver);
    const QString other = s.f.path(QStringLiteral("b.dat"));
    s.prompter.fileNames = {other};
    s.prompter.choices = {choice};

    s.save();
    QCOMPARE(int(s.prompter.questions.size()), 1);
    const auto &question = s.prompter.questions.front();
    QCOMPARE(question.text, UiText(text::FileChangedSaveQuestion).arg(QStringLiteral("a.dat")));
    QCOMPARE(question.choices, (QStringList{UiText(text::Replace), UiText(text::Reload),
                                            UiText(text::SaveUnderAnotherName), UiText(text::Cancel)}));
    const Bytes ours = *EncodeDataFile(s.document().image().bytes());
    switch (choice) {
    case 0: {
        QVERIFY(contentOf(s.path) == ours);
        QVERIFY(!s.document().isModified());
        // What the other program wrote is kept, and the status window says where.
        const QStringList kept = QDir(s.f.backupFolder()).entryList({QStringLiteral("*_replaced.dat")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QVERIFY(contentOf(QDir(s.f.backupFolder()).filePath(kept.front())) == theirs);
        QVERIFY(statusLines(s.f.window()).last().contains(kept.front()));
        break;
    }
    case 1:
        QVERIFY(contentOf(s.path) == theirs);
        QCOMPARE(s.f.cell(5, kRxColumn), QStringLiteral("150.00000"));
        QCOMPARE(s.f.cell(1, kRxColumn), QStringLiteral("146.00000"));
        QVERIFY(!s.document().isModified());
        QCOMPARE(s.document().undoCount(), std::size_t(0));
        break;
    case 2:
        QCOMPARE(s.prompter.dialogs.last(), s.path);
        QVERIFY(contentOf(s.path) == theirs);
        QVERIFY(contentOf(other) == ours);
        QCOMPARE(QString::fromStdString(s.document().path()), other);
        QVERIFY(!s.document().isModified());
        break;
    default:
        QVERIFY(contentOf(s.path) == theirs);
        QVERIFY(s.document().isModified());
        QCOMPARE(QString::fromStdString(s.document().path()), s.path);
        break;
    }
    if (choice != 2)
        QCOMPARE(s.prompter.fileNames.size(), std::size_t(1)); // no Save dialog

    // Once replaced or reloaded, the next Save writes without a question.
    if (choice <= 1) {
        s.editChannel1();
        s.save();
        QCOMPARE(int(s.prompter.questions.size()), 1);
        QVERIFY(contentOf(s.path) == *EncodeDataFile(s.document().image().bytes()));
    }
}

void FileWatchTest::removedFile()
{
    Scene s;
    QVERIFY(s.activateWindow());
    QVERIFY(QFile::remove(s.path));
    QTRY_COMPARE(int(s.prompter.questions.size()), 1);
    QCOMPARE(s.prompter.questions.front().text, UiText(text::FileRemovedOnDisk).arg(QStringLiteral("a.dat")));
    QCOMPARE(statusLines(s.f.window()).last(),
             UiText(text::FileRemovedLine).arg(QDir::toNativeSeparators(s.path)));
    QCOMPARE(s.f.cell(1, kRxColumn), QStringLiteral("146.00000"));

    // Nothing stands there to be replaced: Save writes the file again without a question.
    s.save();
    QCOMPARE(int(s.prompter.questions.size()), 1);
    QVERIFY(contentOf(s.path) == *EncodeDataFile(s.document().image().bytes()));

    // A file that comes back at the path with other content is a change again.
    s.editChannel1();
    QVERIFY(QFile::remove(s.path));
    QTRY_COMPARE(int(s.prompter.questions.size()), 2);
    writeOver(s.path, fileWith(s.saved, 5, "150.0"), How::InPlace);
    QTRY_COMPARE(int(s.prompter.questions.size()), 3);
    QCOMPARE(s.prompter.questions.back().text, UiText(text::FileChangedKeepOrReload).arg(QStringLiteral("a.dat")));
}

void FileWatchTest::fileThatNoLongerOpens()
{
    Scene s;
    QVERIFY(s.activateWindow());
    writeOver(s.path, Bytes{'n', 'o', 't', ' ', 'd', 'a', 't', 'a'}, How::InPlace);
    QTRY_COMPARE(int(s.prompter.questions.size()), 1);
    QCOMPARE(s.prompter.questions.front().text, UiText(text::FileChangedNotOpenable).arg(QStringLiteral("a.dat")));
    QCOMPARE(s.f.cell(1, kRxColumn), QStringLiteral("146.00000"));

    // The document was kept, so Save asks before it replaces the file.
    s.prompter.choices = {3};
    s.save();
    QCOMPARE(int(s.prompter.questions.size()), 2);
    QCOMPARE(s.prompter.questions.back().text, UiText(text::FileChangedSaveQuestion).arg(QStringLiteral("a.dat")));
    QCOMPARE(contentOf(s.path).size(), std::size_t(8));
}

void FileWatchTest::ownSaveGivesNoNotice()
{
    Scene s;
    QVERIFY(s.activateWindow());
    QVERIFY(s.activateOther());
    QSignalSpy waiting(s.watch(), &DocumentFileWatch::changeWaiting);
    s.editChannel1();
    s.save();
    // The system reported the save (a new file renamed over the old one)...
    QTRY_VERIFY(!waiting.isEmpty());
    // ... and coming back to the window finds the file as the window wrote it.
    const QStringList lines = statusLines(s.f.window());
    QVERIFY(s.activateWindow());
    QVERIFY(s.prompter.questions.empty());
    QCOMPARE(statusLines(s.f.window()), lines);

    // Saving while the window is active, then another program's change: only that change is told.
    s.editChannel1();
    {
        auto group = s.document().edit({text::EditChannelStep, 2});
        SetRxFrequency(group, 2, "148.0");
    }
    s.save();
    const QStringList linesOfSave = statusLines(s.f.window());
    QVERIFY(linesOfSave.size() > lines.size()); // where the replaced content was kept
    writeOver(s.path, fileWith(s.document().image().bytes(), 5, "150.0"), How::InPlace);
    QTRY_COMPARE(s.f.cell(5, kRxColumn), QStringLiteral("150.00000"));
    QCOMPARE(s.f.cell(2, kRxColumn), QStringLiteral("148.00000"));
    QVERIFY(s.prompter.questions.empty());
    QCOMPARE(statusLines(s.f.window()), linesOfSave + QStringList{UiText(text::FileChangedReloaded).arg(QDir::toNativeSeparators(s.path))});
}

void FileWatchTest::commandLineImportIsNoticed()
{
    // quillon-cli import changes channel 5 of the open file while a frequency is typed in the
    // window: Save no longer replaces the file without a word.
    Scene s;
    MemoryImage changed;
    changed.assign(s.document().image().bytes());
    SetRxFrequency(changed, s.document().bands(), 5, "150.0");
    const QString csv = s.f.path(QStringLiteral("in.csv"));
    const std::string text = ExportChannelsCsv(changed, 0);
    writeOver(csv, Bytes(text.begin(), text.end()), How::InPlace);
    QProcess cli;
    cli.start(QStringLiteral(QUILLON_CLI), {QStringLiteral("import"), s.path, csv, QStringLiteral("--no-backup")});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);

    s.editChannel1();
    s.prompter.choices = {3};
    s.save();
    QCOMPARE(int(s.prompter.questions.size()), 1);
    QCOMPARE(s.prompter.questions.front().text, UiText(text::FileChangedSaveQuestion).arg(QStringLiteral("a.dat")));
    MemoryImage::Bytes onDisk{};
    FileError error;
    QCOMPARE(OpenDataFile(s.path, &onDisk, &error), OpenResult::Opened);
    QVERIFY(onDisk == changed.bytes());
}

std::unique_ptr<QObject> makeFileWatchTest()
{
    return std::make_unique<FileWatchTest>();
}

#include "filewatch_test.moc"
