// What the window shows: the composed board, the tick's markers and flames, the present that
// spares the button strip, and the print path of the window animations.
#include <QPainter>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "dialogfixture.h"
#include "game/fiverun.h"
#include "platform/resources/resources.h"
#include "platform/winthread.h"
#include "ui/animationtick.h"
#include "ui/cellpictures.h"

namespace {

// Opaque ARGB values. WindowPixel results are compared with them exactly, so a marker drawn half
// transparent or with softened edges at the probed point would fail.
constexpr QRgb BLUE = 0xFF0000FF;
constexpr QRgb RED = 0xFFFF0000;
constexpr QRgb GREY = 0xFF808080;

// Intersections lie 40 pixels apart, the first at (30, 30), so BracketPoint(2, 3) is (110 - 20,
// 150 - 15) = (90, 135). Several tests write m_board directly, which shows the drawing alone
// without a game running.
class Painting : public DialogFixture {
protected:
    // A point on the left arm of the top-left bracket of intersection (x, y).
    static QPoint BracketPoint(int x, int y) { return {30 + 40 * x - 20, 30 + 40 * y - 15}; }
};

TEST_F(Painting, EmptyBoardIsTheBackgroundAlone) {
    EXPECT_EQ(Composed(), platform::LoadBitmapResource(151));
}

TEST_F(Painting, StonesCoverTheirCellSquareOnly) {
    const QImage background = platform::LoadBitmapResource(151);
    dlg->m_board[BoardIndex(0, 0)] = BLACK;
    dlg->m_board[BoardIndex(14, 14)] = WHITE;
    dlg->m_board[BoardIndex(7, 7)] = 7;  // not a stone code: nothing is drawn
    const QImage composed = Composed();
    int changed00 = 0, changed1414 = 0;
    for (int y = 0; y < composed.height(); ++y) {
        for (int x = 0; x < composed.width(); ++x) {
            if (composed.pixel(x, y) == background.pixel(x, y)) continue;
            // A cell's square begins 20 pixels before its intersection and is 40 wide: 30 - 20 =
            // 10 to 49 for index 0, and 30 + 40 * 14 - 20 = 570 to 609 for index 14.
            const bool in00 = x >= 10 && x <= 49 && y >= 10 && y <= 49;
            const bool in1414 = x >= 570 && x <= 609 && y >= 570 && y <= 609;
            ASSERT_TRUE(in00 || in1414) << x << "," << y;
            (in00 ? changed00 : changed1414)++;
        }
    }
    // A square has 1600 pixels. More than a quarter of them must differ, so a stone that is
    // missing or shrunk to a few pixels fails, while the corners may stay as they were.
    EXPECT_GT(changed00, 400);
    EXPECT_GT(changed1414, 400);
    // The colour key leaves the board visible in the stone's corners.
    EXPECT_EQ(composed.pixel(10, 10), background.pixel(10, 10));
}

// The mean colour of `area` of `image`, per channel.
std::array<double, 3> MeanColour(const QImage& image, const QRect& area) {
    // Braces start the sums at zero. QRect's bottom() and right() are the last row and column
    // inside the area, hence the <= in the loops. The area must not be empty, since its size is
    // the divisor.
    std::array<double, 3> sum{};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum[0] += qRed(p);
            sum[1] += qGreen(p);
            sum[2] += qBlue(p);
        }
    }
    for (double& channel : sum) channel /= area.width() * area.height();
    return sum;
}

// The composed board against the pictures placed by hand: stones on intersections that tell x
// from y, black from white; each stone's middle shows its picture, its corners (exact black in
// the picture, the colour key) show the board, and every empty cell is the background.
TEST_F(Painting, ComposedBoardShowsEachStonePictureOnItsIntersection) {
    // All pictures are brought to one format, so comparisons see colour alone. RGB32 reads back
    // with alpha 0xFF, which the exact 0xFF000000u corner checks below rely on.
    const QImage background =
        platform::LoadBitmapResource(151).convertToFormat(QImage::Format_RGB32);
    const QImage blackStone =
        platform::LoadBitmapResource(155).convertToFormat(QImage::Format_RGB32);
    const QImage whiteStone =
        platform::LoadBitmapResource(154).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(blackStone.size(), QSize(41, 41));
    ASSERT_EQ(whiteStone.size(), QSize(41, 41));
    // (3, 4), (14, 13) and (12, 2) catch swapped axes: a stone drawn at (4, 3) instead would fail
    // there, where background is expected, and again at (3, 4).
    const std::vector<std::pair<CellPos, unsigned char>> stones = {
        {{3, 4}, BLACK}, {{0, 0}, BLACK}, {{14, 13}, BLACK}, {{12, 2}, WHITE}, {{7, 7}, WHITE}};
    for (const auto& [cell, colour] : stones)
        dlg->m_board[BoardIndex(cell.first, cell.second)] = colour;
    const QImage composed = Composed().convertToFormat(QImage::Format_RGB32);
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            SCOPED_TRACE(::testing::Message() << "cell " << x << "," << y);
            // The squares tile the board from 10 to 609 both ways without overlap, so a stone
            // reaching one pixel into an empty neighbour fails that neighbour's comparison.
            const QRect square(10 + 40 * x, 10 + 40 * y, 40, 40);
            const auto placed = std::find_if(stones.begin(), stones.end(), [&](const auto& s) {
                return s.first == CellPos(x, y);
            });
            if (placed == stones.end()) {
                EXPECT_EQ(composed.copy(square), background.copy(square));
                continue;
            }
            const QImage& stone = placed->second == BLACK ? blackStone : whiteStone;
            // The picture is 41 pixels wide and the square 40, so the middles are compared by mean
            // colour with a tolerance of 6 levels, not pixel by pixel.
            const auto shown =
                MeanColour(composed, QRect(square.topLeft() + QPoint(12, 12), QSize(16, 16)));
            const auto drawn = MeanColour(stone, QRect(12, 12, 17, 17));
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(shown[c], drawn[c], 6.0) << "channel " << c;
            // The corner checks below mean something only if the picture really has the key colour
            // there, so that is asserted first.
            ASSERT_EQ(stone.pixel(0, 0), 0xFF000000u);
            ASSERT_EQ(stone.pixel(40, 40), 0xFF000000u);
            EXPECT_EQ(composed.pixel(square.topLeft()), background.pixel(square.topLeft()));
            EXPECT_EQ(composed.pixel(square.bottomRight()), background.pixel(square.bottomRight()));
        }
    }
}

