// The window system on Windows, asked through user32.
//
// Window animations cut the window with a shape mask (a window region) rather than relying on
// per-pixel transparency: a layered window shows black where no compositor runs (wine without
// one, remote sessions), while a region cuts the window the same way everywhere.
#include <windows.h>

#include <QWidget>

#include "platform/window/windowsystem.h"

namespace platform {

bool WindowSystemComposites() {
    return false;
}

bool CanPlaceWindows() {
    return true;
}

std::optional<bool> LeftButtonDown() {
    // The asynchronous state is the hardware's, in physical buttons: the primary one is the
    // right where the user swapped them.
    const int primary = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    return (GetAsyncKeyState(primary) & 0x8000) != 0;
}

void CancelSystemMove(const QWidget& window) {
    // The system's move loop runs while the window holds the capture; cancelling the mode ends
    // it where the window stands now.
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    if (GetCapture() == hwnd) ReleaseCapture();
    SendMessageW(hwnd, WM_CANCELMODE, 0, 0);
}

}  // namespace platform
