// Questions only an X server answers, asked over the connection Qt's xcb plugin already holds.
#pragma once

#include <optional>

class QWidget;

namespace platform::x11 {

// Whether a compositing manager owns the screen's _NET_WM_CM_S0 selection.
bool CompositingManagerRuns();

// True when the left button is down now, false when it is up; nothing when the application does
// not talk to an X server (another platform plugin, or the server could not be asked).
std::optional<bool> LeftButtonDown();

// Ends a window-manager move of `window` that is still under way (_NET_WM_MOVERESIZE_CANCEL).
// Harmless when none is: the manager ignores it.
void CancelWindowManagerMove(const QWidget& window);

}  // namespace platform::x11
