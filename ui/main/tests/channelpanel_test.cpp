// The single-channel panel in the main window: the switch and what follows it (menus, toolbar,
// table), channel operations and the language switch while it is shown; the windows of the
// Radio item and of the memory map gesture.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "model/channelrecord.h"
#include "text/stringtable.h"
#include "ui/auxiliary/frmmemorymap.h"
#include "ui/auxiliary/frmradio.h"
#include "ui/common/celleditor.h"
#include "ui/common/gridview.h"
#include "ui/channels/channelgrid.h"
#include "ui/channels/picgui.h"
#include "ui/main/maintoolbar.h"
#include "ui/main/tests/windowfixture.h"

using namespace quillon;

// Exercises the single-channel panel (PicGUI) inside the main window, and the modal windows opened
// by the Radio menu item and by a toolbar mouse gesture. init builds a fresh WindowFixture for
// every test, programs channels 1 to 3 and shows the window, and cleanup destroys it, so no window
// state carries from one test to the next. Widgets are found by object name. Modal dialogs are
// driven from QTimer::singleShot(0) callbacks queued before the call that opens them: the dialog
// blocks that call in its own event loop, which then runs the queued callback. Results are checked
// through image bytes, undo and redo, and table cells.
class ChannelPanelTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        // Channels 1 to 3 hold data, so channel 2 has values for the panel to show and channel 3 a
        // power setting for the memory-map test.
        f->programChannels(1, 3);
        f->window().show();
    }
    void cleanup() { f.reset(); }

    // Showing the panel through the mnuSet_GUI toggle disables what edits the table: the Edit
    // menu, the Copy, Paste and Clear buttons, and the grid itself. Hiding it enables them again,
    // with Paste off until something has been copied.
    void switchFollowsMenusAndToolbar()
    {
        frmMain &w = f->window();
        QAction *gui = w.findChild<QAction *>(QStringLiteral("mnuSet_GUI"));
        gui->trigger();
        QVERIFY(w.findChild<PicGUI *>(QStringLiteral("PicGUI"))->isShown());
        QVERIFY(gui->isChecked());
        QVERIFY(!w.findChild<QMenu *>(QStringLiteral("mnuEdit"))->menuAction()->isEnabled());
        for (const char *key : {"Copy", "Paste", "Clear"})
            QVERIFY(!w.findChild<QToolButton *>(QLatin1String(key))->defaultAction()->isEnabled());
        QVERIFY(!w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->isEnabled());

        gui->trigger();
        QVERIFY(!w.findChild<PicGUI *>(QStringLiteral("PicGUI"))->isShown());
        QVERIFY(!gui->isChecked());
        QVERIFY(w.findChild<QMenu *>(QStringLiteral("mnuEdit"))->menuAction()->isEnabled());
        QVERIFY(w.findChild<QToolButton *>(QStringLiteral("Copy"))->defaultAction()->isEnabled());
        QVERIFY(
            !w.findChild<QToolButton *>(QStringLiteral("Paste"))->defaultAction()->isEnabled()); // nothing copied yet

        // Copies the current channel while the panel is hidden, then moves to the More column of
        // channel 2 and gives the grid the focus for the key press.
        w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->rowCommands()->copyChannel();
        w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->setCurrentCell(2, static_cast<int>(Column::More));
        w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->setFocus();
        // Return on the More column opens the panel on that row's channel, so the panel's channel
        // field reads 2.
        QTest::keyClick(w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid")), Qt::Key_Return);
        QVERIFY(w.findChild<PicGUI *>(QStringLiteral("PicGUI"))->isShown());
        QCOMPARE(w.findChild<PicGUI *>(QStringLiteral("PicGUI"))
                     ->findChild<QLineEdit *>(QStringLiteral("TxtChannelGUI"))
                     ->text(),
                 QStringLiteral("2"));
        // The panel's close button hides it. The copy made earlier now shows as enabled Paste in
        // both the toolbar and the Edit menu.
        w.findChild<PicGUI *>(QStringLiteral("PicGUI"))
            ->findChild<QPushButton *>(QStringLiteral("CmdCloseGUI"))
            ->click();
        QVERIFY(!w.findChild<PicGUI *>(QStringLiteral("PicGUI"))->isShown());
        QVERIFY(w.findChild<QToolButton *>(QStringLiteral("Paste"))->defaultAction()->isEnabled());
        QVERIFY(w.findChild<QAction *>(QStringLiteral("mnuEdit_Paste"))->isEnabled());
    }

    void channelOperationAndLanguageReloadThePanel()
    {
        frmMain &w = f->window();
        w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->setCurrentCell(2, 1);
        w.findChild<QAction *>(QStringLiteral("mnuSet_GUI"))->trigger();
        auto *rx =
            w.findChild<PicGUI *>(QStringLiteral("PicGUI"))->findChild<QLineEdit *>(QStringLiteral("TxtRxFreqGUI"));
        auto *power =
            w.findChild<PicGUI *>(QStringLiteral("PicGUI"))->findChild<QComboBox *>(QStringLiteral("CboTxPowerGUI"));
        QCOMPARE(rx->text(), f->cell(2, 1));
        const auto before = w.document().image().bytes();

        // Inserting at channel 2 leaves that slot empty. The RX field clears, and the power list
        // is disabled for an empty channel.
        w.findChild<QToolButton *>(QStringLiteral("Insert"))->defaultAction()->trigger();
        QCOMPARE(rx->text(), QString());
        QVERIFY(!power->isEnabled());

        // Deleting the inserted slot brings channel 2's data back into the panel and restores the
        // whole image.
        w.findChild<QToolButton *>(QStringLiteral("Delete"))->defaultAction()->trigger();
        QCOMPARE(rx->text(), f->cell(2, 1));
        QVERIFY(w.document().image().bytes() == before);

        // The language switch reloads the panel's texts, so the power list shows string-table
        // entry 1215 in Chinese. The channel number, the grid's current channel and the image stay
        // unchanged.
        w.switchLanguage(kChinese);
        QCOMPARE(power->currentText(), QString::fromStdString(StringTable::instance().text(1215, kChinese)));
        QCOMPARE(w.findChild<PicGUI *>(QStringLiteral("PicGUI"))
                     ->findChild<QLineEdit *>(QStringLiteral("TxtChannelGUI"))
                     ->text(),
                 QStringLiteral("2"));
        QCOMPARE(w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->currentChannel(), 2);
        QVERIFY(w.document().image().bytes() == before);
        // Sets English again for whatever runs after this test.
        w.switchLanguage(kEnglish);
    }

    void radioItemAndMemoryMapGestureOpenTheirWindows()
    {
        frmMain &w = f->window();
        QStringList opened;
        // closeNext queues a zero-delay callback. The callback records the object name of the
        // active modal widget, or an empty string if there is none, and rejects it when it is a
        // QDialog so that the triggering call returns. opened is captured by reference and stays
        // valid because both callbacks run before this function ends.
        const auto closeNext = [&opened] {
            QTimer::singleShot(0, [&opened] {
                QWidget *modal = QApplication::activeModalWidget();
                opened << (modal ? modal->objectName() : QString());
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
            });
        };
        closeNext();
        w.findChild<QAction *>(QStringLiteral("mnuProgram_Radio"))->trigger();
        closeNext();
        // A right-button release with Shift, Ctrl and Alt held, 5 pixels from the toolbar's right
        // edge and at half its height, is the gesture that opens the memory map.
        QTest::mouseRelease(w.findChild<MainToolBar *>(QStringLiteral("tlbActions")), Qt::RightButton,
                            Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
                            QPoint(w.findChild<MainToolBar *>(QStringLiteral("tlbActions"))->width() - 5,
                                   w.findChild<MainToolBar *>(QStringLiteral("tlbActions"))->height() / 2));
        // The order of the names matters: the Radio item opens frmRadio and the gesture opens
        // frmMemoryMap.
        QCOMPARE(opened, (QStringList{QStringLiteral("frmRadio"), QStringLiteral("frmMemoryMap")}));
    }

    void memoryMapOkShowsInTheTable()
    {
        frmMain &w = f->window();
        // Queued before the signal so that it runs inside the memory map's modal loop. It moves
        // the grid cursor three rows down and twelve columns right, types 0 into the grid and 4
        // into the editor, commits with Return and presses OK.
        QTimer::singleShot(0, [] {
            auto *map = qobject_cast<frmMemoryMap *>(QApplication::activeModalWidget());
            QVERIFY(map);
            // Channel 3's record starts at 0x030: its TX power bit is in 0x03C.
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(map->grid(), Qt::Key_Down);
            for (int i = 0; i < 12; ++i)
                QTest::keyClick(map->grid(), Qt::Key_Right);
            QTest::keyClick(map->grid(), Qt::Key_0);
            QTest::keyClick(map->editor(), Qt::Key_4);
            QTest::keyClick(map->editor(), Qt::Key_Return);
            map->okButton()->click();
        });
        // Channel 3 shows Low before the edit.
        QCOMPARE(f->cell(3, static_cast<int>(Column::TxPower)), QStringLiteral("Low"));
        // The signal opens the memory map, and emit returns only after the modal window has
        // closed.
        emit w.memoryMapRequested();
        QCOMPARE(int(w.document().image().byte(0x03C)), 0x04);
        // After OK has written 0x04 to 0x03C, the table shows High, so the map's OK refreshes the
        // table from the image.
        QCOMPARE(f->cell(3, static_cast<int>(Column::TxPower)), QStringLiteral("High"));
    }

    // A write of the panel, the presets' OK and the memory map's OK are each one step of Ctrl+Z
    // and Ctrl+Y, whole image byte for byte.
    void eachWindowWriteIsOneCtrlZ()
    {
        frmMain &w = f->window();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Checks that the step just taken changed the image, makes the main window active again,
        // and then sends one Ctrl+Z and one Ctrl+Y to the given widget. It expects exactly the
        // earlier image and then the later one, which proves the write was a single undo step.
        const auto undoRedo = [&](QWidget *focus, const MemoryImage::Bytes &before) {
            const auto after = w.document().image().bytes();
            QVERIFY(after != before);
            // The main window is active again once a dialog has closed.
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(w.document().image().bytes() == before);
            QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
            QVERIFY(w.document().image().bytes() == after);
        };

        // The panel: Low chosen in the power list; undone with the focus still in the list.
        w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))->setCurrentCell(2, 1);
        // Opens the panel on channel 2, whose power starts as High.
        w.findChild<QAction *>(QStringLiteral("mnuSet_GUI"))->trigger();
        auto *power =
            w.findChild<PicGUI *>(QStringLiteral("PicGUI"))->findChild<QComboBox *>(QStringLiteral("CboTxPowerGUI"));
        QCOMPARE(power->currentText(), QStringLiteral("High"));
        auto before = w.document().image().bytes();
        power->setFocus();
        // Up in the power list moves from High to Low, and the panel writes that change to the
        // document.
        QTest::keyClick(power, Qt::Key_Up);
        QCOMPARE(power->currentText(), QStringLiteral("Low"));
        undoRedo(power, before);
        // After Ctrl+Y the list shows Low again, so the panel follows redo.
        QCOMPARE(power->currentText(), QStringLiteral("Low"));
        // A further Ctrl+Z with the focus still in the combo box undoes the change, and the list
        // follows back to High.
        QTest::keyClick(power, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(power->currentText(), QStringLiteral("High"));
        // Hides the panel again before the presets dialog opens.
        w.findChild<QAction *>(QStringLiteral("mnuSet_GUI"))->trigger();

        // The presets: preset 1 and the current preset in one OK.
        before = w.document().image().bytes();
        // Inside the presets dialog it types 8 into the grid and 7.5 into the editor, commits,
        // then chooses index 4 in the channel list. All these changes arrive with one OK.
        QTimer::singleShot(0, [] {
            auto *presets = qobject_cast<frmRadio *>(QApplication::activeModalWidget());
            QVERIFY(presets);
            QTest::keyClicks(presets->grid(), QStringLiteral("8"));
            QTest::keyClicks(presets->editor(), QStringLiteral("7.5"));
            QTest::keyClick(presets->editor(), Qt::Key_Return);
            presets->channelList()->setCurrentIndex(4);
            presets->okButton()->click();
        });
        w.findChild<QAction *>(QStringLiteral("mnuProgram_Radio"))->trigger();
        // The chosen current preset is stored as the index 4 in byte 0x839.
        QCOMPARE(int(w.document().image().byte(0x839)), 4);
        undoRedo(w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid")), before);

        // The memory map: two bytes far apart in one OK.
        before = w.document().image().bytes();
        // Inside the memory map it writes 1 to the first cell, moves to row 0x100 and column 0xF,
        // writes 2 there, and presses OK.
        QTimer::singleShot(0, [] {
            auto *map = qobject_cast<frmMemoryMap *>(QApplication::activeModalWidget());
            QVERIFY(map);
            QTest::keyClicks(map->grid(), QStringLiteral("1"));
            QTest::keyClick(map->editor(), Qt::Key_Return);
            map->grid()->setCurrentCell(0x100, 0xF);
            QTest::keyClicks(map->grid(), QStringLiteral("2"));
            QTest::keyClick(map->editor(), Qt::Key_Return);
            map->okButton()->click();
        });
        emit w.memoryMapRequested();
        QCOMPARE(int(w.document().image().byte(0x000)), 0x01);
        QCOMPARE(int(w.document().image().byte(0xFFF)), 0x02);
        // Both bytes, 0x000 and 0xFFF, far apart, are undone and redone together by one keystroke
        // each.
        undoRedo(w.findChild<ChannelGrid *>(QStringLiteral("ChannelGrid")), before);
    }

private:
    // Rebuilt in init and dropped in cleanup, so every test gets a new window.
    std::unique_ptr<WindowFixture> f;
};

// Factory for the test runner; the caller owns the returned object.
std::unique_ptr<QObject> makeChannelPanelTest()
{
    return std::make_unique<ChannelPanelTest>();
}

#include "channelpanel_test.moc"
