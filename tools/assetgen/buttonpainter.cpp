#include "buttonpainter.h"

#include <QPainter>
#include <QPainterPath>

#include "fonts.h"

namespace assetgen {
namespace {

using namespace layout;

QString caption(Button button) {
    switch (button) {
        case Button::Settings:
            return QStringLiteral("设置");
        case Button::Start:
            return QStringLiteral("开始");
        case Button::Undo:
            return QStringLiteral("悔棋");
        case Button::Exit:
            return QStringLiteral("退出");
    }
    return {};
}

ButtonSpot spotOf(Button button) {
    for (const ButtonSpot& spot : kButtonSpots)
        if (spot.button == button) return spot;
    return kButtonSpots[0];
}

struct Look {
    QColor top;     // plaque colour at its upper edge
    QColor bottom;  // and at its lower edge
    QColor ink;     // caption
    QColor emboss;  // the lit lower edge of the carved caption
    double sink;    // how far the face is pushed in, in pixels
};

Look lookOf(FaceState state) {
    switch (state) {
        case FaceState::Hover:
            return {QColor(252, 226, 172), QColor(230, 190, 122), QColor(62, 36, 18),
                    QColor(255, 246, 220, 120), 0.0};
        case FaceState::Pressed:
            return {QColor(184, 142, 86), QColor(204, 160, 98), QColor(48, 28, 14),
                    QColor(236, 204, 150, 70), 1.0};
        case FaceState::Disabled:
            return {QColor(170, 166, 160), QColor(146, 142, 136), QColor(112, 108, 102),
                    QColor(210, 206, 200, 90), 0.0};
        case FaceState::Normal:
            break;
    }
    return {QColor(236, 206, 150), QColor(208, 166, 102), QColor(62, 36, 18),
            QColor(255, 240, 210, 100), 0.0};
}

void paintPlaque(QPainter& painter, Button button, FaceState state) {
    const Look look = lookOf(state);
    const QRectF plate(0.5, 0.5, kButtonWidth - 1.0, kButtonHeight - 1.0);
    constexpr double kRound = 5.0;

    QLinearGradient body(plate.topLeft(), plate.bottomLeft());
    body.setColorAt(0.0, look.top);
    body.setColorAt(1.0, look.bottom);
    painter.setBrush(body);
    painter.setPen(QPen(QColor(52, 30, 14, state == FaceState::Disabled ? 120 : 200), 1.0));
    painter.drawRoundedRect(plate, kRound, kRound);

    const QRectF inner = plate.adjusted(1.5, 1.5, -1.5, -1.5);
    if (state == FaceState::Pressed) {
        // Pushed in: the upper rim casts a shadow onto the face.
        QLinearGradient shadow(inner.topLeft(), inner.topLeft() + QPointF(0, 6));
        shadow.setColorAt(0.0, QColor(40, 22, 8, 120));
        shadow.setColorAt(1.0, QColor(40, 22, 8, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawRoundedRect(inner, kRound - 1.5, kRound - 1.5);
    } else {
        // Raised: a lit upper bevel and a darker lower one.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 250, 235, state == FaceState::Disabled ? 70 : 130), 1.0));
        painter.drawLine(QPointF(inner.left() + 3, inner.top()),
                         QPointF(inner.right() - 3, inner.top()));
        painter.setPen(QPen(QColor(70, 40, 16, state == FaceState::Disabled ? 40 : 70), 1.0));
        painter.drawLine(QPointF(inner.left() + 3, inner.bottom()),
                         QPointF(inner.right() - 3, inner.bottom()));
    }

    QFont font = captionFont(15);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    painter.setFont(font);
    const QRectF textBox = plate.translated(1.0, look.sink - 0.5);  // +1: trailing letter space
    painter.setPen(look.emboss);
    painter.drawText(textBox.translated(0, 1), Qt::AlignCenter, caption(button));
    painter.setPen(look.ink);
    painter.drawText(textBox, Qt::AlignCenter, caption(button));
}

}  // namespace

QImage paintButtonFace(const QImage& board, Button button, FaceState state, int scale) {
    const ButtonSpot spot = spotOf(button);
    QImage face =
        board.copy(spot.x * scale, spot.y * scale, kButtonWidth * scale, kButtonHeight * scale);
    QPainter painter(&face);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paintPlaque(painter, button, state);
    painter.end();
    return face;
}

}  // namespace assetgen
