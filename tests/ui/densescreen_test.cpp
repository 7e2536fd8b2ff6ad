// The window on a dense screen: the test runs with QT_SCALE_FACTOR set (CTest runs it at 1,
// 1.25, 1.5, 2 and 3), so the window's device pixel ratio is that factor. Everything the window
// paints itself must then be drawn at the screen's resolution, not enlarged from the 1x pictures.
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dialogfixture.h"
#include "game/fiverun.h"
#include "platform/resources/resources.h"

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

// The board is drawn at 1x, 2x and 3x. At those ratios the window shows that picture exactly;
// between them, the next finer one smoothly scaled down to the screen's pixels.
TEST_F(DenseScreen, EmptyBoardIsTheFinestBoardThatServesTheScreen) {
    dlg->OnPaint();
    const int finer = Ratio() <= 1 ? 1 : Ratio() <= 2 ? 2 : 3;
    const QImage source = platform::LoadBitmapResource(151, finer);
    ASSERT_EQ(source.devicePixelRatio(), finer) << "no board drawn at " << finer << "x";
    const QImage shown = dlg->WindowImage().convertToFormat(QImage::Format_RGB32);
    if (finer == Ratio()) {
        EXPECT_EQ(shown, source.convertToFormat(QImage::Format_RGB32));
        return;
    }
    const QImage expected =
        source.convertToFormat(QImage::Format_RGB32)
            .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ASSERT_EQ(shown.size(), (QSizeF(860, 630) * Ratio()).toSize());
    int worst = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    EXPECT_LE(worst, 2) << "the window does not show the " << finer << "x board scaled to "
                        << Ratio();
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

// A tick redraws only the cells where its frame differs from the last one, and compares only
// them with the screen unless something else painted it. Whatever it shows must be exactly what
// composing the whole board for that frame shows: after every step below the window is compared
// with a window of its own in the same state whose first tick composes everything.
class TickCells : public DenseScreen {
protected:
    void SetUp() override {
        DenseScreen::SetUp();
        // Only an exposed window is painted: repaints below must really happen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    }

    void TickAndCompareWithWhole(const char* step) {
        SCOPED_TRACE(step);
        const int flame = s_nFlameFrame;
        Tick();
        const QRect board = Device(QRect(0, 0, 660, 630));
        const QImage shown = dlg->ShownImage().copy(board);
        const QImage whole = WholeComposition(flame).copy(board);
        ASSERT_EQ(shown.size(), whole.size());
        int differing = 0;
        QPoint first;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                if (whole.pixel(x, y) == shown.pixel(x, y)) continue;
                if (differing++ == 0) first = QPoint(x, y);
            }
        }
        EXPECT_EQ(differing, 0) << "first at device pixel " << first.x() << "," << first.y();
    }
};

TEST_F(TickCells, ShowWhatTheWholeBoardShows) {
    Start();
    PointAt(-100, -100);
    TickAndCompareWithWhole("a new game, nothing marked");
    dlg->WindowImage().fill(Qt::magenta);
    dlg->PresentNow(dlg->rect());
    TickAndCompareWithWhole("nothing to redraw, but something else painted the window");
    PointAtCell(3, 3);
    TickAndCompareWithWhole("hover on an empty intersection");
    PointAtCell(4, 3);
    TickAndCompareWithWhole("hover moved one cell");
    PointAtCell(12, 11);
    TickAndCompareWithWhole("hover jumped across the board");
    Play({{7, 7}, {8, 8}, {0, 0}, {14, 14}});
    TickAndCompareWithWhole("stones came, at the corners too, and the last move changed");
    PointAtCell(8, 8);
    TickAndCompareWithWhole("hover over a stone");
    PointAtCell(14, 14);
    TickAndCompareWithWhole("hover over the last move in the corner");
    PointAt(-100, -100);
    TickAndCompareWithWhole("pointer left");
    PointAtCell(6, 6);
    Tick();
    dlg->repaint();
    TickAndCompareWithWhole("the window was painted: the hover marker comes back");
    dlg->WindowImage().fill(Qt::magenta);
    dlg->PresentNow(dlg->rect());
    TickAndCompareWithWhole("something else painted over the whole window");
    ClickFreeCell({5, 5});
    TickAndCompareWithWhole("a stone played and answered, both drawn at once");
    dlg->m_board[BoardIndex(14, 14)] = NOSTONE;
    dlg->m_board[BoardIndex(8, 8)] = NOSTONE;
    dlg->m_nLastX = 0;
    dlg->m_nLastY = 0;
    TickAndCompareWithWhole("stones taken back");

    // A five along row 7 burns, with the pointer crossing it.
    Play({{3, 7}, {3, 8}, {4, 7}, {4, 8}, {5, 7}, {5, 8}, {6, 7}, {6, 8}, {2, 7}});
    dlg->m_nWinDirection = DIR_ROW;
    dlg->m_nWinFrom = 2;
    dlg->m_nWinTo = 6;
    dlg->m_nMoveResult = MOVE_FIVE;
    sound->HoldSynchronous(true);  // the jingle keeps playing, so the run keeps burning
    // Across stones only: the click of an empty intersection would replace the jingle and end
    // the run at the next tick.
    for (int i = 0; i < 6; ++i) {
        PointAtCell(2 + i, 7);
        TickAndCompareWithWhole("burning");
    }
    PointAt(-100, -100);
    TickAndCompareWithWhole("burning, pointer gone");
}

}  // namespace
