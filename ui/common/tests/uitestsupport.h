#pragma once

#include <QString>

#include "model/memoryimage.h"

class QWidget;

namespace quillon::test {

/// Shows `window` and waits until it is the active window.
void showActive(QWidget *window);

/// Types `keys` into the widget that has the focus (`fallback` when none has it) one key at a
/// time: plain characters as they stand, and <Enter>, <Esc>, <Back>, <Tab>, <Left>, <Right>, <Up>,
/// <Down>, <Home>, <End>, <Del>, <F1>, <KP0>-<KP9>, <KP.>, <KP,> (the keypad's
/// decimal key of a layout whose decimal separator is the comma), <KPEnter>, <^C>, <^V>, <^D> by name.
void type(const QString &keys, QWidget *fallback = nullptr);

/// Fails with the first address where two images differ.
void compareImages(const MemoryImage::Bytes &actual, const MemoryImage::Bytes &expected);

} // namespace quillon::test
