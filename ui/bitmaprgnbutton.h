// The image push-button of the main window: four pictures by state (pressed, disabled, hover,
// normal, in that order of precedence), the hand cursor, and no text or focus rectangle.
//
// The hover picture follows the pointer the way mouse tracking does: the first move over the
// button arms tracking, a pointer that then rests for HOVER_TIME_MS shows the hover picture,
// and leaving the button shows the normal one again and disarms tracking until the next move.
#pragma once

#include <QBasicTimer>
#include <QPoint>

#include "platform/window/bitmapbutton.h"

class CBitmapRgnButton : public CBitmapButton {
public:
    // How long the pointer must rest on an armed button before it counts as hovering.
    static constexpr int HOVER_TIME_MS = 1;

    explicit CBitmapRgnButton(QWidget* parent = nullptr);

    // The pointer rests on the button: the hover picture is shown.
    bool m_bHover = false;
    // Tracking for hover and leave is armed; holds whether arming it worked.
    bool m_bTracking = false;

    void OnMouseMove(unsigned flags, QPoint point);
    void OnMouseHover(unsigned flags, QPoint point);
    void OnMouseLeave();
    bool OnSetCursor();

protected:
    void DrawItem(QPainter& dc, unsigned itemState) override;

    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Asks for one hover notice after HOVER_TIME_MS of rest and one leave notice.
    bool TrackMouseEvent();

    QBasicTimer m_hoverTimer;
    bool m_bLeaveArmed = false;
    // Where the pointer came to rest, for the hover notice.
    unsigned m_lastMoveFlags = 0;
    QPoint m_lastMovePoint;
};
