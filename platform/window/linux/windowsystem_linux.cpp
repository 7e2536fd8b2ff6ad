// The window system on Linux: X11 through the xcb queries, Wayland by what its protocol allows,
// anything else (offscreen, a bare frame buffer) as a plain uncomposited screen.
#include <QGuiApplication>

#include "platform/window/windowsystem.h"
#include "platform/window/x11/xcbqueries.h"

namespace platform {
namespace {

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool OnX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

}  // namespace

bool WindowSystemComposites() {
    if (OnWayland()) return true;
    return OnX11() && x11::CompositingManagerRuns();
}

bool CanPlaceWindows() {
    return !OnWayland();
}

std::optional<bool> LeftButtonDown() {
    return x11::LeftButtonDown();  // nothing on other platforms: no X connection to ask
}

void CancelSystemMove(const QWidget& window) {
    x11::CancelWindowManagerMove(window);
}

}  // namespace platform
