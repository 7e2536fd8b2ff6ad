// Window animations: the window grows out of its centre when it opens and shrinks into it when
// it closes. Each frame shows the picture the print path renders, inside a centred rectangle
// whose size follows the elapsed fraction; where the window system allows, a mask of the same
// rectangle makes the rest see-through.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>
#include <atomic>
#include <cmath>

#include "platform/window/dialog.h"

namespace platform {
namespace {

std::atomic<double> g_timeScale{1.0};

}  // namespace

// The offscreen platform warns on every mask; it has nothing to see through anyway.
static bool CanMask() {
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

void SetAnimationTimeScale(double scale) {
    g_timeScale = scale;
}

double AnimationTimeScale() {
    return g_timeScale;
}

}  // namespace platform

void CDialog::SetAnimationClip(const QRect& clip) {
    // An empty region would mean "no mask": the whole window.
    const QRect shown = clip.isEmpty() ? QRect(rect().center(), QSize(1, 1)) : clip;
    const QRect before = m_animationClip.isEmpty() ? shown : m_animationClip;
    m_animationClip = clip;
    if (!platform::CanMask()) {
        repaint();
        return;
    }
    // Qt repaints only inside the mask, and where a compositor shows the window the mask only
    // limits input: every frame must be painted whole (transparent outside the rectangle) or
    // the larger picture of an earlier frame would stay on the screen. Where the mask does the
    // cutting, repainting the part that changes is enough and shows no black between frames.
    setMask(QRegion(m_bTranslucent ? rect() : before.united(shown)));
    repaint();
    setMask(QRegion(shown));  // input goes where the picture is
}

void CDialog::HideChildrenForAnimation() {
    // The frame already holds the controls' pictures; the live controls would sit on top of
    // the transparent part where no mask cuts them away.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->isVisibleTo(this)) {
            m_hiddenForAnimation.append(child);
            child->hide();
        }
    }
}

void CDialog::ShowChildrenAfterAnimation() {
    for (QWidget* child : std::as_const(m_hiddenForAnimation)) child->show();
    m_hiddenForAnimation.clear();
}

void CDialog::AnimateWindow(int ms, unsigned flags) {
    const bool hiding = flags & AW_HIDE;
    const qreal ratio = devicePixelRatioF();
    m_animationFrame =
        QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    m_animationFrame.setDevicePixelRatio(ratio);
    m_animationFrame.fill(Qt::black);
    {
        QPainter dc(&m_animationFrame);
        WindowProc(WM_PRINT, &dc);
    }
    m_bAnimating = true;
    HideChildrenForAnimation();
    m_animationClip = QRect();

    const auto clipAt = [this](double fraction) {
        const int w = static_cast<int>(std::lround(width() * fraction));
        const int h = static_cast<int>(std::lround(height() * fraction));
        return QRect((width() - w) / 2, (height() - h) / 2, w, h);
    };
    const qint64 duration = std::llround(ms * platform::AnimationTimeScale());
    QElapsedTimer clock;
    QEventLoop loop;
    const auto step = [&] {
        const double t = duration > 0 ? qMin(1.0, double(clock.elapsed()) / double(duration)) : 1.0;
        SetAnimationClip(clipAt(hiding ? 1.0 - t : t));
        if (t >= 1.0) loop.quit();
    };

    if (!hiding) {
        SetAnimationClip(clipAt(0.0));
        show();
    }
    clock.start();
    if (duration > 0) {
        QTimer frames;
        frames.setInterval(15);
        QObject::connect(&frames, &QTimer::timeout, &loop, step);
        frames.start();
        // The call blocks like the system's animation: no input is handled meanwhile.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        step();
    }

    m_bAnimating = false;
    m_animationFrame = QImage();
    ForgetShownImage();  // the screen showed the frames, not the window picture
    if (hiding) hide();
    ShowChildrenAfterAnimation();
    if (platform::CanMask()) clearMask();
    if (!hiding) update();
}
