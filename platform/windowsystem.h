// What the window system can tell that Qt does not say in the shape the window needs: whether a
// compositor shows translucent windows over the desktop, whether the program may place its
// windows itself, and (on X11) the real state of the pointer's left button.
//
// The button: Qt learns about a release only when it processes the queued event. While the game
// thinks, the release of a quick click is still in the queue, so Qt would report the button down
// although the user let go long ago. Asking a window manager to move the window then makes the
// window follow the pointer until the next click. The server answers with the physical state.
#pragma once

#include <optional>

class QWidget;

namespace platform {

// True where the screen is composited: a translucent window shows the desktop through its
// transparent pixels (always on Wayland; on X11 when a compositing manager runs).
bool WindowSystemComposites();

// False where the compositor alone places windows (Wayland): moving a window there does nothing.
bool CanPlaceWindows();

}  // namespace platform

namespace platform::x11 {

bool CompositingManagerRuns();

// True when the left button is down now, false when it is up; nothing when the application does
// not talk to an X server (another platform plugin, or the server could not be asked).
std::optional<bool> LeftButtonDown();

// Ends a window-manager move of `window` that is still under way (_NET_WM_MOVERESIZE_CANCEL).
// Harmless when none is: the manager ignores it.
void CancelWindowManagerMove(const QWidget& window);

}  // namespace platform::x11
