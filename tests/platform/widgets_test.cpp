// The dialog window's services and the bitmap button, apart from the game.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include "platform/window/bitmapbutton.h"
#include "platform/window/dialog.h"
#include "platform/resources/resources.h"

namespace {

// The second and third pixels are one step of red or blue away from black; a key with any
// tolerance would swallow them and punch holes in dark parts of a picture.
TEST(ColourKey, OnlyExactlyOpaqueBlackBecomesTransparent) {
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, 0xFF000000);
    image.setPixel(1, 0, 0xFF010000);
    image.setPixel(2, 0, 0xFF000001);
    image.setPixel(3, 0, 0xFFFFFFFF);
    // Reading back as plain ARGB32 lets the pixels be compared as literal values, whatever format
    // the keyed image has.
    const QImage keyed =
        platform::ApplyBlackColourKey(image).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(keyed.pixel(0, 0), 0x00000000u);
    EXPECT_EQ(keyed.pixel(1, 0), 0xFF010000u);
    EXPECT_EQ(keyed.pixel(2, 0), 0xFF000001u);
    EXPECT_EQ(keyed.pixel(3, 0), 0xFFFFFFFFu);
}

TEST(Resources, PicturesHaveTheirCatalogueSizes) {
    EXPECT_EQ(platform::LoadBitmapResource(151).size(), QSize(860, 630));
    EXPECT_EQ(platform::LoadBitmapResource(154).size(), QSize(41, 41));
    EXPECT_EQ(platform::LoadBitmapResource(155).size(), QSize(41, 41));
    for (int id = 165; id <= 174; ++id) {
        EXPECT_TRUE(platform::FindPngResource(id)) << id;
        EXPECT_EQ(platform::LoadPngResource(id).size(), QSize(171, 171)) << id;
    }
    // 175 is the first number past the run of faces. Looking up a missing resource yields false, a
    // null image or empty bytes, not a failure.
    EXPECT_FALSE(platform::FindPngResource(175));
    EXPECT_TRUE(platform::LoadBitmapResource(9999).isNull());
    EXPECT_TRUE(platform::LoadWaveResource(9999).isEmpty());
    EXPECT_FALSE(platform::LoadWaveResource(161).isEmpty());
}

TEST(Resources, StonePointerHasItsHotSpotAtTheFingertip) {
    const QCursor cursor = platform::LoadCursorResource(153);
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(7, 1));
}

// The using-declaration makes DrawItem public here, so the test can paint any state into its own
// image without showing the button or sending it events.
class FaceButton : public CBitmapButton {
public:
    using CBitmapButton::DrawItem;
};

TEST(BitmapButton, LoadsFourFacesAndSizesToTheNormalOne) {
    FaceButton button;
    // Any size other than 55 x 31 will do; it proves that SizeToContent does the sizing.
    button.resize(200, 100);
    EXPECT_TRUE(button.LoadBitmaps(140, 142, 141, 139));
    button.SizeToContent();
    EXPECT_EQ(button.size(), QSize(55, 31));
    // The states pile up flags to pin the precedence: selected wins over focus, and focus over
    // disabled.
    const struct {
        unsigned state;
        const QImage& face;
    } cases[] = {{0, button.m_bitmap},
                 {ODS_SELECTED | ODS_FOCUS | ODS_DISABLED, button.m_bitmapSel},
                 {ODS_FOCUS | ODS_DISABLED, button.m_bitmapFocus},
                 {ODS_DISABLED, button.m_bitmapDisabled}};
    for (const auto& c : cases) {
        // A new QImage has uninitialised pixels, so the equality below also demands that the face
        // covers the whole button.
        QImage drawn(55, 31, QImage::Format_ARGB32_Premultiplied);
        QPainter dc(&drawn);
        button.DrawItem(dc, c.state);
        dc.end();
        EXPECT_EQ(drawn, c.face.convertToFormat(QImage::Format_ARGB32_Premultiplied)) << c.state;
    }
}

// Records what the dialog base class sends to its virtual methods: the id of each timer tick, and
// the number of WindowProc calls whatever their message. Both overrides leave the test to judge
// the order and count.
class ProbeDialog : public CDialog {
public:
    void OnTimer(int id) override { ticks.push_back(id); }
    void WindowProc(unsigned message, QPainter* dc) override {
        if (message == WM_PRINT) dc->fillRect(rect(), Qt::green);
        ++prints;
        CDialog::WindowProc(message, dc);
    }
    std::vector<int> ticks;
    int prints = 0;
};