TEST_F(Painting, TickMarksTheLastMoveAndSparesTheButtonStrip) {
    Start();
    ClickCell(7, 7);
    // Magenta goes on after the move, so whatever is still magenta at the end was not painted by
    // the tick. The board takes columns 0 to 659 and the strip 660 to 859, which is why the probes
    // sit on both sides of that edge.
    dlg->WindowImage().fill(Qt::magenta);
    // Off the board, the pointer adds no hover marker that could cover the last-move one.
    PointAt(-100, -100);
    Tick();
    // The cell is read from the history, because the marker belongs to the latest stone and that
    // need not be the one clicked at (7, 7).
    const auto [x, y] = dlg->m_moveHistory.back();
    EXPECT_EQ(WindowPixel(BracketPoint(x, y).x(), BracketPoint(x, y).y()), BLUE);
    EXPECT_EQ(WindowPixel(659, 300), Composed().pixel(659, 300));
    EXPECT_EQ(WindowPixel(660, 300), QColor(Qt::magenta).rgba());
    EXPECT_EQ(WindowPixel(859, 629), QColor(Qt::magenta).rgba());
}

TEST_F(Painting, NoLastMoveMarkerBeforeTheFirstStone) {
    Start();
    PointAt(-100, -100);
    Tick();
    const QImage composed = Composed();
    // A bracket arm is 3 pixels wide, so sampling every third pixel both ways still hits any
    // marker, with a ninth of the comparisons.
    for (int y = 0; y < 630; y += 3) {
        for (int x = 0; x < 660; x += 3) ASSERT_EQ(WindowPixel(x, y), composed.pixel(x, y));
    }
}

TEST_F(Painting, HoverMarkerIsRedOnEmptyAndGreyOnStones) {
    Start();
    ClickCell(0, 0);
    // (2, 3) must still be empty after the opening click; a stone there would turn the marker
    // grey.
    PointAtCell(2, 3);
    Tick();
    EXPECT_EQ(WindowPixel(BracketPoint(2, 3).x(), BracketPoint(2, 3).y()), RED);
    PointAt(30 + 3, 30 + 2);  // in reach of (0, 0), which holds the human's stone
    Tick();
    EXPECT_EQ(WindowPixel(BracketPoint(0, 0).x(), BracketPoint(0, 0).y()), GREY);
    PointAt(700, 300);
    Tick();
    EXPECT_NE(WindowPixel(BracketPoint(2, 3).x(), BracketPoint(2, 3).y()), RED);
}

TEST_F(Painting, HoverClickPlaysOncePerNewEmptyIntersection) {
    Start();
    ClickCell(0, 0);
    // The last hovered cell is shared state that outlives a test. Setting it to a far corner makes
    // (2, 3) count as new, and clearing the recorder drops the sounds of the opening.
    s_ptLastHover = {14, 14};
    sound->Clear();
    PointAtCell(2, 3);
    Tick(3);
    EXPECT_EQ(CountSound(159), 1);
    PointAtCell(0, 0);  // a stone: silent
    Tick();
    // Passing over a stone does not replace the remembered empty intersection, so returning to (2,
    // 3) is not a new visit, but (2, 4) is.
    PointAtCell(2, 3);  // back to the same empty intersection: silent
    Tick();
    EXPECT_EQ(CountSound(159), 1);
    PointAtCell(2, 4);
    Tick();
    EXPECT_EQ(CountSound(159), 2);
    PointAt(700, 300);
    Tick();
    EXPECT_EQ(CountSound(159), 2);
}

