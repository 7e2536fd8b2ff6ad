#include "bitmapbutton.h"

#include <QPainter>

#include "resources.h"

CBitmapButton::CBitmapButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

bool CBitmapButton::LoadBitmaps(int normal, int selected, int focus, int disabled) {
    const auto load = [](int id) { return id ? platform::LoadBitmapResource(id) : QImage(); };
    m_bitmap = load(normal);
    m_bitmapSel = load(selected);
    m_bitmapFocus = load(focus);
    m_bitmapDisabled = load(disabled);
    update();
    return !m_bitmap.isNull();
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
    dc.drawImage(0, 0, *face);
}

void CBitmapButton::paintEvent(QPaintEvent*) {
    unsigned state = 0;
    if (isDown()) state |= ODS_SELECTED;
    if (!isEnabled()) state |= ODS_DISABLED;
    if (hasFocus()) state |= ODS_FOCUS;
    QPainter dc(this);
    DrawItem(dc, state);
}
