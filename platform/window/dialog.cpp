#include "platform/window/dialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

#include "platform/window/windowsystem.h"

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

void CDialog::reject() {
    OnCancel();
}
