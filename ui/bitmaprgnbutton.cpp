#include "bitmaprgnbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

CBitmapRgnButton::CBitmapRgnButton(QWidget* parent) : CBitmapButton(parent) {
    // Moves without a pressed button must reach us too, or hover could never be armed.
    setMouseTracking(true);
    OnSetCursor();
}

void CBitmapRgnButton::OnMouseMove(unsigned, QPoint) {
    if (!m_bTracking) m_bTracking = TrackMouseEvent();
}

void CBitmapRgnButton::OnMouseHover(unsigned, QPoint) {
    m_bHover = true;
    update();
}

void CBitmapRgnButton::OnMouseLeave() {
    m_bTracking = false;
    m_bHover = false;
    update();
}

bool CBitmapRgnButton::OnSetCursor() {
    // A widget's own cursor wins over whatever its window shows elsewhere, as answering the
    // cursor question without asking the parent does.
    setCursor(Qt::PointingHandCursor);
    return true;
}

void CBitmapRgnButton::DrawItem(QPainter& dc, unsigned itemState) {
    const QImage* face = &m_bitmap;
    if (itemState & ODS_SELECTED) {
        face = &m_bitmapSel;
    } else if (itemState & ODS_DISABLED) {
        face = &m_bitmapDisabled;
    } else if (m_bHover) {
        face = &m_bitmapFocus;
    }
    // All four faces of a button share one size; the hover face's is the one copied, so a
    // button without a hover face draws nothing at all.
    const QSize size = m_bitmapFocus.size();
    if (size.isEmpty() || face->isNull()) return;
    // On a dense screen the same part of the face's dense picture, at the screen's resolution.
    const QImage drawn = DenseFace(*face);
    const qreal scale = qreal(drawn.width()) / face->width();
    dc.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), drawn,
                 QRectF(0, 0, size.width() * scale, size.height() * scale));
}

void CBitmapRgnButton::mouseMoveEvent(QMouseEvent* event) {
    // A move before the hover notice means the pointer has not come to rest yet.
    if (m_hoverTimer.isActive()) m_hoverTimer.start(HOVER_TIME_MS, Qt::PreciseTimer, this);
    m_lastMoveFlags = static_cast<unsigned>(event->buttons().toInt());
    m_lastMovePoint = event->position().toPoint();
    OnMouseMove(m_lastMoveFlags, m_lastMovePoint);
    CBitmapButton::mouseMoveEvent(event);
    // The move was the button's own; the window behind it must not see it as well.
    event->accept();
}

void CBitmapRgnButton::leaveEvent(QEvent* event) {
    m_hoverTimer.stop();
    if (m_bLeaveArmed) {
        m_bLeaveArmed = false;
        OnMouseLeave();
    }
    CBitmapButton::leaveEvent(event);
}

void CBitmapRgnButton::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_hoverTimer.timerId()) {
        CBitmapButton::timerEvent(event);
        return;
    }
    // The notice is sent once per arming; the leave notice stays armed.
    m_hoverTimer.stop();
    OnMouseHover(m_lastMoveFlags, m_lastMovePoint);
}

bool CBitmapRgnButton::TrackMouseEvent() {
    m_hoverTimer.start(HOVER_TIME_MS, Qt::PreciseTimer, this);
    m_bLeaveArmed = true;
    return true;
}
