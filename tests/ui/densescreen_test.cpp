// The window on a dense screen: the test runs with QT_SCALE_FACTOR set (CTest runs it at 1.5
// and at 2), so the window's device pixel ratio is that factor. Everything the window paints
// itself must then be drawn at the screen's resolution, not enlarged from the 1x pictures.
#include <QTest>
#include <cmath>

#include "dialogfixture.h"
#include "platform/resources.h"

namespace {

class DenseScreen : public DialogFixture {
protected:
    qreal Ratio() const { return dlg->devicePixelRatioF(); }
    // The device pixels of a logical rectangle of the window picture.
    QRect Device(const QRect& logical) const {
        return QRectF(logical.x() * Ratio(), logical.y() * Ratio(), logical.width() * Ratio(),
                      logical.height() * Ratio())
            .toAlignedRect();
    }
    static QRect CellSquare(int x, int y) { return {10 + 40 * x, 10 + 40 * y, 40, 40}; }
};

TEST_F(DenseScreen, RunsAtTheRatioAskedFor) {
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    if (asked.isEmpty()) GTEST_SKIP() << "QT_SCALE_FACTOR is not set: CTest sets it";
    EXPECT_DOUBLE_EQ(Ratio(), asked.toDouble());
}

TEST_F(DenseScreen, WindowPictureHasTheDeviceSize) {
    const QImage& picture = dlg->WindowImage();
    EXPECT_EQ(picture.size(), (QSizeF(860, 630) * Ratio()).toSize());
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), Ratio());
    EXPECT_EQ(dlg->size(), QSize(860, 630));  // logical geometry is unchanged
}

TEST_F(DenseScreen, EmptyBoardIsTheBoardDrawnForTheScreen) {
    dlg->OnPaint();
    const QImage dense = platform::LoadBitmapResource(151, Ratio());
    if (dense.devicePixelRatio() != Ratio()) {
        GTEST_SKIP() << "no board drawn for ratio " << Ratio() << "; it is scaled from "
                     << dense.devicePixelRatio();
    }
    EXPECT_EQ(dlg->WindowImage().convertToFormat(QImage::Format_RGB32),
              dense.convertToFormat(QImage::Format_RGB32));
}

// An enlarged 1x stone repeats every pixel; one drawn at the screen's resolution shades
// smoothly from pixel to pixel.
TEST_F(DenseScreen, StonesAreShadedAtDeviceResolution) {
    for (unsigned char colour : {WHITE, BLACK}) {
        dlg->m_board[BoardIndex(7, 7)] = colour;
        dlg->OnPaint();
        const QImage& picture = dlg->WindowImage();
        const QRect square = Device(CellSquare(7, 7));
        int pairs = 0, repeated = 0;
        for (int y = square.top() + square.height() / 4; y < square.bottom() - square.height() / 4;
             ++y) {
            for (int x = square.left() + square.width() / 4;
                 x < square.right() - square.width() / 4; x += 2) {
                ++pairs;
                repeated += picture.pixel(x, y) == picture.pixel(x + 1, y);
            }
        }
        EXPECT_LT(repeated, pairs / 2) << "colour " << int(colour);
    }
}

// The colour key cuts the stone out cleanly: outside its circle the board shows, no black.
TEST_F(DenseScreen, ColourKeyLeavesNoBlackHalo) {
    dlg->OnPaint();
    const QImage empty = dlg->WindowImage().copy();
    dlg->m_board[BoardIndex(7, 7)] = WHITE;
    dlg->OnPaint();
    const QImage& picture = dlg->WindowImage();
    const QRect square = Device(CellSquare(7, 7));
    const QPointF centre = QRectF(square).center();
    const qreal outside = 20.5 * Ratio() + 1.5;  // the rim, plus a pixel of smoothing
    int checked = 0;
    for (int y = square.top(); y <= square.bottom(); ++y) {
        for (int x = square.left(); x <= square.right(); ++x) {
            if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) < outside) continue;
            ++checked;
            ASSERT_EQ(picture.pixel(x, y), empty.pixel(x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(checked, 0);
}

// The markers are lines at device resolution: solid colour, as wide as 3 logical pixels.
TEST_F(DenseScreen, MarkersAreCrispLines) {
    Start();
    ClickCell(7, 7);
    PointAt(-100, -100);
    Tick();
    const auto [x, y] = dlg->m_moveHistory.back();
    const QRect arm = Device(QRect(30 + 40 * x - 21, 30 + 40 * y - 15, 3, 4));
    for (int py = arm.top() + 1; py < arm.bottom(); ++py) {
        int blue = 0;
        for (int px = arm.left() - 2; px <= arm.right() + 2; ++px) {
            blue += dlg->WindowImage().pixel(px, py) == 0xFF0000FFu;
        }
        EXPECT_GE(blue, int(std::floor(3 * Ratio()))) << "row " << py;
    }
}

}  // namespace