TEST_F(Painting, FlameFrameCounterRunsOneToFiveOnEveryTick) {
    Start();
    // The counter is shared state too, so the test sets it. Starting at 4 shows the wrap from 5 to
    // 1 early, and no run is burning meanwhile.
    s_nFlameFrame = 4;
    const int expected[] = {5, 1, 2, 3, 4, 5};
    for (int frame : expected) {
        Tick();
        EXPECT_EQ(s_nFlameFrame, frame);
    }
}

TEST_F(Painting, HumanWinBurnsInTheBlackFramesOverEveryRunCell) {
    sound->HoldSynchronous(true);
    Start();
    // Black gets (0, 0) to (3, 0) while White's stones never form a run; the click on (4, 0) then
    // completes five.
    Play({{0, 0}, {0, 14}, {1, 0}, {1, 14}, {2, 0}, {2, 14}, {3, 0}, {14, 14}});
    ClickCell(4, 0);
    PointAt(-100, -100);
    // Frames count from 1 and the pictures from 0: the tick draws picture 2 for frame 3, then
    // steps the counter to 4.
    s_nFlameFrame = 3;
    Tick();
    ASSERT_TRUE(dlg->m_pBlackFlame[2]);
    QImage expected = Composed();
    {
        // The inner block ends the painter before the image is copied and compared.
        QPainter dc(&expected);
        const QImage flame = ui::CellPicture(*dlg->m_pBlackFlame[2], {40, 40});
        for (int x = 0; x <= 3; ++x) dc.drawImage(QPoint(10 + 40 * x, 10), flame);
    }
    // Cells (0, 0) to (3, 0); the fifth carries the last-move marker as well.
    const QRect run(10, 10, 158, 40);
    EXPECT_EQ(dlg->WindowImage().copy(run), expected.copy(run));
    EXPECT_EQ(s_nFlameFrame, 4);
}

TEST_F(Painting, ComputerWinBurnsInTheWhiteFrames) {
    sound->HoldSynchronous(true);
    Start();
    // White holds (5, 10) to (8, 10) and Black's stones are spaced apart, so the harmless click on
    // (14, 0) lets the computer complete five at either end.
    Play({{0, 0}, {5, 10}, {0, 2}, {6, 10}, {0, 4}, {7, 10}, {0, 6}, {8, 10}});
    ClickCell(14, 0);
    ASSERT_EQ(dlg->m_nMoveResult, 0);
    PointAt(-100, -100);
    s_nFlameFrame = 1;
    Tick();
    // (6, 10) belongs to the run whichever end was taken, and is far enough from both ends that
    // the last-move marker cannot touch its square.
    const int cx = 30 + 40 * 6;
    const int cy = 30 + 40 * 10;
    const QImage flame = ui::CellPicture(*dlg->m_pWhiteFlame[0], {40, 40});
    QImage expected = Composed().copy(cx - 20, cy - 20, 40, 40);
    {
        QPainter dc(&expected);
        dc.drawImage(0, 0, flame);
    }
    EXPECT_EQ(dlg->WindowImage().copy(cx - 20, cy - 20, 40, 40), expected);
}

TEST_F(Painting, MissingFlamePicturesBurnNothingAndTheGameStillEnds) {
    // The black frames are emptied before the win, so the winning tick meets null pointers. The
    // magenta fill below then shows that it still repaints the run's cells as plain stones.
    for (auto& frame : dlg->m_pBlackFlame) frame.reset();
    Start();
    Play({{0, 0}, {0, 14}, {1, 0}, {1, 14}, {2, 0}, {2, 14}, {3, 0}, {14, 14}});
    ClickCell(4, 0);
    PointAt(-100, -100);
    dlg->WindowImage().fill(Qt::magenta);
    Tick();
    EXPECT_EQ(dlg->WindowImage().copy(10, 10, 158, 40), Composed().copy(10, 10, 158, 40));
    FinishJingle();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("恭喜，你赢得了游戏!"));
}

// Wiring: the print path and a paint request deliver the composition (checked against pictures
// placed by hand above) unchanged.
TEST_F(Painting, PrintPathIsWiredToTheComposedBoard) {
    dlg->m_board[BoardIndex(3, 4)] = WHITE;
    QImage printed(dlg->size(), QImage::Format_ARGB32_Premultiplied);
    // Opaque black beforehand exposes anything the print path leaves out, since the comparison
    // covers the whole window, strip included.
    printed.fill(Qt::black);
    {
        QPainter dc(&printed);
        dlg->WindowProc(WM_PRINTCLIENT, &dc);
    }
    EXPECT_EQ(printed, Composed());
}

TEST_F(Painting, PaintRequestIsWiredToTheWholeComposedBoard) {
    dlg->m_board[BoardIndex(5, 5)] = BLACK;
    // Unlike a tick, a paint request must replace the strip as well, so no magenta may remain
    // anywhere.
    dlg->WindowImage().fill(Qt::magenta);
    dlg->OnPaint();
    EXPECT_EQ(dlg->WindowImage(), Composed());
}

}  // namespace
