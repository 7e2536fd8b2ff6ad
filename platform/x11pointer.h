// What the X server itself knows about the pointer, for the one decision Qt's own state cannot
// make safely: whether the left button is down at this very moment.
//
// Qt learns about a release only when it processes the queued event. While the game thinks, the
// release of a quick click is still in the queue, so Qt would report the button down although
// the user let go long ago. Asking a window manager to move the window then makes the window
// follow the pointer until the next click. The server answers with the physical state.
#pragma once

#include <optional>

class QWidget;

namespace platform::x11 {

// True when the left button is down now, false when it is up; nothing when the application does
// not talk to an X server (another platform plugin, or the server could not be asked).
std::optional<bool> LeftButtonDown();

// Ends a window-manager move of `window` that is still under way (_NET_WM_MOVERESIZE_CANCEL).
// Harmless when none is: the manager ignores it.
void CancelWindowManagerMove(const QWidget& window);

}  // namespace platform::x11
