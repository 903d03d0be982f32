/*
 * Helpers for the dialog key tests. They bring a dialog to the front, feed key scripts through
 * QTest to whatever widget holds the focus, and compare two memory images byte by byte.
 */
#include "dialogkeys.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace quillon::test {

void showActive(QWidget *dialog)
{
    dialog->show();
    dialog->activateWindow();
    // A window that never activates only logs a warning; the test goes on and its key checks then
    // fail.
    if (!QTest::qWaitForWindowActive(dialog))
        qWarning("the dialog did not become active: key tests will fail");
}

void type(const QString &keys)
{
    struct Named {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    static const Named named[] = {
        {"Enter", Qt::Key_Return, {}}, {"Esc", Qt::Key_Escape, {}}, {"Back", Qt::Key_Backspace, {}},
        {"Tab", Qt::Key_Tab, {}},      {"Up", Qt::Key_Up, {}},      {"Down", Qt::Key_Down, {}},
        {"Left", Qt::Key_Left, {}},    {"Right", Qt::Key_Right, {}}, {"KPEnter", Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (int i = 0; i < keys.size(); ++i) {
        // The focus widget is looked up again for each key, because a key such as Enter can move
        // the focus from the cell editor back to the grid.
        QWidget *target = QApplication::focusWidget();
        if (!target)
            qFatal("no widget has the focus");
        if (keys[i] != QLatin1Char('<')) {
            QTest::keyClick(target, keys[i].toLatin1());
            continue;
        }
        const int end = keys.indexOf(QLatin1Char('>'), i + 1);
        const QString token = keys.mid(i + 1, end - i - 1);
        i = end;
        // "<KP7>" becomes Key_7 with the keypad modifier; every other token must match a name in
        // the table or the run stops.
        if (token.size() == 3 && token.startsWith(QLatin1String("KP")) && token[2].isDigit()) {
            QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_0 + token[2].digitValue()), Qt::KeypadModifier);
            continue;
        }
        bool found = false;
        for (const Named &n : named) {
            if (token == QLatin1String(n.name)) {
                QTest::keyClick(target, n.key, n.modifiers);
                found = true;
            }
        }
        if (!found)
            qFatal("unknown key <%s>", qPrintable(token));
    }
}

void compareImages(const MemoryImage::Bytes &actual, const MemoryImage::Bytes &expected)
{
    for (int a = 0; a < MemoryImage::kSize; ++a) {
        // QFAIL leaves this helper at the first differing address, so only that byte is reported,
        // e.g. "byte 0x831 is 5a, expected ff" in lowercase hex.
        if (actual[a] != expected[a])
            QFAIL(qPrintable(QStringLiteral("byte 0x%1 is %2, expected %3")
                                 .arg(a, 3, 16, QLatin1Char('0'))
                                 .arg(actual[a], 2, 16, QLatin1Char('0'))
                                 .arg(expected[a], 2, 16, QLatin1Char('0'))));
    }
}

} // namespace quillon::test
