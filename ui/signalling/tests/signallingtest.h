#pragma once

// Shared helpers of the signalling window tests: images, byte texts, typing into the focused
// control, finding controls by name.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <vector>

#include "model/bandtable.h"
#include "model/defaultimage.h"
#include "model/memoryimage.h"
#include "text/stringtable.h"
#include "ui/common/tests/documentimage.h"
#include "ui/signalling/signalgrid.h"

namespace quillon::test {

/// The image of a new document (default band table).
inline MemoryImage DefaultImage()
{
    BandTable bands;
    ResetBandTable(bands);
    MemoryImage image;
    LoadDefaultImage(image, bands);
    return image;
}

/// The default image with the VOX delay nibble already at the value that Save writes, so that a
/// Save on it changes nothing.
inline MemoryImage SavedDefaultImage()
{
    MemoryImage image = DefaultImage();
    image.setByte(0x836, 0x13);
    return image;
}

/// Applies "ADDR: hex hex ...; ADDR: ..." (addresses and bytes in hexadecimal).
inline void Put(MemoryImage &image, const QString &patch)
{
    for (const QString &segment : patch.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = segment.split(QLatin1Char(':'));
        int address = parts.at(0).trimmed().toInt(nullptr, 16);
        for (const QString &byte : parts.at(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            image.setByte(address++, static_cast<std::uint8_t>(byte.toUInt(nullptr, 16)));
    }
}

/// Applies a patch to a test document, as one edit group.
inline void Put(DocumentImage &image, const QString &patch)
{
    image.edit([&patch](MemoryImage &bytes) { Put(bytes, patch); });
}

/// The bytes at `address` as "01 02 FF".
inline QString Get(const MemoryImage &image, int address, int length)
{
    QStringList bytes;
    for (int i = 0; i < length; ++i)
        bytes << QStringLiteral("%1").arg(image.byte(address + i), 2, 16, QLatin1Char('0')).toUpper();
    return bytes.join(QLatin1Char(' '));
}

/// Addresses where two images differ, as "0x836 03->13, ...".
inline QString Differences(const MemoryImage::Bytes &before, const MemoryImage::Bytes &after)
{
    QStringList out;
    for (int a = 0; a < MemoryImage::kSize; ++a)
        if (before[a] != after[a])
            out << QStringLiteral("0x%1 %2->%3")
                       .arg(a, 3, 16, QLatin1Char('0'))
                       .arg(before[a], 2, 16, QLatin1Char('0'))
                       .arg(after[a], 2, 16, QLatin1Char('0'));
    return out.join(QStringLiteral(", "));
}

template <typename T> T *Find(QWidget *window, const QString &name)
{
    T *child = window->findChild<T *>(name);
    if (!child)
        qFatal("no control %s", qPrintable(name));
    return child;
}

/// What a control shows: a list its item, a box its text, a check box "checked" or "unchecked",
/// "Grid:row:column" a grid cell.
inline QString Shown(QWidget *window, const QString &control)
{
    const QStringList parts = control.split(QLatin1Char(':'));
    QWidget *widget = Find<QWidget>(window, parts.at(0));
    if (auto *grid = qobject_cast<SignalGrid *>(widget))
        return grid->cellText(parts.at(1).toInt(), parts.at(2).toInt());
    if (auto *list = qobject_cast<QComboBox *>(widget))
        return list->currentText();
    if (auto *check = qobject_cast<QCheckBox *>(widget))
        return check->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return box->text();
    qFatal("cannot read %s", qPrintable(control));
}

/// Sends keys to whatever control has the focus, one after the other. Besides plain characters:
/// "\n" Enter, "\b" Backspace, "^" Up, "v" Down (only as whole words "{^}" and "{v}"), "{esc}".
inline void Type(const QString &keys)
{
    int i = 0;
    while (i < keys.size()) {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            qFatal("no control has the focus");
        if (keys.mid(i, 3) == QLatin1String("{^}")) {
            QTest::keyClick(target, Qt::Key_Up);
            i += 3;
        } else if (keys.mid(i, 3) == QLatin1String("{v}")) {
            QTest::keyClick(target, Qt::Key_Down);
            i += 3;
        } else if (keys.mid(i, 5) == QLatin1String("{kp,}")) {
            // The keypad's decimal key of a layout whose decimal separator is the comma.
            QTest::keyClick(target, Qt::Key_Comma, Qt::KeypadModifier);
            i += 5;
        } else if (keys.mid(i, 5) == QLatin1String("{esc}")) {
            QTest::keyClick(target, Qt::Key_Escape);
            i += 5;
        } else if (keys.at(i) == QLatin1Char('\n')) {
            QTest::keyClick(target, Qt::Key_Return);
            ++i;
        } else if (keys.at(i) == QLatin1Char('\b')) {
            QTest::keyClick(target, Qt::Key_Backspace);
            ++i;
        } else {
            // A character key as a keyboard would send it (letters carry their key code).
            const QChar c = keys.at(i);
            const QChar up = c.toUpper();
            const int key = up.unicode() < 0x80 ? int(up.unicode()) : int(Qt::Key_unknown);
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
            ++i;
        }
    }
}

/// Selects the tree node with `key` ("B0", "C3" ...).
inline void ChooseNode(QWidget *window, const QString &key)
{
    auto *tree = Find<QTreeWidget>(window, QStringLiteral("TreeOPS"));
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key) {
            tree->setCurrentItem(*it);
            return;
        }
    qFatal("no node %s", qPrintable(key));
}

/// Clicks a button of the window by name.
inline void Press(QWidget *window, const QString &name)
{
    QTest::mouseClick(Find<QAbstractButton>(window, name), Qt::LeftButton);
}

} // namespace quillon::test
