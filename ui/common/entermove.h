#pragma once

#include <functional>

class QWidget;

namespace quillon {

/// Enter (Return or the keypad's Enter) on `widget` runs `action` in place of the widget's own
/// handling; the key goes no further.
void OnEnter(QWidget *widget, std::function<void()> action);

/// Moves the focus on from `widget` as the Tab key does.
void PressTab(QWidget *widget);

/// Focuses `widget` as a keyboard move would (a text box selects its text).
void FocusControl(QWidget *widget);

} // namespace quillon
