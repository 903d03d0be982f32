#pragma once

#include <functional>

class QWidget;

namespace quillon {

/// Calls `action` once, on the event loop's turn after `window` was first painted on the screen,
/// so that work the window does not need waits until the user sees it. When several actions wait
/// for the same window, the one asked for last runs first (the order of Qt's event filters).
void AfterFirstShown(QWidget *window, std::function<void()> action);

} // namespace quillon
