// File > Import Channels and File > Export Channels of the main window, with the file dialogs and
// message boxes answered by a ScriptedPrompter.

#include <QAction>
#include <QFile>
#include <QTest>

#include "model/channelrecord.h"
#include "text/stringtable.h"
#include "ui/channels/channelgrid.h"
#include "ui/common/tests/scriptedprompter.h"
#include "ui/main/tests/windowfixture.h"

using namespace quillon;

namespace {

// Drives the main window's Import Channels and Export Channels actions from start to finish. Each
// test builds a WindowFixture and picks the language by firing a menu action. A ScriptedPrompter
// answers the file dialogs and message boxes from queued file names and file-type choices, and
// records what was asked. The test then checks the CSV bytes on disk, the table cells, the
// document's memory image and its undo count. The string-table key kLowText names the text that
// the power column of channel 1 must show in either language after programChannels.
constexpr int kLowText = 1214;
// The power column lies inside 1..kLastTableColumn, so its language-dependent text is also part of
// the exported row that the round trip compares.
constexpr int kPowerColumn = 5;
// Columns 1 to 13 follow the CH number in the expected row. The row is matched with a trailing
// comma, so the export must carry at least one more field than the table shows.
constexpr int kLastTableColumn = 13;

// Fires the main window's QAction with this object name. The import or export runs inside trigger,
// so the checks that follow see its finished result.
void trigger(frmMain &window, const char *item)
{
    window.findChild<QAction *>(QLatin1String(item))->trigger();
}

// Replaces the file's whole content with the given bytes. A QVERIFY failure inside this void
// helper marks the test failed but only returns from the helper, not from the calling test.
void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Returns the whole file, or an empty array when it cannot be opened, so a missing export shows up
// as a failed content check in the caller.
QByteArray readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Test object handed out by makeChannelImportTest. Each private slot is a QtTest case, and a slot
// ending in _data supplies the rows that its namesake runs once per row.
class ChannelImportTest : public QObject {
    Q_OBJECT

private slots:
    void exportThenImportChangesNothing_data();
    void exportThenImportChangesNothing();
    void importIsOneUndoStep();
    void badFileNamesLineAndColumnAndChangesNothing_data();
    void badFileNamesLineAndColumnAndChangesNothing();
    void exportOffersChirpInADialogOfItsOwn();
    void importReadsChirpAndOtherEncodings();
    void tooLargeFileIsNamedWithTheLimit_data();
    void tooLargeFileIsNamedWithTheLimit();
};

// Each row pairs the object name of a language menu item with the language index it selects. The
// index is stored as int so that QFETCH and the comparison with kChinese work on plain ints.
void ChannelImportTest::exportThenImportChangesNothing_data()
{
    QTest::addColumn<QString>("languageItem");
    QTest::addColumn<int>("language");
    QTest::newRow("English") << "mnuSet_LanE" << int(kEnglish);
    QTest::newRow("Chinese") << "mnuSet_LanC" << int(kChinese);
}

// The export is written in the current language; importing it back writes not a byte and
// leaves no undo step at all (an edit group that changed nothing is no step).
void ChannelImportTest::exportThenImportChangesNothing()
{
    QFETCH(QString, languageItem);
    QFETCH(int, language);
    WindowFixture f;
    frmMain &window = f.window();
    window.findChild<QAction *>(languageItem)->trigger();
    // Every channel from 1 to Channels::kCount holds data, so a faulty round trip of any channel
    // record would change the image.
    f.programChannels(1, Channels::kCount);
    // The image bytes and the undo count are taken before the export and compared after the
    // re-import, which shows that the import wrote nothing and added no step.
    const MemoryImage::Bytes before = window.document().image().bytes();
    const std::size_t steps = window.document().undoCount();

    ScriptedPrompter prompter;
    // The first name has no suffix and answers the export dialog; the file is then read back as
    // channels.csv, so the export is expected to add the suffix. The second name answers the
    // import's dialog.
    prompter.fileNames = {f.path(QStringLiteral("channels")), f.path(QStringLiteral("channels.csv"))};
    trigger(window, "mnuFile_ExportChannels");
    // prompter.dialogs records the name each file dialog proposed. An untitled document proposes
    // Untitled.csv, and exactly one dialog was opened.
    QCOMPARE(prompter.dialogs, QStringList{QStringLiteral("Untitled.csv")});
    QByteArray csv = readText(f.path(QStringLiteral("channels.csv")));
    // A Chinese export starts with a byte-order mark, by which spreadsheets know the encoding.
    QCOMPARE(csv.startsWith("\xEF\xBB\xBF"), language == kChinese);
    // Strips the three byte-order-mark bytes in Chinese, so the header check below is the same for
    // both languages.
    csv.remove(0, language == kChinese ? 3 : 0);
    QVERIFY(csv.startsWith("CH,RX Freq,"));
    // The row of channel 1 holds the table's cell texts, in the current language (Low power).
    QStringList row{QStringLiteral("1")};
    for (int column = 1; column <= kLastTableColumn; ++column)
        row << f.cell(1, column);
    // The row is searched after a CRLF and with a trailing comma, so it must begin a line. The
    // failure message prints the first 300 bytes of the export.
    QVERIFY2(csv.contains("\r\n" + row.join(QLatin1Char(',')).toUtf8() + ","), csv.left(300).constData());
    QCOMPARE(f.cell(1, kPowerColumn), QString::fromStdString(StringTable::instance().text(kLowText, language)));

    // The import reads the file just exported, through the second queued name.
    trigger(window, "mnuFile_ImportChannels");
    // No message box appears: a file exported by the program raises neither an error nor a warning
    // when read back.
    QVERIFY(prompter.questions.empty());
    QVERIFY(window.document().image().bytes() == before);
    QCOMPARE(window.document().undoCount(), steps);
}

void ChannelImportTest::importIsOneUndoStep()
{
    WindowFixture f;
    frmMain &window = f.window();
    // The window is shown and exposed before Ctrl+Z is sent to its grid further down.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const MemoryImage::Bytes before = window.document().image().bytes();
    // The header names only three columns and channel 9 has an empty name, so an import may carry
    // a subset of columns. The table shows frequencies with five decimals, for example 146.525 as
    // 146.52500.
    writeText(f.path(QStringLiteral("in.csv")), "CH,RX Freq,CH.Name\r\n5,146.525,Ch five\r\n9,147.000,\r\n");

    ScriptedPrompter prompter;
    prompter.fileNames = {f.path(QStringLiteral("in.csv"))};
    trigger(window, "mnuFile_ImportChannels");
    QVERIFY(prompter.questions.empty());
    QCOMPARE(f.cell(5, 1), QStringLiteral("146.52500"));
    QCOMPARE(f.cell(9, 1), QStringLiteral("147.00000"));
    // Two channel rows applied by one import make a single undo step, and the document becomes
    // modified.
    QCOMPARE(window.document().undoCount(), std::size_t{1});
    QVERIFY(window.document().isModified());

    // A single Ctrl+Z on the grid restores the image byte for byte and clears the modified flag,
    // because the document was unmodified before the import.
    QTest::keyClick(window.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid")), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(window.document().image().bytes() == before);
    QCOMPARE(f.cell(5, 1), QString());
    QVERIFY(!window.document().isModified());
}

// The expected text per language names the column as RX Freq in both, as spelled in the file's
// header.
void ChannelImportTest::badFileNamesLineAndColumnAndChangesNothing_data()
{
    QTest::addColumn<QString>("languageItem");
    QTest::addColumn<QString>("message");
    QTest::newRow("English") << "mnuSet_LanE"
                             << "The channels were not imported, nothing was changed: line 3, column RX Freq: "
                                "frequency \"abc\" is not a decimal number in MHz (digits and one full stop)";
    QTest::newRow("Chinese") << "mnuSet_LanC"
                             << "信道未导入，数据未作任何更改：第 3 行，RX Freq 列：频率 \"abc\" 不是以 MHz "
                                "为单位的十进制数（只能有数字和一个小数点）";
}

// A bad row after a good one: the message, in the window's language, names the line and the
// column, and the good row is not applied either.
void ChannelImportTest::badFileNamesLineAndColumnAndChangesNothing()
{
    QFETCH(QString, languageItem);
    QFETCH(QString, message);
    WindowFixture f;
    frmMain &window = f.window();
    window.findChild<QAction *>(languageItem)->trigger();
    const MemoryImage::Bytes before = window.document().image().bytes();
    writeText(f.path(QStringLiteral("bad.csv")), "CH,RX Freq\r\n5,146.525\r\n6,abc\r\n");

    ScriptedPrompter prompter;
    prompter.fileNames = {f.path(QStringLiteral("bad.csv"))};
    trigger(window, "mnuFile_ImportChannels");
    // Exactly one message box appears, and its text must match the row's expected text character
    // for character.
    QCOMPARE(prompter.questions.size(), std::size_t{1});
    QCOMPARE(prompter.questions[0].text, message);
    QVERIFY(window.document().image().bytes() == before);
    // An undo count of zero shows that the refused import left no step at all, not even an empty
    // one.
    QCOMPARE(window.document().undoCount(), std::size_t{0});
    QVERIFY(!window.document().isModified());
}

// Export Channels has a title of its own and offers CHIRP's format beside the table's; a CHIRP
// export imports back without a change.
void ChannelImportTest::exportOffersChirpInADialogOfItsOwn()
{
    WindowFixture f;
    frmMain &window = f.window();
    // Chinese is chosen so that the dialog title and filter texts checked below are the Chinese
    // ones.
    window.findChild<QAction *>(QStringLiteral("mnuSet_LanC"))->trigger();
    f.programChannels(1, Channels::kCount);
    const MemoryImage::Bytes before = window.document().image().bytes();
    const std::size_t steps = window.document().undoCount();

    ScriptedPrompter prompter;
    prompter.fileNames = {f.path(QStringLiteral("chirp")), f.path(QStringLiteral("chirp.csv"))};
    // fileTypes selects the second filter, index 1, which is the CHIRP format in the export
    // dialog.
    prompter.fileTypes = {1};
    trigger(window, "mnuFile_ExportChannels");
    QCOMPARE(prompter.dialogTitles, QStringList{QStringLiteral("导出信道")});
    // The recorded filters of each dialog are 'description|pattern' strings. The table's own CSV
    // comes first and CHIRP's second.
    QCOMPARE(prompter.dialogFilters.at(0), (QStringList{QStringLiteral("CSV 文件 (*.csv)|*.csv"),
                                                        QStringLiteral("CHIRP CSV 文件 (*.csv)|*.csv")}));
    const QByteArray csv = readText(f.path(QStringLiteral("chirp.csv")));
    // The CHIRP header line must come first, followed by the row of location 1.
    QVERIFY2(csv.startsWith("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                            "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n1,"),
             csv.left(300).constData());

    // The import is handed chirp.csv. It must recognise the CHIRP layout from the header to
    // restore every byte, which the image and undo-count checks then confirm.
    trigger(window, "mnuFile_ImportChannels");
    QVERIFY(prompter.questions.empty());
    QVERIFY(window.document().image().bytes() == before);
    QCOMPARE(window.document().undoCount(), steps);
}

// A CHIRP file saved by a Chinese spreadsheet (GB18030) is recognised by its header and decoded;
// a row the radio cannot hold is skipped with a warning naming line and column.
void ChannelImportTest::importReadsChirpAndOtherEncodings()
{
    WindowFixture f;
    frmMain &window = f.window();
    writeText(f.path(QStringLiteral("gbk.csv")), "location,name,frequency,duplex,offset,mode\r\n"
                                                 "5,\xD6\xD0" "A,146.940000,-,0.600000,FM\r\n"
                                                 "6,B,146.52,,,AM\r\n");
    ScriptedPrompter prompter;
    prompter.fileNames = {f.path(QStringLiteral("gbk.csv"))};
    trigger(window, "mnuFile_ImportChannels");
    // Duplex - with offset 0.6 puts TX 0.6 MHz below RX: 146.94 - 0.6 = 146.34, shown as 146.34000
    // in column 2.
    QCOMPARE(f.cell(5, 1), QStringLiteral("146.94000"));
    QCOMPARE(f.cell(5, 2), QStringLiteral("146.34000"));
    // The non-ASCII character cannot be stored, so the name in column 8 keeps only A.
    QCOMPARE(f.cell(5, 8), QStringLiteral("A"));
    // Channel 6 stays empty because its AM row is skipped.
    QCOMPARE(f.cell(6, 1), QString());
    QCOMPARE(prompter.questions.size(), std::size_t{1});
    QCOMPARE(prompter.questions[0].text,
             QStringLiteral("gbk.csv has warnings. Nothing is imported until you choose Import.\n"
                            "line 2, column name: name \"\u4E2DA\" does not fit this radio's names (at most 7 "
                            "characters with codes 32-122); it is stored as \"A\"\n"
                            "line 3, column mode: mode \"AM\" is not one this radio has (FM, NFM); the row is skipped"));
}

// The limit in the message is 1048576 bytes, that is 1024 * 1024.
void ChannelImportTest::tooLargeFileIsNamedWithTheLimit_data()
{
    QTest::addColumn<QString>("languageItem");
    QTest::addColumn<QString>("message");
    QTest::newRow("English") << "mnuSet_LanE"
                             << "big.csv holds more than 1048576 bytes, more than a channel CSV file can; nothing "
                                "was imported.";
    QTest::newRow("Chinese") << "mnuSet_LanC" << "big.csv 超过 1048576 字节，超出了信道 CSV 文件的大小；未导入任何内容。";
}

// A file over the size limit is refused in the window's language, with its name and the limit.
void ChannelImportTest::tooLargeFileIsNamedWithTheLimit()
{
    QFETCH(QString, languageItem);
    QFETCH(QString, message);
    WindowFixture f;
    frmMain &window = f.window();
    window.findChild<QAction *>(languageItem)->trigger();
    // An 11-byte header plus 1048576 newlines makes 1048587 bytes, just over the limit. The
    // content is otherwise harmless, so only the size can cause the refusal.
    writeText(f.path(QStringLiteral("big.csv")), "CH,RX Freq\n" + QByteArray(1024 * 1024, '\n'));
    ScriptedPrompter prompter;
    prompter.fileNames = {f.path(QStringLiteral("big.csv"))};
    trigger(window, "mnuFile_ImportChannels");
    QCOMPARE(prompter.questions.size(), std::size_t{1});
    QCOMPARE(prompter.questions[0].text, message);
    // No undo step exists because the refused file changed nothing.
    QCOMPARE(window.document().undoCount(), std::size_t{0});
}

// Factory for the test runner; the caller owns the returned object.
std::unique_ptr<QObject> makeChannelImportTest()
{
    return std::make_unique<ChannelImportTest>();
}

#include "channelimport_test.moc"
