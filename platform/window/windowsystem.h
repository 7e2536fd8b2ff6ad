// What the window system can tell that Qt does not say in the shape the window needs: whether a
// compositor shows translucent windows over the desktop, whether the program may place its
// windows itself, and the real state of the pointer's left button.
//
// The button: Qt learns about a release only when it processes the queued event. While the game
// thinks, the release of a quick click is still in the queue, so Qt would report the button down
// although the user let go long ago. Asking the window system to move the window then makes the
// window follow the pointer until the next click. The system itself knows the physical state.
//
// One interface; each operating system's answers live in a file of its own beside this one
// (linux/, win32/), and the build picks the one for its target.
#pragma once

#include <optional>

class QWidget;

namespace platform {

// True where the screen is composited in a way that shows a translucent window's transparent
// pixels as the desktop (always on Wayland; on X11 when a compositing manager runs). Where it
// is false, a window animation cuts its window with a shape mask instead.
bool WindowSystemComposites();

// False where the compositor alone places windows (Wayland): moving a window there does nothing.
bool CanPlaceWindows();

// True when the left button is down now, false when it is up; nothing when the window system
// cannot be asked (another platform plugin, or the server did not answer).
std::optional<bool> LeftButtonDown();

// Ends a system move of `window` that is still under way. Harmless when none is.
void CancelSystemMove(const QWidget& window);

}  // namespace platform
