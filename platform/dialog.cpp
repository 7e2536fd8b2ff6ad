#include "dialog.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstring>

#include "windowsystem.h"

CDialog::CDialog(QWidget* parent) : QDialog(parent), m_systemMenu(this) {
    // No caption and no border; a top-level window still gets its taskbar entry.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setMouseTracking(true);  // pointer shapes follow every move, not only drags
    // Where a compositor runs, the window animations show the desktop through transparent
    // pixels; a shape mask alone does not cut the picture there (Wayland, XWayland). Without
    // one the mask does the cutting. Decided before the native window exists: it picks the
    // window's visual.
    m_bTranslucent = platform::WindowSystemComposites();
    if (m_bTranslucent) setAttribute(Qt::WA_TranslucentBackground);
    m_systemMenu.addAction(QCoreApplication::translate("CDialog", "最小化(&N)"), this,
                           [this] { OnSysCommand(SC_MINIMIZE); });
    m_systemMenu.addAction(QCoreApplication::translate("CDialog", "关闭(&C)"), this,
                           [this] { OnSysCommand(SC_CLOSE); });
    // Alt+Space opens the window menu where no window manager takes the key first. As a
    // shortcut it is seen before the focused button, which would take the Space as a click.
    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    menuKey->setContext(Qt::WindowShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] { ShowSystemMenu(); });
}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    setAttribute(Qt::WA_ShowModal, true);
    const bool focusFirst = OnInitDialog();
    // A dialog is active when it opens; without a window manager nobody else would make it so.
    show();
    activateWindow();
    if (focusFirst) {
        // The first control in tab order takes the focus, as a dialog manager gives it.
        for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && !w->isWindow() && w->isEnabled()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    return exec();
}

bool CDialog::OnInitDialog() {
    return true;
}

void CDialog::OnOK() {
    done(QDialog::Accepted);
}

void CDialog::OnCancel() {
    done(QDialog::Rejected);
}

void CDialog::OnPaint() {}

void CDialog::OnTimer(int) {}

void CDialog::OnLButtonDown(unsigned, QPoint) {}

void CDialog::OnMouseMove(unsigned, QPoint) {}

bool CDialog::OnSetCursor() {
    unsetCursor();  // the window class's pointer: the arrow
    return true;
}

void CDialog::OnSysCommand(unsigned id) {
    switch (id & 0xFFF0) {
        case SC_MINIMIZE:
            showMinimized();
            break;
        case SC_CLOSE:
            OnCancel();
            break;
        default:
            break;
    }
}

void CDialog::WindowProc(unsigned message, QPainter* dc) {
    // The default print adds the child controls over whatever the dialog drew.
    if (message != WM_PRINT) return;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisibleTo(this) && !child->isWindow()) {
            child->render(dc, child->pos(), QRegion(), QWidget::DrawChildren);
        }
    }
}

void CDialog::SetTimer(int id, int ms) {
    m_timers[id].start(ms, this);
}

void CDialog::KillTimer(int id) {
    auto it = m_timers.find(id);
    if (it != m_timers.end()) it->second.stop();
}

bool CDialog::IsTimerRunning(int id) const {
    auto it = m_timers.find(id);
    return it != m_timers.end() && it->second.isActive();
}

void CDialog::CenterWindow() {
    // Where the compositor places every window, its choice stands.
    if (!platform::CanPlaceWindows()) return;
    QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!target) return;
    const QRect area = target->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2) + QPoint(1, 1));
}

void CDialog::AppendMenu(unsigned flags, unsigned id, const QString& text) {
    if (flags & MF_SEPARATOR) {
        m_systemMenu.addSeparator();
        return;
    }
    QAction* action = m_systemMenu.addAction(text, this, [this, id] { OnSysCommand(id); });
    action->setData(id);
}

void CDialog::PresentNow(const QRegion& area) {
    // Painting outside paintEvent is not possible in Qt; a synchronous repaint of just this
    // area copies the backing picture out before the caller goes on (or blocks).
    m_bPresenting = true;
    repaint(area);
    m_bPresenting = false;
}

