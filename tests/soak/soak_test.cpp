// A long random sequence of what a user can do to the window (clicks anywhere, on stones and
// off the board, start, undo, the timer's ticks, every message box answered), checking after
// each event that the game is still consistent.
//
// CI runs a few thousand events; QUILLFEN_SOAK_EVENTS=100000 runs a long soak.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "dialogfixture.h"

namespace {

long EventsToRun() {
    const char* text = std::getenv("QUILLFEN_SOAK_EVENTS");
    if (text == nullptr) return 5000;
    const long n = std::strtol(text, nullptr, 10);
    return n > 0 ? n : 5000;
}

class SoakTest : public DialogFixture {
protected:
    // One random event; returns what it was, for the failure message.
    std::string Step(std::mt19937& rng) {
        std::uniform_int_distribution<int> percent(0, 99);
        const int roll = percent(rng);
        if (roll < 30) {
            std::uniform_int_distribution<int> px(-30, 890), py(-30, 660);
            const int x = px(rng), y = py(rng);
            ClickAt(x, y);
            return "click at pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
        if (roll < 60) {
            std::uniform_int_distribution<int> cell(0, BOARD_SIZE - 1);
            const CellPos c = ClickFreeCell({cell(rng), cell(rng)});
            return "click on intersection (" + std::to_string(c.first) + ", " +
                   std::to_string(c.second) + ")";
        }
        if (roll < 65 && !dlg->m_moveHistory.empty()) {
            std::uniform_int_distribution<std::size_t> pick(0, dlg->m_moveHistory.size() - 1);
            const CellPos c = dlg->m_moveHistory[pick(rng)];
            ClickCell(c.first, c.second);
            return "click on the stone at (" + std::to_string(c.first) + ", " +
                   std::to_string(c.second) + ")";
        }
        if (roll < 75) {
            Undo();
            return "undo";
        }
        if (roll < 80) {
            Start();
            return "start";
        }
        // The timer only ticks while it runs.
        std::uniform_int_distribution<int> ticks(1, 40);
        const int n = ticks(rng);
        for (int i = 0; i < n && dlg->IsTimerRunning(TIMER_TICK); ++i) Tick();
        return std::to_string(n) + " ticks";
    }

    ::testing::AssertionResult Consistent() const {
        const auto& history = dlg->m_moveHistory;
        std::set<CellPos> seen;
        for (std::size_t k = 0; k < history.size(); ++k) {
            const CellPos c = history[k];
            if (!seen.insert(c).second) {
                return ::testing::AssertionFailure() << "history repeats " << Describe(c);
            }
            // The human (black) moves first and every move is answered, so colours alternate.
            const unsigned char expected = (k % 2 == 0) ? BLACK : WHITE;
            if (Cell(c.first, c.second) != expected) {
                return ::testing::AssertionFailure()
                       << "history entry " << k << " at " << Describe(c) << " holds code "
                       << int(Cell(c.first, c.second)) << ", not " << int(expected);
            }
        }
        int stones = 0;
        for (int x = 0; x < BOARD_SIZE; ++x) {
            for (int y = 0; y < BOARD_SIZE; ++y) stones += Cell(x, y) != NOSTONE;
        }
        if (stones != static_cast<int>(history.size())) {
            return ::testing::AssertionFailure()
                   << stones << " stones on the board, " << history.size() << " in the history";
        }
        // Buttons: the start button is usable whenever no game runs; undo whenever there is
        // something to take back.
        if (!dlg->m_bPlaying && !dlg->m_btnStart.isEnabled()) {
            return ::testing::AssertionFailure() << "no game runs, yet start is disabled";
        }
        if (!history.empty() && !dlg->m_btnUndo.isEnabled()) {
            return ::testing::AssertionFailure() << "stones to take back, yet undo is disabled";
        }
        if (!dlg->m_bPlaying && dlg->IsTimerRunning(TIMER_TICK)) {
            return ::testing::AssertionFailure() << "no game runs, yet the timer ticks";
        }
        if (dlg->m_nMoveResult == 0 && dlg->m_nWinDirection == -1) {
            return ::testing::AssertionFailure() << "a five without a winning run";
        }
        return ::testing::AssertionSuccess();
    }

    static std::string Describe(CellPos c) {
        std::ostringstream out;
        out << "(" << c.first << ", " << c.second << ")";
        return out.str();
    }
};

TEST_F(SoakTest, RandomEventsKeepTheGameConsistent) {
    const long events = EventsToRun();
    std::mt19937 rng(20261215);
    int games = 0, endMessages = 0;
    std::string last;
    for (long e = 0; e < events; ++e) {
        const std::size_t boxesBefore = boxes.size();
        const bool playingBefore = dlg->m_bPlaying;
        last = Step(rng);
        if (!playingBefore && dlg->m_bPlaying && dlg->m_moveHistory.empty()) ++games;
        endMessages += static_cast<int>(boxes.size() - boxesBefore);
        ASSERT_TRUE(Consistent()) << "after event " << e << ": " << last;
    }
    // The sequence must really have played: several games, several of them to the end.
    EXPECT_GT(games, 1);
    EXPECT_GT(endMessages, 0);
    RecordProperty("games", games);
    RecordProperty("end_messages", endMessages);
    std::cout << events << " events, " << games << " games started, " << endMessages
              << " end messages answered\n";
}

}  // namespace
