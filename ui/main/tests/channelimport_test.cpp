// File > Import Channels and File > Export Channels of the main window, with the file dialogs and
// message boxes answered by a ScriptedPrompter.

#include <QAction>
#include <QFile>
#include <QTest>

#include "model/channelrecord.h"
#include "text/stringtable.h"
#include "ui/channels/channelgrid.h"
#include "ui/common/prompter.h"
#include "ui/main/tests/windowfixture.h"

using namespace quillon;

namespace {

constexpr int kLowText = 1214;
constexpr int kPowerColumn = 5;
constexpr int kLastTableColumn = 13;

void trigger(frmMain &window, const char *item)
{
    window.menuItem(QLatin1String(item))->trigger();
}

void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QByteArray readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ChannelImportTest : public QObject {
    Q_OBJECT

private slots:
    void exportThenImportChangesNothing_data();
    void exportThenImportChangesNothing();
    void importIsOneUndoStep();
    void badFileNamesLineAndColumnAndChangesNothing_data();
    void badFileNamesLineAndColumnAndChangesNothing();
};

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
    window.menuItem(languageItem)->trigger();
    f.programChannels(1, Channels::kCount);
    const MemoryImage::Bytes before = window.image().bytes();
    const std::size_t steps = window.document().undoCount();

    ScriptedPrompter prompter;
    prompter.fileNames = {f.path(QStringLiteral("channels")), f.path(QStringLiteral("channels.csv"))};
    trigger(window, "mnuFile_ExportChannels");
    QCOMPARE(prompter.dialogs, QStringList{QStringLiteral("Untitled.csv")});
    const QByteArray csv = readText(f.path(QStringLiteral("channels.csv")));
    QVERIFY(csv.startsWith("CH,RX Freq,"));
    // The row of channel 1 holds the table's cell texts, in the current language (Low power).
    QStringList row{QStringLiteral("1")};
    for (int column = 1; column <= kLastTableColumn; ++column)
        row << f.cell(1, column);
    QVERIFY2(csv.contains("\r\n" + row.join(QLatin1Char(',')).toUtf8() + ","), csv.left(300).constData());
    QCOMPARE(f.cell(1, kPowerColumn), QString::fromStdString(StringTable::instance().text(kLowText, language)));

    trigger(window, "mnuFile_ImportChannels");
    QVERIFY(prompter.questions.empty());
    QVERIFY(window.image().bytes() == before);
    QCOMPARE(window.document().undoCount(), steps);
}

void ChannelImportTest::importIsOneUndoStep()
{
    WindowFixture f;
    frmMain &window = f.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const MemoryImage::Bytes before = window.image().bytes();
    writeText(f.path(QStringLiteral("in.csv")), "CH,RX Freq,CH.Name\r\n5,146.525,Ch five\r\n9,147.000,\r\n");

    ScriptedPrompter prompter;
    prompter.fileNames = {f.path(QStringLiteral("in.csv"))};
    trigger(window, "mnuFile_ImportChannels");
    QVERIFY(prompter.questions.empty());
    QCOMPARE(f.cell(5, 1), QStringLiteral("146.52500"));
    QCOMPARE(f.cell(9, 1), QStringLiteral("147.00000"));
    QCOMPARE(window.document().undoCount(), std::size_t{1});
    QVERIFY(window.document().isModified());

    QTest::keyClick(window.channelGrid(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(window.image().bytes() == before);
    QCOMPARE(f.cell(5, 1), QString());
    QVERIFY(!window.document().isModified());
}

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
    window.menuItem(languageItem)->trigger();
    const MemoryImage::Bytes before = window.image().bytes();
    writeText(f.path(QStringLiteral("bad.csv")), "CH,RX Freq\r\n5,146.525\r\n6,abc\r\n");

    ScriptedPrompter prompter;
    prompter.fileNames = {f.path(QStringLiteral("bad.csv"))};
    trigger(window, "mnuFile_ImportChannels");
    QCOMPARE(prompter.questions.size(), std::size_t{1});
    QCOMPARE(prompter.questions[0].text, message);
    QVERIFY(window.image().bytes() == before);
    QCOMPARE(window.document().undoCount(), std::size_t{0});
    QVERIFY(!window.document().isModified());
}

QTEST_MAIN(ChannelImportTest)
#include "channelimport_test.moc"
