// Dragging the window by any point, as a click on a caption would: the window system's own move
// where it offers one, else following the pointer by hand, and never for longer than the click.
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include "platform/window/dialog.h"
#include "platform/window/windowsystem.h"

void CDialog::PostCaptionDrag(QPoint) {
    QTimer::singleShot(0, this, [this] { BeginCaptionDrag(); });
}

void CDialog::BeginCaptionDrag() {
    if (!m_bLeftDown) return;  // the button was released before the drag could start
    // Our own idea of the button lags behind while a long handler ran; where the window system
    // can tell, ask it. A drag begun after the release would follow the pointer until a click.
    const std::optional<bool> reallyDown = platform::LeftButtonDown();
    if (reallyDown == false) return;
    QWindow* window = windowHandle();
    if (window && (QGuiApplication::mouseButtons() & Qt::LeftButton) && window->startSystemMove()) {
        // The manager owns the pointer now. Should the button have gone up between our question
        // and its grab, it would keep moving us: watch the button and call the move off.
        if (reallyDown) m_systemDragWatch.start(SYSTEM_DRAG_WATCH_MS, this);
        return;
    }
    // No window manager to move us: follow the pointer ourselves until the button goes up.
    m_bManualDrag = true;
}

void CDialog::WatchSystemDrag() {
    if (platform::LeftButtonDown().value_or(false)) return;
    m_systemDragWatch.stop();
    platform::CancelSystemMove(*this);
}
