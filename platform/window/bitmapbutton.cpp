#include "platform/window/bitmapbutton.h"

#include <QPainter>

#include "platform/resources/resources.h"

CBitmapButton::CBitmapButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

bool CBitmapButton::LoadBitmaps(int normal, int selected, int focus, int disabled) {
    const auto load = [](int id) { return id ? platform::LoadBitmapResource(id) : QImage(); };
    m_bitmap = load(normal);
    m_bitmapSel = load(selected);
    m_bitmapFocus = load(focus);
    m_bitmapDisabled = load(disabled);
    m_faceIds[0] = normal;
    m_faceIds[1] = selected;
    m_faceIds[2] = focus;
    m_faceIds[3] = disabled;
    update();
    return !m_bitmap.isNull();
}

QImage CBitmapButton::DenseFace(const QImage& face) const {
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0 || face.isNull()) return face;
    const QImage* faces[4] = {&m_bitmap, &m_bitmapSel, &m_bitmapFocus, &m_bitmapDisabled};
    for (int i = 0; i < 4; ++i) {
        // Only a face still as it was loaded: one set by hand has no resource behind it.
        if (faces[i]->cacheKey() == face.cacheKey() && m_faceIds[i] != 0) {
            const QImage dense = platform::LoadBitmapResource(m_faceIds[i], ratio);
            if (!dense.isNull()) return dense;
        }
    }
    return face;
}

void CBitmapButton::SizeToContent() {
    if (!m_bitmap.isNull()) resize(m_bitmap.size());
}

QSize CBitmapButton::sizeHint() const {
    return m_bitmap.isNull() ? QSize(0, 0) : m_bitmap.size();
}

void CBitmapButton::DrawItem(QPainter& dc, unsigned itemState) {
    // The framework's choice: pressed, then focused, then disabled, else normal; a missing
    // picture falls back to the normal one.
    const QImage* face = &m_bitmap;
    if ((itemState & ODS_SELECTED) && !m_bitmapSel.isNull()) {
        face = &m_bitmapSel;
    } else if ((itemState & ODS_FOCUS) && !m_bitmapFocus.isNull()) {
        face = &m_bitmapFocus;
    } else if ((itemState & ODS_DISABLED) && !m_bitmapDisabled.isNull()) {
        face = &m_bitmapDisabled;
    }
    const QImage drawn = DenseFace(*face);
    dc.drawImage(QRectF(QPointF(0, 0), QSizeF(face->size())), drawn, QRectF(drawn.rect()));
}

void CBitmapButton::paintEvent(QPaintEvent*) {
    unsigned state = 0;
    if (isDown()) state |= ODS_SELECTED;
    if (!isEnabled()) state |= ODS_DISABLED;
    if (hasFocus()) state |= ODS_FOCUS;
    QPainter dc(this);
    DrawItem(dc, state);
}
