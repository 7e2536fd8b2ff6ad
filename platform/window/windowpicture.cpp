// The window's picture: the device-pixel backing image handlers draw into, the record of what
// the screen shows, and presents that copy only what changed.
//
// Qt paints a widget only inside paintEvent, so "draw on the window now" means: draw into the
// backing picture, then repaint the changed area synchronously. Comparing with what the screen
// already shows keeps an unchanged frame from costing a repaint at all.
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/window/dialog.h"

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
