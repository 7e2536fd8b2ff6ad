// A window that nobody touches must not keep painting itself: every paint costs a full board
// composition, and a paint that causes another one keeps a core busy for ever.
#include <QElapsedTimer>
#include <QTest>

#include "dialogfixture.h"

namespace {

// What reaches the window: paints, and timer ticks (while nobody touches it, the game's tick
// is the only timer it runs).
class PaintCounter : public QObject {
public:
    int paints = 0;
    int ticks = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        if (event->type() == QEvent::Timer) ++ticks;
        return false;
    }
};

struct Idle {
    int paints;
    int ticks;
};

class IdlePainting : public DialogFixture {
protected:
    // Runs the event loop untouched for at least `passes` passes and until `ticks` timer ticks
    // have been delivered (a busy machine only takes longer; 30 s at most), and tells what
    // reached the window meanwhile. A paint that asks for another shows in every pass.
    Idle WhileIdle(int passes, int ticks = 0) {
        PaintCounter counter;
        dlg->installEventFilter(&counter);
        QElapsedTimer clock;
        clock.start();
        for (int pass = 0; (pass < passes || counter.ticks < ticks) && clock.elapsed() < 30000;
             ++pass) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        dlg->removeEventFilter(&counter);
        return {counter.paints, counter.ticks};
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
    EXPECT_LE(WhileIdle(40).paints, 2);
}

TEST_F(IdlePainting, AfterAGameNothingPaintsUntilAsked) {
    Start();
    Play({{0, 0}, {0, 14}, {1, 0}, {1, 14}, {2, 0}, {2, 14}, {3, 0}, {14, 14}});
    ClickCell(4, 0);
    FinishJingle();
    ASSERT_EQ(boxes.size(), 1u);
    dlg->update();
    EXPECT_LE(WhileIdle(40).paints, 2);
}

TEST_F(IdlePainting, ARunningGameNobodyTouchesPaintsOnlyWhatChanged) {
    Start();
    ClickCell(7, 7);
    dlg->update();
    // Eight ticks of the game's timer: the first shows the computer's stone, the rest find
    // nothing new; with the request, that is two or three paints, not one a tick.
    const Idle idle = WhileIdle(40, 8);
    ASSERT_GE(idle.ticks, 8) << "the game's timer did not tick";
    EXPECT_LE(idle.paints, 3) << "in " << idle.ticks << " ticks";
}

}  // namespace