namespace {

// The smallest rectangle inside `area` holding every pixel where `a` and `b` differ. Both
// pictures have one format and hold `area`.
QRect ChangedRect(const QImage& a, const QImage& b, const QRect& area) {
    const int bytesPerPixel = a.depth() / 8;
    int top = -1, bottom = -1, left = area.right() + 1, right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* rowA = a.constScanLine(y) + area.left() * bytesPerPixel;
        const uchar* rowB = b.constScanLine(y) + area.left() * bytesPerPixel;
        if (std::memcmp(rowA, rowB, size_t(area.width() * bytesPerPixel)) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        // Narrow the columns from both ends; the middle is already known to change.
        int first = area.left();
        while (first < left && std::memcmp(rowA + (first - area.left()) * bytesPerPixel,
                                           rowB + (first - area.left()) * bytesPerPixel,
                                           size_t(bytesPerPixel)) == 0) {
            ++first;
        }
        left = std::min(left, first);
        int last = area.right();
        while (last > right && std::memcmp(rowA + (last - area.left()) * bytesPerPixel,
                                           rowB + (last - area.left()) * bytesPerPixel,
                                           size_t(bytesPerPixel)) == 0) {
            --last;
        }
        right = std::max(right, last);
    }
    if (top < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

QRegion CDialog::PresentChanged(const QImage& given, const QRegion& area) {
    const QImage picture = given.format() == m_windowImage.format()
                               ? given
                               : given.convertToFormat(m_windowImage.format());
    const int bytesPerPixel = picture.depth() / 8;
    QRegion presented;
    for (const QRect& part : area) {
        const QRect within = DeviceRect(part).toAlignedRect() & picture.rect() &
                             m_windowImage.rect() & m_shownImage.rect();
        const QRect changed = ChangedRect(picture, m_shownImage, within);
        if (changed.isEmpty()) continue;
        // Device pixels straight across: no scaling, no blending.
        for (int y = changed.top(); y <= changed.bottom(); ++y) {
            std::memcpy(m_windowImage.scanLine(y) + changed.left() * bytesPerPixel,
                        picture.constScanLine(y) + changed.left() * bytesPerPixel,
                        size_t(changed.width() * bytesPerPixel));
        }
        presented += LogicalRect(changed);
    }
    if (!presented.isEmpty()) PresentNow(presented);
    return presented;
}

QRect CDialog::LogicalRect(const QRect& device) const {
    // The logical rectangle that covers the device pixels.
    const qreal ratio = m_windowImage.devicePixelRatio();
    return QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio,
                  device.height() / ratio)
        .toAlignedRect();
}

QRectF CDialog::DeviceRect(const QRect& logical) const {
    const qreal ratio = m_windowImage.devicePixelRatio();
    return QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
                  logical.height() * ratio);
}

void CDialog::PostCaptionDrag(QPoint) {
    QTimer::singleShot(0, this, [this] { BeginCaptionDrag(); });
}

void CDialog::BeginCaptionDrag() {
    if (!m_bLeftDown) return;  // the button was released before the drag could start
    // Our own idea of the button lags behind while a long handler ran; where the window system
    // can tell, ask it. A drag begun after the release would follow the pointer until a click.
    const std::optional<bool> reallyDown = platform::x11::LeftButtonDown();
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
    if (platform::x11::LeftButtonDown().value_or(false)) return;
    m_systemDragWatch.stop();
    platform::x11::CancelWindowManagerMove(*this);
}

void CDialog::paintEvent(QPaintEvent* event) {
    if (m_windowImage.devicePixelRatio() != devicePixelRatioF()) {
        // Moved to a screen of another density: draw everything again at the new one.
        AllocateWindowImages();
        if (!m_bAnimating) OnPaint();
    } else if (!m_bPresenting && !m_bAnimating) {
        OnPaint();
    }
    QPainter painter(this);
    if (m_bAnimating) {
        // Outside the growing or shrinking rectangle: the desktop where a compositor shows it
        // through, else black that the shape mask cuts away.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(event->rect(), m_bTranslucent ? Qt::transparent : Qt::black);
        painter.setClipRect(m_animationClip);
        painter.drawImage(QPointF(0, 0), m_animationFrame);
        return;
    }
    if (m_bPresenting) {
        // A present shows what its caller just drew there.
        m_repainted += event->region();
    } else {
        // Qt asked for this paint (an expose, a button's repaint): note only what it really
        // changes on the screen, found now while both pictures are at hand, so that the next
        // present need not compare the whole window again.
        for (const QRect& part : event->region()) {
            const QRect device =
                DeviceRect(part).toAlignedRect() & m_windowImage.rect() & m_shownImage.rect();
            const QRect changed = ChangedRect(m_windowImage, m_shownImage, device);
            if (!changed.isEmpty()) m_repainted += LogicalRect(changed);
        }
    }
    QPainter shown(&m_shownImage);
    shown.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& part : event->region()) {
        const QRectF source = DeviceRect(part);
        painter.drawImage(QRectF(part), m_windowImage, source);
        shown.drawImage(QRectF(part), m_windowImage, source);
    }
}

void CDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    AllocateWindowImages();
}

void CDialog::AllocateWindowImages() {
    // The pictures hold device pixels: on a dense screen everything drawn into them (in the
    // window's own, logical coordinates) is drawn at the screen's resolution.
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    QImage resized(device, QImage::Format_ARGB32_Premultiplied);
    resized.setDevicePixelRatio(ratio);
    resized.fill(Qt::black);
    if (!m_windowImage.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(QPointF(0, 0), m_windowImage);
    }
    m_windowImage = resized;
    m_shownImage = QImage(device, QImage::Format_ARGB32_Premultiplied);
    m_shownImage.setDevicePixelRatio(ratio);
    ForgetShownImage();
}

void CDialog::ForgetShownImage() {
    // Nothing of the window picture is known to be on the screen: the next present shows all.
    m_shownImage.fill(Qt::transparent);
    m_repainted = rect();
}

void CDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    m_pointer = event->position().toPoint();
    m_bLeftDown = true;
    m_bManualDrag = false;
    m_dragLastGlobal = event->globalPosition().toPoint();
    OnLButtonDown(static_cast<unsigned>(event->buttons().toInt()), event->position().toPoint());
}

void CDialog::mouseMoveEvent(QMouseEvent* event) {
    m_pointer = event->position().toPoint();
    if (m_bManualDrag && (event->buttons() & Qt::LeftButton)) {
        const QPoint global = event->globalPosition().toPoint();
        move(pos() + global - m_dragLastGlobal);
        m_dragLastGlobal = global;
    }
    OnSetCursor();
    OnMouseMove(static_cast<unsigned>(event->buttons().toInt()), event->position().toPoint());
}

void CDialog::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_bLeftDown = false;
        m_bManualDrag = false;
    }
    QDialog::mouseReleaseEvent(event);
}

void CDialog::enterEvent(QEnterEvent* event) {
    m_pointer = event->position().toPoint();
    OnSetCursor();
    QDialog::enterEvent(event);
}

void CDialog::leaveEvent(QEvent* event) {
    m_pointer.reset();
    QDialog::leaveEvent(event);
}

void CDialog::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_systemDragWatch.timerId()) {
        WatchSystemDrag();
        return;
    }
    for (const auto& [id, timer] : m_timers) {
        if (timer.timerId() == event->timerId()) {
            OnTimer(id);
            return;
        }
    }
    QDialog::timerEvent(event);
}

void CDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter presses the focused push button; without one it is the dialog's OK command,
            // which reaches the control that carries the OK identifier when there is one.
            if (auto* button = qobject_cast<QAbstractButton*>(focusWidget());
                button && button->isEnabled()) {
                button->click();
            } else if (QAbstractButton* ok = DefaultButton(); ok && ok->isEnabled()) {
                ok->click();
            } else {
                OnOK();
            }
            return;
        default:
            break;
    }
    QDialog::keyPressEvent(event);  // Escape reaches reject(), hence OnCancel
}

bool CDialog::focusNextPrevChild(bool next) {
    // A focused button being disabled hands the focus on through here. Passing it to the next
    // button would let Enter run some other command; the dialog's default one keeps Enter's
    // meaning, as a dialog manager keeps it.
    QWidget* focused = focusWidget();
    if (focused && focused != this && !focused->isEnabled()) {
        if (QAbstractButton* ok = DefaultButton(); ok && ok != focused && ok->isEnabled()) {
            ok->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QDialog::focusNextPrevChild(next);
}

QAbstractButton* CDialog::DefaultButton() const {
    return findChild<QAbstractButton*>(QString::number(IDOK), Qt::FindDirectChildrenOnly);
}

void CDialog::ShowSystemMenu() {
    m_systemMenu.popup(mapToGlobal(QPoint(0, 0)));
}

void CDialog::contextMenuEvent(QContextMenuEvent* event) {
    m_systemMenu.popup(event->globalPos());
}

void CDialog::reject() {
    OnCancel();
}
