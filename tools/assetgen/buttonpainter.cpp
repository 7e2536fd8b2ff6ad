#include "buttonpainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "fonts.h"

namespace assetgen {
namespace {

using namespace layout;

QString caption(Button button, Wording wording) {
    const bool english = wording == Wording::English;
    switch (button) {
        case Button::Settings:
            return english ? QStringLiteral("Settings") : QStringLiteral("设置");
        case Button::Start:
            return english ? QStringLiteral("Start") : QStringLiteral("开始");
        case Button::Undo:
            return english ? QStringLiteral("Undo") : QStringLiteral("悔棋");
        case Button::Exit:
            return english ? QStringLiteral("Exit") : QStringLiteral("退出");
    }
    return {};
}

constexpr Button kAllButtons[] = {Button::Settings, Button::Start, Button::Undo, Button::Exit};

// Two Chinese characters fill the plate at 15 pixels. The English words are set in the same
// sans face (at this size it reads better than the serif of the strip's title), all four at the
// one size at which the longest still leaves the plate's rounded ends free, so the row of
// buttons reads as one set.
QFont captionFontFor(Wording wording) {
    if (wording == Wording::Chinese) {
        QFont font = captionFont(15);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        return font;
    }
    constexpr double kRoom = kButtonWidth - 2 * 5.0;  // inside the rounded ends
    for (int size = 15; size > 8; --size) {
        QFont font = captionFont(size);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
        const QFontMetricsF metrics(font);
        bool fits = true;
        for (Button button : kAllButtons)
            fits = fits && metrics.horizontalAdvance(caption(button, wording)) <= kRoom;
        if (fits) return font;
    }
    QFont font = captionFont(8);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    return font;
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

void paintPlaque(QPainter& painter, Button button, FaceState state, Wording wording) {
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

    const QFont font = captionFontFor(wording);
    painter.setFont(font);
    // Letter spacing trails the last letter too: shift by half of it to centre the ink.
    const QRectF textBox = plate.translated(font.letterSpacing() / 2, look.sink - 0.5);
    painter.setPen(look.emboss);
    painter.drawText(textBox.translated(0, 1), Qt::AlignCenter, caption(button, wording));
    painter.setPen(look.ink);
    painter.drawText(textBox, Qt::AlignCenter, caption(button, wording));
}

}  // namespace

QImage paintButtonFace(const QImage& board, Button button, FaceState state, int scale,
                       Wording wording) {
    const ButtonSpot spot = spotOf(button);
    QImage face =
        board.copy(spot.x * scale, spot.y * scale, kButtonWidth * scale, kButtonHeight * scale);
    QPainter painter(&face);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paintPlaque(painter, button, state, wording);
    painter.end();
    return face;
}

}  // namespace assetgen
