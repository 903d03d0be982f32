// Undo and Redo in the main window: every edit of the document is one step back and forward.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "model/channelrecord.h"
#include "ui/channels/channelgrid.h"
#include "ui/common/tests/scriptedprompter.h"
#include "ui/main/maincommands.h"
#include "windowfixture.h"

namespace quillon {
namespace {

QByteArray recordBytes(frmMain &window, int channel)
{
    const auto &bytes = window.document().image().bytes();
    const int address = Channels::recordAddress(channel);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()) + address, Channels::kRecordSize);
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void typedChannelUndoAndRedo();
    void insertUndoneRestoresEveryMovedRow();
    void optionalFeaturesSaveUndone();
    void replacingTheDocumentEmptiesTheHistory();
};

void UndoTest::typedChannelUndoAndRedo()
{
    WindowFixture f;
    frmMain &window = f.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *undo = window.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"));
    QAction *redo = window.findChild<QAction *>(QStringLiteral("mnuEdit_Redo"));
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    const QString title = window.windowTitle();

    ChannelGrid *grid = window.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"));
    grid->setCurrentCell(5, 1);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_1);
    auto *editor = grid->findChild<QLineEdit *>(QStringLiteral("txtMemChannel"));
    QTest::keyClicks(editor, QStringLiteral("46.525"));
    QTest::keyClick(editor, Qt::Key_Return);
    const QByteArray typed = recordBytes(window, 5);
    QCOMPARE(typed.toHex(' '), QByteArray("14 65 25 00 14 65 25 00 ff ff ff ff 04 00 46 00"));
    QVERIFY(window.document().isModified());
    QVERIFY(undo->isEnabled());

    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(recordBytes(window, 5), QByteArray(Channels::kRecordSize, char(0xFF)));
    QCOMPARE(f.cell(5, 1), QString());
    QVERIFY(!window.document().isModified());
    QCOMPARE(window.windowTitle(), title);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());

    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(recordBytes(window, 5), typed);
    QCOMPARE(f.cell(5, 1), QStringLiteral("146.52500"));
    QVERIFY(window.document().isModified());

    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(recordBytes(window, 5), typed);

    // Undo chosen while the editor is open first commits the edit, then takes it back.
    grid->setCurrentCell(6, 1);
    QTest::keyClick(grid, Qt::Key_1);
    QTest::keyClicks(editor, QStringLiteral("47"));
    QVERIFY(grid->isEditing());
    undo->trigger();
    QVERIFY(!grid->isEditing());
    QCOMPARE(recordBytes(window, 6), QByteArray(Channels::kRecordSize, char(0xFF)));
    QVERIFY(redo->isEnabled());
}

void UndoTest::insertUndoneRestoresEveryMovedRow()
{
    WindowFixture f;
    frmMain &window = f.window();
    f.programChannels(1, 127);
    window.document().takeSnapshot();
    const auto before = window.document().image().bytes();

    window.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->setCurrentCell(3, 1);
    window.findChild<QToolButton *>(QStringLiteral("Insert"))->defaultAction()->trigger();
    QCOMPARE(recordBytes(window, 3), QByteArray(Channels::kRecordSize, char(0xFF)));
    QCOMPARE(f.cell(4, 8), QString());
    QVERIFY(window.document().image().bytes() != before);

    window.findChild<MainCommands *>(QStringLiteral("MainCommands"))->undo();
    QVERIFY(window.document().image().bytes() == before);
    QVERIFY(!window.document().isModified());
    QCOMPARE(f.cell(3, 1), QStringLiteral("146.02500"));
    QCOMPARE(f.cell(127, 1), QStringLiteral("147.57500"));
    QCOMPARE(f.cell(128, 1), QString());

    window.findChild<MainCommands *>(QStringLiteral("MainCommands"))->redo();
    QCOMPARE(f.cell(4, 1), QStringLiteral("146.02500"));
    QCOMPARE(f.cell(128, 1), QStringLiteral("147.57500"));
}

void UndoTest::optionalFeaturesSaveUndone()
{
    WindowFixture f;
    frmMain &window = f.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *manual = window.findChild<QAction *>(QStringLiteral("mnuSet_Manual"));
    const auto before = window.document().image().bytes();

    // Two Saves in one visit of the window: two steps.
    QTimer::singleShot(0, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        dialog->findChild<QCheckBox *>(QStringLiteral("ChkManual"))->setChecked(false);
        dialog->findChild<QPushButton *>(QStringLiteral("CmdOps0"))->click();
        dialog->findChild<QCheckBox *>(QStringLiteral("ChkManual"))->setChecked(true);
        dialog->findChild<QPushButton *>(QStringLiteral("CmdOps0"))->click();
        dialog->close();
    });
    window.findChild<QAction *>(QStringLiteral("mnuProgram_Optional"))->trigger();
    QVERIFY(window.document().image().bytes() != before); // the first Save writes the pages' settings
    QCOMPARE(window.document().undoCount(), std::size_t(2));

    window.findChild<MainCommands *>(QStringLiteral("MainCommands"))->undo();
    QVERIFY(!manual->isChecked());
    QCOMPARE(window.document().image().byte(0x831) & 0x10, 0);
    window.findChild<MainCommands *>(QStringLiteral("MainCommands"))->undo();
    QVERIFY(window.document().image().bytes() == before);
    QVERIFY(manual->isChecked());
    QVERIFY(!window.document().isModified());
}

void UndoTest::replacingTheDocumentEmptiesTheHistory()
{
    WindowFixture f;
    frmMain &window = f.window();
    f.programChannels(1, 3);
    QVERIFY(window.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"))->isEnabled());
    ScriptedPrompter prompter;
    prompter.answers = {Answer::Ok};
    window.findChild<QAction *>(QStringLiteral("mnuFile_New"))->trigger();
    QVERIFY(!window.document().canUndo());
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("mnuEdit_Undo"))->isEnabled());
    QCOMPARE(f.cell(1, 1), QString());
}

} // namespace quillon

QTEST_MAIN(quillon::UndoTest)
#include "undo_test.moc"
