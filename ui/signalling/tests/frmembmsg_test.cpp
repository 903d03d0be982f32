// The embedded message window.

#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include "ui/signalling/frmembmsg.h"
#include "ui/signalling/tests/signallingtest.h"

using namespace quillon;
using namespace quillon::test;

// Tests the embedded message dialog: what OK stores from its text box, that Cancel, closing and
// Escape write nothing, and its texts in both languages.
class FrmEmbMsgTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetLanguageIndex(kEnglish); }

    void okStoresTheText_data();
    void okStoresTheText();
    void cancelAndCloseBoxWriteNothing();
    void texts();
};

void FrmEmbMsgTest::okStoresTheText_data()
{
    // Each row gives the bytes patched in before opening, the text then shown, keys typed at the
    // end, text pasted after them, and the 16 bytes expected at 0xD10 after OK.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("keys");  // typed after selecting nothing, caret at the end
    QTest::addColumn<QString>("paste"); // pasted after the keys
    QTest::addColumn<QString>("saved");

    const QString empty = QStringLiteral("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    QTest::newRow("default") << "" << "" << "" << "" << empty;
    QTest::newRow("Hello") << "" << "" << "Hello" << ""
                           << "48 65 6C 6C 6F FF FF FF FF FF FF FF FF FF FF FF";
    // FF bytes inside the stored text are skipped when shown, and on saving the rest is packed to
    // the front.
    QTest::newRow("gaps") << "D10: 41 42 FF 43 44" << "ABCD" << "" << ""
                          << "41 42 43 44 FF FF FF FF FF FF FF FF FF FF FF FF";
    // The box holds at most 16 characters, so the 17th key is refused.
    QTest::newRow("17th refused") << "" << "" << "0123456789abcdefg" << ""
                                  << "30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66";
    // Characters with no single-byte form are dropped: é and ü are kept as E9 and FC, and 漢 is not
    // kept.
    QTest::newRow("single bytes only") << "" << "" << QStringLiteral("é漢ü") << ""
                                       << "E9 FC FF FF FF FF FF FF FF FF FF FF FF FF FF FF";
    QTest::newRow("backspace") << "D10: 41 42 43" << "ABC" << "\bx" << "" << "41 42 78 FF FF FF FF FF FF FF FF FF FF FF FF FF";
    // A paste keeps only single-byte characters, dropping 漢字 and the tab, and is cut off at 16
    // bytes.
    QTest::newRow("paste") << "" << "" << "" << QStringLiteral("Grüße漢字\t1234567890123")
                           << "47 72 FC DF 65 31 32 33 34 35 36 37 38 39 30 31";
    // Pasting into a full box adds nothing.
    QTest::newRow("paste into full") << "" << "" << "0123456789ABCDEF" << "xyz"
                                     << "30 31 32 33 34 35 36 37 38 39 41 42 43 44 45 46";
}

void FrmEmbMsgTest::okStoresTheText()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, keys);
    QFETCH(QString, paste);
    QFETCH(QString, saved);
    DocumentImage image(DefaultImage());
    Put(image, stored);
    const MemoryImage::Bytes before = image.bytes();
    frmEmbMsg window(image);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *box = Find<QLineEdit>(&window, QStringLiteral("txtMsg"));
    QCOMPARE(box->text(), shown);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->selectedText(), shown);
    // The box opens focused with its whole text selected, so the test puts the caret at the end to
    // make the keys append.
    box->deselect();
    box->end(false);
    Type(keys);
    if (!paste.isEmpty()) {
        QApplication::clipboard()->setText(paste);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    Press(&window, QStringLiteral("CmdOk"));
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
    // The expected image is the starting bytes with only the message bytes replaced, so any change
    // elsewhere shows up in Differences.
    MemoryImage expected;
    expected.assign(before);
    Put(expected, QStringLiteral("D10: ") + saved);
    QCOMPARE(Differences(expected.bytes(), image.bytes()), QString());
}

void FrmEmbMsgTest::cancelAndCloseBoxWriteNothing()
{
    // Way 0 presses Cancel, way 1 closes the window, and way 2 types Escape. After typing into the
    // box, each must reject the dialog and leave the image as it was.
    for (int way = 0; way < 3; ++way) {
        DocumentImage image(DefaultImage());
        Put(image, QStringLiteral("D10: 41 42"));
        const MemoryImage::Bytes before = image.bytes();
        frmEmbMsg window(image);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Type(QStringLiteral("xyz"));
        if (way == 0)
            Press(&window, QStringLiteral("CmdCancel"));
        else if (way == 1)
            window.close();
        else
            Type(QStringLiteral("{esc}"));
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(Differences(before, image.bytes()), QString());
    }
}

void FrmEmbMsgTest::texts()
{
    for (int language : {kEnglish, kChinese}) {
        SetLanguageIndex(language);
        DocumentImage image(DefaultImage());
        frmEmbMsg window(image);
        QCOMPARE(window.windowTitle(), language == kEnglish ? QStringLiteral("Embedded Message") : QStringLiteral("嵌入信息"));
        QCOMPARE(Find<QPushButton>(&window, QStringLiteral("CmdOk"))->text(),
                 language == kEnglish ? QStringLiteral("&OK") : QStringLiteral("确定(&O)"));
        QCOMPARE(Find<QPushButton>(&window, QStringLiteral("CmdCancel"))->text(),
                 language == kEnglish ? QStringLiteral("&Cancel") : QStringLiteral("取消(&C)"));
        QCOMPARE(Find<QLineEdit>(&window, QStringLiteral("txtMsg"))->contextMenuPolicy(), Qt::NoContextMenu);
    }
}

// Returns a new FrmEmbMsgTest owned by the caller.
std::unique_ptr<QObject> makeFrmEmbMsgTest()
{
    return std::make_unique<FrmEmbMsgTest>();
}

#include "frmembmsg_test.moc"
