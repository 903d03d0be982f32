// Text that reaches a box by pasting goes through the same rules as typed keys.

#include <QClipboard>
#include <QTest>

#include "ui/signalling/frmopsign.h"
#include "ui/signalling/tests/signallingtest.h"

using namespace quillon;
using namespace quillon::test;

// Pastes text into a focused box and checks the filtered text, then where a row asks for it the
// saved bytes.
class PasteTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetLanguageIndex(kEnglish); }

    void pasteIsFiltered_data();
    void pasteIsFiltered();
    void pasteIntoTheMiddleKeepsTheRest();
};

// An empty `saved` means that the row checks only the text and never saves.
void PasteTest::pasteIsFiltered_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("saved");

    // '!' and '漢' are dropped and letters are shown in upper case; the box stops at seven
    // characters, "ABCDEF9".
    QTest::newRow("message") << "833: 80" << "B0" << "txtPoweronmsg" << QStringLiteral("ab!cd漢ef9xyz") << "ABCDEF9"
                             << "840: 41 42 43 44 45 46 39";
    // Tab, CR and LF are dropped, and the save pads the unused bytes with 0xFF.
    QTest::newRow("message controls") << "833: 80" << "B0" << "txtPoweronmsg" << "\tok\r\n" << "OK"
                                      << "840: 4F 4B FF FF FF FF FF";
    QTest::newRow("digit delay") << "" << "C0" << "TxtOPSet0" << "1a2b3c4d5" << "1234" << "";
    // None of "Off" passes the filter, so the box stays empty.
    QTest::newRow("auto reset") << "" << "C0" << "TxtOPSet1" << "Off" << "" << "";
    QTest::newRow("DTMF code") << "" << "C1" << "GridDTMF:1:1" << "12 34*#abcdef-ghijk56789012345"
                               << "1234*#ABCD567890" << "DB0: 01 02 03 04 0E 0F 0A 0B 0C 0D 05 06 07 08 09 00";
    QTest::newRow("DTMF time") << "" << "C1" << "TxtDT2" << "x150" << "150" << "";
    QTest::newRow("MSK ID") << "" << "C2" << "TxtMSK0" << "x1e2f3g4" << "1E23" << "D30: 01 0E 02 03";
    // From "abcde" only 'E' remains in the call list cell.
    QTest::newRow("MSK call list") << "" << "C2" << "GridMSK:1:1" << "abcde" << "E" << "D38: 0E FF FF FF";
    QTest::newRow("tone over 3000") << "" << "C3" << "Txt2Tone0" << "99999" << "3000" << "";
    QTest::newRow("tone") << "" << "C3" << "Txt2Tone1" << "1a2b.3c" << "12.3" << "";
    QTest::newRow("gap") << "" << "C3" << "Grid2Tone:1:3" << "1x2y3z4" << "123" << "";
    QTest::newRow("IID") << "" << "C4" << "Txt5Tone" << "xx1a2b3c" << "1A2B3" << "D26: 01 0A 02 0B 03";
    QTest::newRow("MSK BOT") << "" << "B1" << "TxtPtt1" << "12x3456" << "1234" << "DA0: 01 02 03 04";
    QTest::newRow("MSK EOT") << "" << "B1" << "TxtPtt2" << QStringLiteral("héllo漢字!") << QStringLiteral("HéLLO!")
                             << "DA8: 48 E9 4C 4C 4F 21";
    QTest::newRow("DTMF BOT") << "832: 91" << "B1" << "TxtPtt1" << "1 2 3 a b c d e" << "123ABCD"
                              << "D90: 01 02 03 0A 0B 0C 0D";
}

void PasteTest::pasteIsFiltered()
{
    QFETCH(QString, stored);
    QFETCH(QString, node);
    QFETCH(QString, control);
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    QFETCH(QString, saved);
    DocumentImage image(SavedDefaultImage());
    Put(image, stored);
    FrmOpSign window(image);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ChooseNode(&window, node);

    const QStringList parts = control.split(QLatin1Char(':'));
    QWidget *widget = Find<QWidget>(&window, parts.at(0));
    if (auto *grid = qobject_cast<SignalGrid *>(widget)) {
        grid->setCurrentCell(parts.at(1).toInt(), parts.at(2).toInt());
        // The QVERIFY below needs a QLineEdit to have focus, so for a grid the click on the cell
        // centre must leave a line-edit editor focused.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->cellRect(parts.at(1).toInt(), parts.at(2).toInt()).center());
    } else {
        widget->setFocus(Qt::TabFocusReason);
    }
    QApplication::clipboard()->setText(clipboard);
    auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(box);
    // Ctrl+V pastes by a key event, in the same way as a user.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), text);

    if (!saved.isEmpty()) {
        Press(&window, QStringLiteral("CmdOps0"));
        // The expected image is rebuilt from the default with `stored` put first, so the bytes a
        // row puts must also come through the save unchanged.
        MemoryImage expected = SavedDefaultImage();
        Put(expected, stored);
        Put(expected, saved);
        QCOMPARE(Differences(expected.bytes(), image.bytes()), QString());
    }
}

// Starts from "1E" with the cursor between '1' and 'E'; pasting "x9a9e9" fills the two free places
// with "99" and leaves the cursor after them at 3.
void PasteTest::pasteIntoTheMiddleKeepsTheRest()
{
    DocumentImage image(SavedDefaultImage());
    Put(image, QStringLiteral("D30: 01 0E FF FF"));
    FrmOpSign window(image);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ChooseNode(&window, QStringLiteral("C2"));
    auto *box = Find<QLineEdit>(&window, QStringLiteral("TxtMSK0"));
    box->setFocus();
    box->deselect();
    box->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("x9a9e9"));
    box->paste();
    QCOMPARE(box->text(), QStringLiteral("199E"));
    QCOMPARE(box->cursorPosition(), 3);
    // The box is full: a further paste adds nothing, but replaces a selection.
    box->paste();
    QCOMPARE(box->text(), QStringLiteral("199E"));
    // Selecting "19" frees two places, which the paste fills with "99".
    box->setSelection(0, 2);
    box->paste();
    QCOMPARE(box->text(), QStringLiteral("999E"));
}

// main registers this under "paste_test".
std::unique_ptr<QObject> makePasteTest()
{
    return std::make_unique<PasteTest>();
}

#include "paste_test.moc"
