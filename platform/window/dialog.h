// The platform's dialog window: a frameless top-level window whose Qt events are routed, one at a
// time on the GUI thread, to virtual On… handlers, as a dialog framework's message map would.
//
// It also supplies the window services those handlers rely on: numbered timers, a backing
// picture that handlers draw into and present at once ("draw on the window now"), the print path
// that window animations take their frames from, caption-style dragging from any point, and a
// system menu of its own (a frameless window on Linux has none).
#pragma once

#include <QAbstractButton>
#include <QBasicTimer>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QRegion>
#include <functional>
#include <map>
#include <optional>

inline constexpr unsigned WM_PRINT = 791;
inline constexpr unsigned WM_PRINTCLIENT = 792;

inline constexpr unsigned AW_HIDE = 0x00010000;
inline constexpr unsigned AW_CENTER = 0x00000010;

inline constexpr unsigned MF_STRING = 0x0000;
inline constexpr unsigned MF_SEPARATOR = 0x0800;
inline constexpr unsigned SC_MINIMIZE = 0xF020;
inline constexpr unsigned SC_CLOSE = 0xF060;

class CDialog : public QDialog {
public:
    // The control identifier of the dialog's OK command (a child's object name).
    static constexpr int IDOK = 1;

    explicit CDialog(QWidget* parent = nullptr);
    ~CDialog() override;

    // Initialises the dialog, gives the first control the focus, and runs the modal loop.
    int DoModal();

    virtual bool OnInitDialog();
    virtual void OnOK();      // ends the dialog, accepted
    virtual void OnCancel();  // ends the dialog at once, rejected
    virtual void OnPaint();
    virtual void OnTimer(int id);
    virtual void OnLButtonDown(unsigned flags, QPoint point);
    virtual void OnMouseMove(unsigned flags, QPoint point);
    virtual bool OnSetCursor();
    virtual void OnSysCommand(unsigned id);
    // The print path: the window's picture into `dc` (WM_PRINT, WM_PRINTCLIENT).
    virtual void WindowProc(unsigned message, QPainter* dc);

    // Timer `id` ticks every `ms` into OnTimer(id); setting a running timer restarts it.
    void SetTimer(int id, int ms);
    void KillTimer(int id);
    bool IsTimerRunning(int id) const;

    void CenterWindow();
    // The window's own menu: Minimise and Close, then whatever the dialog appends.
    QMenu* GetSystemMenu() { return &m_systemMenu; }
    void AppendMenu(unsigned flags, unsigned id, const QString& text);

    // Where the pointer is over the window, in client coordinates, from the window's own pointer
    // events; nothing once it has left. A global position is not what every window system can
    // tell (Wayland only knows the pointer over our own surfaces), and polling it costs a round
    // trip to the server per tick.
    std::optional<QPoint> CursorClientPos() const { return m_pointer; }

    // The picture the window shows, in device pixels at the window's device pixel ratio (draw
    // into it in logical coordinates). Handlers draw into it and then present the changed part.
    QImage& WindowImage() { return m_windowImage; }
    qreal WindowRatio() const {
        return m_windowImage.isNull() ? 1.0 : m_windowImage.devicePixelRatio();
    }
    void PresentNow(const QRegion& area);
    // Copies `area` of `picture` (window-sized) into the window picture and presents it, but
    // only the part that differs from what the window shows: an unchanged frame costs no
    // repaint. Returns the area presented (empty when nothing changed).
    QRegion PresentChanged(const QImage& given, const QRegion& area);
    // What the screen shows now, as far as our paints put it there.
    const QImage& ShownImage() const { return m_shownImage; }
    // Where paints have changed the screen since ForgetRepaintedArea (logical coordinates; all
    // of the window once what it shows is unknown).
    const QRegion& RepaintedArea() const { return m_repainted; }
    void ForgetRepaintedArea() { m_repainted = QRegion(); }

    // Moves the window with the pointer for as long as the left button stays down, starting
    // once the current handler has returned, as a click on a caption would.
    void PostCaptionDrag(QPoint clientPoint);

    // Blocking grow-from-centre (or, with AW_HIDE, shrink-to-centre) animation of `ms`
    // milliseconds whose frames come from the print path.
    void AnimateWindow(int ms, unsigned flags);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void reject() override;

private:
    void BeginCaptionDrag();
    void WatchSystemDrag();
    // The child button with the OK identifier as its name: where the default command goes.
    QAbstractButton* DefaultButton() const;
    void ShowSystemMenu();
    // Window and shown pictures at the window's size and device pixel ratio.
    void AllocateWindowImages();
    void ForgetShownImage();
    // A logical rectangle of the window in the window picture's device pixels, and the logical
    // rectangle that covers some device pixels.
    QRectF DeviceRect(const QRect& logical) const;
    QRect LogicalRect(const QRect& device) const;
    void SetAnimationClip(const QRect& clip);
    void HideChildrenForAnimation();
    void ShowChildrenAfterAnimation();

    std::map<int, QBasicTimer> m_timers;
    QImage m_windowImage;
    // What the screen shows: every pixel as the last paint of it left it. Handlers may change
    // the window picture beyond what a paint then shows (a paint of a small region composes the
    // whole board), so presenting only changes compares against this, not the window picture.
    QImage m_shownImage;
    QRegion m_repainted;
    QMenu m_systemMenu;
    bool m_bPresenting = false;
    bool m_bLeftDown = false;
    bool m_bManualDrag = false;
    QPoint m_dragLastGlobal;
    std::optional<QPoint> m_pointer;
    // How often a window-manager move is checked against the real button.
    static constexpr int SYSTEM_DRAG_WATCH_MS = 30;
    QBasicTimer m_systemDragWatch;
    // While an animation runs, the window shows this frame inside the clip only.
    bool m_bAnimating = false;
    bool m_bTranslucent = false;
    // Children hidden while an animation shows their picture inside the frame instead.
    QList<QWidget*> m_hiddenForAnimation;
    QImage m_animationFrame;
    QRect m_animationClip;
};

namespace platform {

// Scales the length of every window animation; 0 makes them a single frame (tests).
void SetAnimationTimeScale(double scale);
double AnimationTimeScale();

}  // namespace platform