TEST(Dialog, NumberedTimersStartRestartAndStop) {
    // With these numbers the limit is 20 * 4 = 80 ms, while two timers running side by side would
    // be done in about 50 ms.
    constexpr int PERIOD_MS = 5;
    constexpr int TICKS = 20;
    ProbeDialog dialog;
    EXPECT_FALSE(dialog.IsTimerRunning(1));
    dialog.SetTimer(1, PERIOD_MS);
    QElapsedTimer clock;
    clock.start();
    dialog.SetTimer(1, PERIOD_MS);  // restarting a running timer keeps one timer
    EXPECT_TRUE(dialog.IsTimerRunning(1));
    // One timer ticks at most once a period, however busy the machine: TICKS ticks take at
    // least TICKS periods (less a millisecond of rounding each); two timers would take half that.
    while (int(dialog.ticks.size()) < TICKS) {
        // Sleeps until an event arrives instead of spinning. One pass may deliver several events,
        // so the checks below use the real number of ticks rather than TICKS.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const qint64 elapsedMs = clock.elapsed();
    EXPECT_EQ(dialog.ticks, std::vector<int>(dialog.ticks.size(), 1));
    EXPECT_GE(elapsedMs, TICKS * (PERIOD_MS - 1)) << dialog.ticks.size() << " ticks came too fast";
    dialog.KillTimer(1);
    // Stopping a timer that no longer runs must be harmless.
    dialog.KillTimer(1);
    EXPECT_FALSE(dialog.IsTimerRunning(1));
}

TEST(Dialog, AnimationsShowAndHideTheWindowFromThePrintPath) {
    // Scale 0 takes the waiting out of the 1200 and 1800 ms animations; each is then expected to
    // make one WindowProc call. The scale is global, so the last line restores it for the tests
    // that follow.
    platform::SetAnimationTimeScale(0.0);
    ProbeDialog dialog;
    dialog.resize(100, 80);
    dialog.AnimateWindow(1200, AW_CENTER);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.prints, 1);
    dialog.AnimateWindow(1800, AW_HIDE | AW_CENTER);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.prints, 2);
    platform::SetAnimationTimeScale(1.0);
}

// Paints its picture grey with one red square at `spot`.
class SpotDialog : public CDialog {
public:
    // Draws into the dialog's window image, not onto the widget, so the test can compare that
    // picture with what was shown.
    void OnPaint() override {
        QPainter painter(&WindowImage());
        painter.fillRect(rect(), Qt::gray);
        painter.fillRect(spot, Qt::red);
    }
    QRect spot{10, 10, 8, 8};
};

// What paints change on the screen is known, so that a present after them compares only that:
// an expose notes where the picture really changed, a present what it presented, and a window
// whose screen is unknown all of itself.
TEST(Dialog, RepaintedAreaIsWherePaintsChangedTheScreen) {
    SpotDialog dialog;
    dialog.resize(200, 150);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The window may count as exposed before its first paint is done, hence the retrying check.
    QTRY_VERIFY(!dialog.RepaintedArea().isEmpty());
    EXPECT_EQ(dialog.RepaintedArea().boundingRect(), dialog.rect()) << "first paint: all of it";

    // Starts a new record, so that the next check sees only the paint after it.
    dialog.ForgetRepaintedArea();
    dialog.repaint();
    EXPECT_TRUE(dialog.RepaintedArea().isEmpty()) << "an expose that changed nothing";

    dialog.spot = QRect(150, 100, 8, 8);
    dialog.repaint();
    // Moving the square changes two places: the old one turns grey and the new one red. The region
    // must touch both, at (12, 12) and (152, 102), and stay inside their common rectangle; how
    // finely it is split is left open.
    const QRect both = QRect(10, 10, 8, 8).united(dialog.spot);
    EXPECT_TRUE(both.contains(dialog.RepaintedArea().boundingRect()));
    EXPECT_TRUE(dialog.RepaintedArea().contains(QPoint(12, 12)));
    EXPECT_TRUE(dialog.RepaintedArea().contains(QPoint(152, 102)));
    EXPECT_EQ(dialog.ShownImage(), dialog.WindowImage());

    dialog.ForgetRepaintedArea();
    QImage picture = dialog.WindowImage().copy();
    // The temporary painter ends with this statement, so the picture is complete before it is
    // presented.
    QPainter(&picture).fillRect(QRect(40, 40, 5, 5), Qt::blue);
    // The whole window is offered, but only the 5 x 5 blue square differs from the screen, so only
    // that is presented. A second call with the same picture finds nothing left to do.
    const QRegion presented = dialog.PresentChanged(picture, dialog.rect());
    EXPECT_EQ(presented.boundingRect(), QRect(40, 40, 5, 5));
    EXPECT_EQ(dialog.RepaintedArea().boundingRect(), QRect(40, 40, 5, 5));
    EXPECT_TRUE(dialog.PresentChanged(picture, dialog.rect()).isEmpty()) << "shown already";
}

TEST(Dialog, SystemMenuOffersMinimiseAndCloseThenAppendedItems) {
    CDialog dialog;
    dialog.AppendMenu(MF_SEPARATOR, 0, {});
    dialog.AppendMenu(MF_STRING, 0x10, QStringLiteral("item"));
    const QList<QAction*> actions = dialog.GetSystemMenu()->actions();
    // Two built-in items plus the two appended ones. The assertion stops the test before the
    // indexing below could run past the list.
    ASSERT_EQ(actions.size(), 4);
    EXPECT_TRUE(actions[0]->text().startsWith(QStringLiteral("最小化")));
    EXPECT_TRUE(actions[1]->text().startsWith(QStringLiteral("关闭")));
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->text(), QStringLiteral("item"));
}

}  // namespace
