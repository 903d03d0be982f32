// The single-channel panel in the main window: the switch and what follows it (menus, toolbar,
// table), channel operations and the language switch while it is shown; the windows of the
// Radio item and of the memory map gesture.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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

class ChannelPanelTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        f->programChannels(1, 3);
        f->window().show();
    }
    void cleanup() { f.reset(); }

    void switchFollowsMenusAndToolbar()
    {
        frmMain &w = f->window();
        QAction *gui = w.alternateGuiItem();
        gui->trigger();
        QVERIFY(w.channelPanel()->isShown());
        QVERIFY(gui->isChecked());
        QVERIFY(!w.editMenu()->menuAction()->isEnabled());
        for (const char *key : {"Copy", "Paste", "Clear"})
            QVERIFY(!w.toolbarButton(QLatin1String(key))->isEnabled());
        QVERIFY(!w.channelGrid()->isEnabled());

        gui->trigger();
        QVERIFY(!w.channelPanel()->isShown());
        QVERIFY(!gui->isChecked());
        QVERIFY(w.editMenu()->menuAction()->isEnabled());
        QVERIFY(w.toolbarButton(QStringLiteral("Copy"))->isEnabled());
        QVERIFY(!w.toolbarButton(QStringLiteral("Paste"))->isEnabled()); // nothing copied yet

        w.channelGrid()->copyChannel();
        w.channelGrid()->setCurrentCell(2, static_cast<int>(Column::More));
        w.channelGrid()->setFocus();
        QTest::keyClick(w.channelGrid(), Qt::Key_Return);
        QVERIFY(w.channelPanel()->isShown());
        QCOMPARE(w.channelPanel()->findChild<QLineEdit *>(QStringLiteral("TxtChannelGUI"))->text(), QStringLiteral("2"));
        w.channelPanel()->findChild<QPushButton *>(QStringLiteral("CmdCloseGUI"))->click();
        QVERIFY(!w.channelPanel()->isShown());
        QVERIFY(w.toolbarButton(QStringLiteral("Paste"))->isEnabled());
        QVERIFY(w.menuItem(QStringLiteral("mnuEdit_Paste"))->isEnabled());
    }

    void channelOperationAndLanguageReloadThePanel()
    {
        frmMain &w = f->window();
        w.channelGrid()->setCurrentCell(2, 1);
        w.alternateGuiItem()->trigger();
        auto *rx = w.channelPanel()->findChild<QLineEdit *>(QStringLiteral("TxtRxFreqGUI"));
        auto *power = w.channelPanel()->findChild<QComboBox *>(QStringLiteral("CboTxPowerGUI"));
        QCOMPARE(rx->text(), f->cell(2, 1));
        const auto before = w.image().bytes();

        w.toolbarButton(QStringLiteral("Insert"))->trigger();
        QCOMPARE(rx->text(), QString());
        QVERIFY(!power->isEnabled());

        w.toolbarButton(QStringLiteral("Delete"))->trigger();
        QCOMPARE(rx->text(), f->cell(2, 1));
        QVERIFY(w.image().bytes() == before);

        w.switchLanguage(kChinese);
        QCOMPARE(power->currentText(), QString::fromStdString(StringTable::instance().text(1215, kChinese)));
        QCOMPARE(w.channelPanel()->findChild<QLineEdit *>(QStringLiteral("TxtChannelGUI"))->text(), QStringLiteral("2"));
        QCOMPARE(w.channelGrid()->CurrentChannel(), 2);
        QVERIFY(w.image().bytes() == before);
        w.switchLanguage(kEnglish);
    }

    void radioItemAndMemoryMapGestureOpenTheirWindows()
    {
        frmMain &w = f->window();
        QStringList opened;
        const auto closeNext = [&opened] {
            QTimer::singleShot(0, [&opened] {
                QWidget *modal = QApplication::activeModalWidget();
                opened << (modal ? modal->objectName() : QString());
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
            });
        };
        closeNext();
        w.radioItem()->trigger();
        closeNext();
        QTest::mouseRelease(w.toolBar(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
                            QPoint(w.toolBar()->width() - 5, w.toolBar()->height() / 2));
        QCOMPARE(opened, (QStringList{QStringLiteral("frmRadio"), QStringLiteral("frmMemoryMap")}));
    }

    void memoryMapOkShowsInTheTable()
    {
        frmMain &w = f->window();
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
        QCOMPARE(f->cell(3, static_cast<int>(Column::TxPower)), QStringLiteral("Low"));
        emit w.memoryMapRequested();
        QCOMPARE(int(w.image().byte(0x03C)), 0x04);
        QCOMPARE(f->cell(3, static_cast<int>(Column::TxPower)), QStringLiteral("High"));
    }

    // A write of the panel, the presets' OK and the memory map's OK are each one step of Ctrl+Z
    // and Ctrl+Y, whole image byte for byte.
    void eachWindowWriteIsOneCtrlZ()
    {
        frmMain &w = f->window();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto undoRedo = [&](QWidget *focus, const MemoryImage::Bytes &before) {
            const auto after = w.image().bytes();
            QVERIFY(after != before);
            // The main window is active again once a dialog has closed.
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(w.image().bytes() == before);
            QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
            QVERIFY(w.image().bytes() == after);
        };

        // The panel: Low chosen in the power list; undone with the focus still in the list.
        w.channelGrid()->setCurrentCell(2, 1);
        w.alternateGuiItem()->trigger();
        auto *power = w.channelPanel()->findChild<QComboBox *>(QStringLiteral("CboTxPowerGUI"));
        QCOMPARE(power->currentText(), QStringLiteral("High"));
        auto before = w.image().bytes();
        power->setFocus();
        QTest::keyClick(power, Qt::Key_Up);
        QCOMPARE(power->currentText(), QStringLiteral("Low"));
        undoRedo(power, before);
        QCOMPARE(power->currentText(), QStringLiteral("Low"));
        QTest::keyClick(power, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(power->currentText(), QStringLiteral("High"));
        w.alternateGuiItem()->trigger();

        // The presets: preset 1 and the current preset in one OK.
        before = w.image().bytes();
        QTimer::singleShot(0, [] {
            auto *presets = qobject_cast<frmRadio *>(QApplication::activeModalWidget());
            QVERIFY(presets);
            QTest::keyClicks(presets->grid(), QStringLiteral("8"));
            QTest::keyClicks(presets->editor(), QStringLiteral("7.5"));
            QTest::keyClick(presets->editor(), Qt::Key_Return);
            presets->channelList()->setCurrentIndex(4);
            presets->okButton()->click();
        });
        w.radioItem()->trigger();
        QCOMPARE(int(w.image().byte(0x839)), 4);
        undoRedo(w.channelGrid(), before);

        // The memory map: two bytes far apart in one OK.
        before = w.image().bytes();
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
        QCOMPARE(int(w.image().byte(0x000)), 0x01);
        QCOMPARE(int(w.image().byte(0xFFF)), 0x02);
        undoRedo(w.channelGrid(), before);
    }

private:
    std::unique_ptr<WindowFixture> f;
};

QTEST_MAIN(ChannelPanelTest)
#include "channelpanel_test.moc"
