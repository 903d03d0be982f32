#pragma once

#include <QString>

#include "model/memoryimage.h"

class QWidget;

namespace quillon::test {

/// Shows `dialog` and waits until it is the active window.
void showActive(QWidget *dialog);

/// Types `keys` into the focus widget one key at a time: plain characters as they stand, and
/// <Enter>, <Esc>, <Back>, <Tab>, <Up>, <Down>, <Left>, <Right>, <KP0>-<KP9>, <KPEnter> by name.
void type(const QString &keys);

/// Fails with the first address where two images differ.
void compareImages(const MemoryImage::Bytes &actual, const MemoryImage::Bytes &expected);

} // namespace quillon::test
