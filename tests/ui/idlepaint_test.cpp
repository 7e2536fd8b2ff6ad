// A window that nobody touches must not keep painting itself: every paint costs a full board
// composition, and a paint that causes another one keeps a core busy for ever.
#include <QElapsedTimer>
#include <QTest>

#include "dialogfixture.h"

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class IdlePainting : public DialogFixture {
protected:
    // Paint events the window gets while the event loop runs `ms` milliseconds untouched.
    int PaintsWhileIdle(int ms) {
        PaintCounter counter;
        dlg->installEventFilter(&counter);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        dlg->removeEventFilter(&counter);
        return counter.paints;
    }
    void Expose() {
        dlg->update();
        QCoreApplication::processEvents();
    }
};

TEST_F(IdlePainting, BeforeAGameAnExposeIsPaintedOnce) {
    ASSERT_TRUE(dlg->isVisible());
    Expose();
    dlg->update();  // one more request: answered by one paint, not by a chain of them
    EXPECT_LE(PaintsWhileIdle(400), 2);
}

TEST_F(IdlePainting, AfterAGameNothingPaintsUntilAsked) {
    Start();
    Play({{0, 0}, {0, 14}, {1, 0}, {1, 14}, {2, 0}, {2, 14}, {3, 0}, {14, 14}});
    ClickCell(4, 0);
    FinishJingle();
    ASSERT_EQ(boxes.size(), 1u);
    dlg->update();
    EXPECT_LE(PaintsWhileIdle(400), 2);
}

TEST_F(IdlePainting, ARunningGameNobodyTouchesPaintsOnlyWhatChanged) {
    Start();
    ClickCell(7, 7);
    dlg->update();
    // The tick's own timer runs ~8 times in 400 ms: the first shows the computer's stone, the
    // rest find nothing new; with the request, that is two or three paints, not one a tick.
    const int paints = PaintsWhileIdle(400);
    EXPECT_LE(paints, 3);
}

}  // namespace
