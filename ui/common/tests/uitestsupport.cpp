/*
 * Helpers for widget tests. showActive shows a window and waits until it is active. type turns a
 * key string into key clicks, resolving the target widget again for every key. compareImages
 * reports the first byte where two memory images differ.
 */
#include "ui/common/tests/uitestsupport.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace quillon::test {

void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    // A window that never becomes active only draws a warning; the test goes on.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the window did not become active: key tests will fail");
}

void type(const QString &keys, QWidget *fallback)
{
    struct Named {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    static const Named named[] = {
        {"Enter", Qt::Key_Return, {}},   {"Esc", Qt::Key_Escape, {}},   {"Back", Qt::Key_Backspace, {}},
        {"Left", Qt::Key_Left, {}},      {"Right", Qt::Key_Right, {}},  {"Up", Qt::Key_Up, {}},
        {"Down", Qt::Key_Down, {}},      {"Home", Qt::Key_Home, {}},    {"End", Qt::Key_End, {}},
        {"Del", Qt::Key_Delete, {}},     {"F1", Qt::Key_F1, {}},        {"Tab", Qt::Key_Tab, {}},
        {"KP.", Qt::Key_Period, Qt::KeypadModifier},  {"KP,", Qt::Key_Comma, Qt::KeypadModifier},
        {"KPEnter", Qt::Key_Enter, Qt::KeypadModifier},
        {"^C", Qt::Key_C, Qt::ControlModifier}, {"^V", Qt::Key_V, Qt::ControlModifier},
        {"^D", Qt::Key_D, Qt::ControlModifier},
    };
    // The target is looked up for every key, because a key such as <Tab> or <Enter> can move the
    // focus. With neither a focus widget nor a fallback, qFatal aborts the program.
    const auto target = [fallback] {
        QWidget *focus = QApplication::focusWidget();
        if (!focus && !fallback)
            qFatal("no widget has the focus");
        return focus ? focus : fallback;
    };
    for (int i = 0; i < keys.size(); ++i) {
        if (keys[i] != QLatin1Char('<')) {
            QTest::keyClick(target(), keys[i].toLatin1());
            continue;
        }
        // `i` jumps to the '>', so the loop's ++i resumes after it; "12<Enter>" types '1', '2',
        // then Return.
        const int end = keys.indexOf(QLatin1Char('>'), i + 1);
        const QString token = keys.mid(i + 1, end - i - 1);
        i = end;
        // "<KP7>" gives Qt::Key_0 + 7, which is Qt::Key_7, with KeypadModifier; Qt's digit keys
        // are consecutive.
        if (token.size() == 3 && token.startsWith(QLatin1String("KP")) && token[2].isDigit()) {
            QTest::keyClick(target(), static_cast<Qt::Key>(Qt::Key_0 + token[2].digitValue()), Qt::KeypadModifier);
            continue;
        }
        bool found = false;
        // The loop does not stop at a match; the names are distinct, so at most one key is sent.
        for (const Named &n : named) {
            if (token == QLatin1String(n.name)) {
                QTest::keyClick(target(), n.key, n.modifiers);
                found = true;
            }
        }
        if (!found)
            qFatal("unknown key <%s>", qPrintable(token));
    }
}

void compareImages(const MemoryImage::Bytes &actual, const MemoryImage::Bytes &expected)
{
    // QFAIL returns at the first difference, e.g. "byte 0x01f is 00, expected ff", padded to three
    // and two hex digits.
    for (int a = 0; a < MemoryImage::kSize; ++a) {
        if (actual[a] != expected[a])
            QFAIL(qPrintable(QStringLiteral("byte 0x%1 is %2, expected %3")
                                 .arg(a, 3, 16, QLatin1Char('0'))
                                 .arg(actual[a], 2, 16, QLatin1Char('0'))
                                 .arg(expected[a], 2, 16, QLatin1Char('0'))));
    }
}

} // namespace quillon::test
