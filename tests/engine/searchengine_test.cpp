// The engine frame: stone primitives, the game-over test's sides and values, ownership.
#include "searchengine.h"

#include <gtest/gtest.h>

#include "boardfixture.h"
#include "eveluation.h"
#include "movegenerator.h"

namespace {

// An engine whose search is never run: the frame's own operations are under test.
class FrameOnly : public CSearchEngine {
public:
    bool FindBestMove(unsigned char*, int) override { return false; }
};

// An evaluator that returns a set value and remembers the side it was asked for.
class FixedEvaluator : public CEveluation {
public:
    explicit FixedEvaluator(std::int32_t value, int* deaths = nullptr)
        : m_value(value), m_deaths(deaths) {}
    ~FixedEvaluator() override {
        if (m_deaths) ++*m_deaths;
    }
    std::int32_t Evaluate(const unsigned char*, int side) override {
        m_lastSide = side;
        return m_value;
    }
    std::int32_t m_value;
    int* m_deaths;
    int m_lastSide = -1;
};

class CountedGenerator : public CMoveGenerator {
public:
    explicit CountedGenerator(int* deaths) : m_deaths(deaths) {}
    ~CountedGenerator() override { ++*m_deaths; }
    int* m_deaths;
};

TEST(SearchEngineFrame, PlaceOverwritesAndRemoveEmpties) {
    FrameOnly engine;
    std::fill(std::begin(engine.m_workBoard), std::end(engine.m_workBoard), NOSTONE);
    const SCOREDMOVE m{4, 11, 0};
    engine.PlaceStone(m, 1);
    EXPECT_EQ(engine.m_workBoard[Cell(4, 11)], 1);
    engine.PlaceStone(m, 0);
    EXPECT_EQ(engine.m_workBoard[Cell(4, 11)], 0);
    engine.RemoveStone(m);
    EXPECT_EQ(engine.m_workBoard[Cell(4, 11)], NOSTONE);
}

TEST(SearchEngineFrame, GameEndSideFollowsTheDepth) {
    FrameOnly engine;
    auto* evaluator = new FixedEvaluator(0);
    engine.AttachEvaluator(evaluator);
    engine.m_nRootDepth = 2;
    const Board board = MakeBoard({});
    const int expectedSide[] = {0, 1, 0};  // root, one ply below, two plies below
    for (int ply = 0; ply < 3; ++ply) {
        engine.CheckGameEnd(board.data(), 2 - ply);
        EXPECT_EQ(evaluator->m_lastSide, expectedSide[ply]) << "ply " << ply;
    }
}

TEST(SearchEngineFrame, OnlyAFiveIsGameOver) {
    const struct {
        std::int32_t evaluation, expected;
    } cases[] = {{9999, 9999}, {-9999, -9999}, {9990, 0}, {-9970, 0}, {9980, 0}, {0, 0}, {17, 0}};
    for (const auto& c : cases) {
        FrameOnly engine;
        engine.AttachEvaluator(new FixedEvaluator(c.evaluation));
        engine.m_nRootDepth = 1;
        const Board board = MakeBoard({});
        EXPECT_EQ(engine.CheckGameEnd(board.data(), 1), c.expected) << c.evaluation;
    }
}

TEST(SearchEngineFrame, OwnsWhatIsAttached) {
    int deaths = 0;
    {
        FrameOnly bare;  // nothing attached: nothing to delete
    }
    {
        FrameOnly engine;
        engine.AttachGenerator(new CountedGenerator(&deaths));
        engine.AttachEvaluator(new FixedEvaluator(0, &deaths));
    }
    EXPECT_EQ(deaths, 2);
}

}  // namespace
