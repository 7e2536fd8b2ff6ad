// The window moved between screens of different density while a game runs: everything it draws
// itself follows the screen it is on. CTest runs this on an offscreen desktop of two screens
// side by side, "plain" at ratio 1 and "dense" at ratio 2 (tools/offscreen-two-screens.json).
#include <QCursor>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <initializer_list>

#include "dialogfixture.h"
#include "ui/animationtick.h"

namespace {

class ScreenChange : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->devicePixelRatio() == 1.0) plain = screen;
            if (screen->devicePixelRatio() == 2.0) dense = screen;
        }
        if (!plain || !dense) {
            GTEST_SKIP() << "needs screens at ratios 1 and 2: run through CTest";
        }
        MoveTo(plain);
    }

    void MoveTo(QScreen* screen) {
        // As a user drags it: by position, not by asking for a screen.
        dlg->move(screen->geometry().topLeft() + QPoint(40, 40));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        QTRY_COMPARE(dlg->screen(), screen);
        // Qt repaints a window that changed density; the paint brings the picture along.
        QTRY_COMPARE(dlg->WindowImage().devicePixelRatio(), screen->devicePixelRatio());
    }

    qreal Ratio() const { return dlg->WindowImage().devicePixelRatio(); }
    QRect Device(const QRect& logical) const {
        return QRectF(logical.x() * Ratio(), logical.y() * Ratio(), logical.width() * Ratio(),
                      logical.height() * Ratio())
            .toAlignedRect();
    }

    // Device pixels of the board area where the window differs from the board composed now,
    // outside the cell squares of `marked` (where markers may be).
    int DifferencesFromComposedOutside(std::initializer_list<CellPos> marked) const {
        const QImage composed = Composed();
        const QImage& shown = dlg->WindowImage();
        EXPECT_EQ(composed.size(), shown.size());
        if (composed.size() != shown.size()) return -1;
        QRegion allowed;
        for (const auto& [cx, cy] : marked) {
            allowed += Device(QRect(30 + 40 * cx - 22, 30 + 40 * cy - 22, 45, 45));
        }
        const QRect board = Device(QRect(0, 0, 660, 630));
        int differing = 0;
        for (int y = board.top(); y <= board.bottom(); ++y) {
            for (int x = board.left(); x <= board.right(); ++x) {
                if (allowed.contains(QPoint(x, y))) continue;
                differing += shown.pixel(x, y) != composed.pixel(x, y);
            }
        }
        return differing;
    }

    // Ticks, then counts the device pixels of the board where the screen differs from a window
    // that composed everything in the same state.
    int TickAndCountDifferencesFromWhole() {
        const int flame = s_nFlameFrame;
        Tick();
        const QImage whole = WholeComposition(flame);
        const QImage& shown = dlg->ShownImage();
        EXPECT_EQ(whole.size(), shown.size());
        if (whole.size() != shown.size()) return -1;
        const QRect board = Device(QRect(0, 0, 660, 630));
        int differing = 0;
        for (int y = board.top(); y <= board.bottom(); ++y) {
            for (int x = board.left(); x <= board.right(); ++x) {
                differing += shown.pixel(x, y) != whole.pixel(x, y);
            }
        }
        return differing;
    }

    QScreen* plain = nullptr;
    QScreen* dense = nullptr;
};

TEST_F(ScreenChange, TheGameFollowsTheWindowToADenserScreenAndBack) {
    Start();
    Play({{7, 7}, {8, 7}});
    PointAt(-100, -100);
    Tick();
    const QImage onPlain = dlg->WindowImage().copy();
    ASSERT_EQ(onPlain.size(), QSize(860, 630));

    MoveTo(dense);
    EXPECT_EQ(dlg->WindowImage().size(), QSize(1720, 1260));
    EXPECT_EQ(DifferencesFromComposedOutside({{8, 7}}), 0) << "the board is drawn for ratio 2";
    // The last-move marker, redrawn at device resolution: a solid 6-pixel-wide arm.
    const QRect arm = Device(QRect(30 + 40 * 8 - 21, 30 + 40 * 7 - 15, 3, 4));
    EXPECT_EQ(dlg->WindowImage().pixel(arm.center()), 0xFF0000FFu);

    // The game goes on there: the hover marker, the stone pointer and the tick at ratio 2.
    PointAtCell(3, 3);
    Tick();
    EXPECT_EQ(dlg->WindowImage().size(), QSize(1720, 1260));
    const QRect hoverArm = Device(QRect(30 + 40 * 3 - 21, 30 + 40 * 3 - 15, 3, 4));
    EXPECT_EQ(dlg->WindowImage().pixel(hoverArm.center()), 0xFFFF0000u);
    EXPECT_EQ(DifferencesFromComposedOutside({{3, 3}, {8, 7}}), 0) << "outside the markers";
    const QPixmap densePointer = dlg->cursor().pixmap();
    EXPECT_DOUBLE_EQ(densePointer.devicePixelRatio(), 2.0);

    // And back: ratio 1 again, pixel for pixel what it showed before the trip.
    PointAt(-100, -100);
    MoveTo(plain);
    Tick();
    EXPECT_EQ(dlg->WindowImage().size(), QSize(860, 630));
    EXPECT_EQ(dlg->WindowImage().convertToFormat(QImage::Format_RGB32).copy(0, 0, 660, 630),
              onPlain.convertToFormat(QImage::Format_RGB32).copy(0, 0, 660, 630));
    PointAtCell(3, 3);
    EXPECT_EQ(dlg->cursor().pixmap().size() * 2, densePointer.size());
}

// Moves played on each screen, with the hover marker on, and the window carried across between
// them: after every tick the screen shows what a window composing everything there shows.
TEST_F(ScreenChange, MovesPlayedOnEitherSideOfATripShowNoTraces) {
    Start();
    ClickFreeCell({7, 7});
    PointAtCell(3, 3);
    EXPECT_EQ(TickAndCountDifferencesFromWhole(), 0) << "on the plain screen";
    ClickFreeCell({4, 10});
    PointAtCell(4, 10);  // a grey marker over the stone
    EXPECT_EQ(TickAndCountDifferencesFromWhole(), 0) << "on the plain screen";

    MoveTo(dense);
    EXPECT_EQ(TickAndCountDifferencesFromWhole(), 0) << "just arrived on the dense screen";
    ClickFreeCell({10, 3});
    PointAtCell(6, 10);
    EXPECT_EQ(TickAndCountDifferencesFromWhole(), 0) << "a move on the dense screen";
    PointAt(-100, -100);
    EXPECT_EQ(TickAndCountDifferencesFromWhole(), 0) << "the pointer left";

    MoveTo(plain);
    EXPECT_EQ(TickAndCountDifferencesFromWhole(), 0) << "back on the plain screen";
    ClickFreeCell({11, 11});
    EXPECT_EQ(TickAndCountDifferencesFromWhole(), 0) << "a move back on the plain screen";
}

}  // namespace
