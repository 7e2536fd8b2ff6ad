// The decoration of the lacquer panel: a gold keyline, the title, the game's name, four sunk
// sockets for the buttons, and a quiet moon over waves below them.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "boardpainter.h"
#include "fonts.h"
#include "layout.h"

namespace assetgen {
namespace {

using namespace layout;

const QColor kGold(214, 180, 110);
const QColor kPaleGold(232, 208, 150);

constexpr double kPanelCentre = (kPanelLeft + kPanelRight) / 2.0;

void paintKeyline(QPainter& painter) {
    QColor line = kGold;
    line.setAlpha(150);
    painter.setPen(QPen(line, 1.0));
    painter.setBrush(Qt::NoBrush);
    const QRectF inner(kPanelLeft + 6.5, kPanelTop + 6.5, kPanelRight - kPanelLeft - 13,
                       kPanelBottom - kPanelTop - 13);
    painter.drawRoundedRect(inner, 4, 4);
}

void paintTitle(QPainter& painter) {
    painter.setPen(kGold);
    painter.setFont(titleFont(27));
    painter.drawText(QRectF(kPanelLeft, 26, kPanelRight - kPanelLeft, 40), Qt::AlignCenter,
                     QStringLiteral("Quillfen"));

    // A thin rule with a small lozenge at its middle.
    QColor rule = kGold;
    rule.setAlpha(170);
    painter.setPen(QPen(rule, 1.0));
    const double y = 84.5;
    painter.drawLine(QPointF(kPanelCentre - 58, y), QPointF(kPanelCentre - 8, y));
    painter.drawLine(QPointF(kPanelCentre + 8, y), QPointF(kPanelCentre + 58, y));
    QPainterPath lozenge;
    lozenge.moveTo(kPanelCentre, y - 4);
    lozenge.lineTo(kPanelCentre + 4, y);
    lozenge.lineTo(kPanelCentre, y + 4);
    lozenge.lineTo(kPanelCentre - 4, y);
    lozenge.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    painter.drawPath(lozenge);
}

// The game's name written top to bottom beside the buttons, as on a hanging scroll: three
// Chinese characters, or the six capitals of "GOMOKU" stacked in the same span in the title's
// serif (turned on its side the word would read across the scroll, not down it).
void paintVerticalName(QPainter& painter, Wording wording) {
    const bool english = wording == Wording::English;
    painter.setFont(english ? titleFont(18) : captionFont(21));
    painter.setPen(kPaleGold);
    const QString name = english ? QStringLiteral("GOMOKU") : QStringLiteral("五子棋");
    // Both stand centred between the two gold dots at 164 and 308.
    const double top = english ? 173.0 : 170.0;
    const double pitch = english ? 21.0 : 48.0;
    const double height = english ? 21.0 : 32.0;
    constexpr double kColumn = 712.0;
    for (int i = 0; i < name.size(); ++i) {
        const QRectF cell(kColumn - 16, top + pitch * i, 32, height);
        painter.drawText(cell, Qt::AlignCenter, name.mid(i, 1));
    }
    QColor rule = kGold;
    rule.setAlpha(130);
    painter.setPen(QPen(rule, 1.0));
    painter.drawLine(QPointF(kColumn + 0.5, 132), QPointF(kColumn + 0.5, 160));
    painter.drawLine(QPointF(kColumn + 0.5, 312), QPointF(kColumn + 0.5, 340));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    painter.drawEllipse(QPointF(kColumn + 0.5, 164), 2.0, 2.0);
    painter.drawEllipse(QPointF(kColumn + 0.5, 308), 2.0, 2.0);
}

// Each button sits in a shallow well two pixels larger than itself; the well shows round the
// plate's rounded corners, so a button looks set into the panel rather than pasted on it.
void paintSockets(QPainter& painter) {
    for (const ButtonSpot& spot : kButtonSpots) {
        const QRectF well(spot.x - 2, spot.y - 2, kButtonWidth + 4, kButtonHeight + 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(8, 12, 24, 150));
        painter.drawRoundedRect(well, 7, 7);
        painter.setPen(QPen(QColor(150, 170, 210, 60), 1.0));
        painter.drawLine(QPointF(well.left() + 6, well.bottom() - 0.5),
                         QPointF(well.right() - 6, well.bottom() - 0.5));
    }
}

void paintMoon(QPainter& painter, QPointF centre, double radius) {
    QRadialGradient halo(centre, radius * 2.2);
    halo.setColorAt(0.0, QColor(232, 208, 150, 60));
    halo.setColorAt(0.45, QColor(232, 208, 150, 18));
    halo.setColorAt(1.0, QColor(232, 208, 150, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, radius * 2.2, radius * 2.2);

    QRadialGradient disc(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
    disc.setColorAt(0.0, QColor(246, 232, 194));
    disc.setColorAt(1.0, QColor(206, 176, 112));
    painter.setBrush(disc);
    painter.drawEllipse(centre, radius, radius);
}

// Seigaiha: rows of concentric half-rings, each row half a ring offset, fading as they rise.
void paintWaves(QPainter& painter, double top, double bottom) {
    painter.save();
    painter.setClipRect(
        QRectF(kPanelLeft + 7, top - 40, kPanelRight - kPanelLeft - 14, bottom - top + 40));
    constexpr double kRadius = 19.0;
    constexpr double kRowStep = kRadius * 0.5;
    // Rows are painted from the top down: each lower row overlaps the one above it.
    const int rows = static_cast<int>((bottom - top) / kRowStep) + 2;
    for (int row = rows - 1; row >= 0; --row) {
        const double cy = bottom + kRadius * 0.4 - row * kRowStep;
        const double fade = std::clamp((cy - top) / (bottom - top), 0.0, 1.0);
        const double offset = (row % 2) * kRadius;
        for (double cx = kPanelLeft - kRadius + offset; cx < kPanelRight + kRadius;
             cx += 2 * kRadius) {
            const QPointF centre(cx, cy);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(30, 41, 69));
            painter.drawEllipse(centre, kRadius, kRadius);
            for (int ring = 0; ring < 3; ++ring) {
                QColor gold = kGold;
                gold.setAlphaF(0.15 + 0.55 * fade);
                painter.setPen(QPen(gold, 1.1));
                painter.setBrush(Qt::NoBrush);
                const double r = kRadius - 0.6 - ring * 5.6;
                painter.drawEllipse(centre, r, r);
            }
        }
    }
    painter.restore();
}

}  // namespace

void paintStripDecoration(QPainter& painter, Wording wording) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paintTitle(painter);
    paintVerticalName(painter, wording);
    paintSockets(painter);
    paintMoon(painter, QPointF(kPanelCentre + 22, 430), 26);
    paintWaves(painter, 470, kPanelBottom - 7);
    paintKeyline(painter);
}

}  // namespace assetgen
