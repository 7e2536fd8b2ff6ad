// The contender's search for one move: proofs by threats first (a win of its own by fours, then
// the opponent's win by fours to defend against, then a win by fours and threes), then a
// principal variation search with aspiration windows, deepened while the clock allows.
//
// The transposition table lives as long as the searcher, so the next move starts from what this
// one learnt; entries of older moves give way first.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "threatanswers.h"
#include "threatboard.h"
#include "threatsolver.h"

namespace contender {

using SteadyClock = std::chrono::steady_clock;

inline constexpr int WIN_SCORE = 30000;
// Scores beyond this are wins or losses at a known distance.
inline constexpr int PROVEN_SCORE = WIN_SCORE - 1000;
inline constexpr int MAX_PLY = 96;

struct ThinkLimits {
    SteadyClock::time_point deadline = SteadyClock::time_point::max();  // never later than this
    // No new depth after this; when it is the deadline itself, every moment is used and a depth
    // cut short still counts for what it found.
    SteadyClock::time_point softDeadline = SteadyClock::time_point::max();
    const std::atomic<bool>* stop = nullptr;
    int maxDepth = 40;
    // Nodes of the main search after which it stops as at the deadline: a limit that ends a
    // search at the same point on any machine.
    std::uint64_t maxNodes = UINT64_MAX;
};

struct Point {
    int x;
    int y;
};

// What the search knows after a depth, or after a proof.
struct ThinkReport {
    int depth = 0;          // 0 for a move proven before the main search
    int value = 0;          // for the side to move; beyond PROVEN_SCORE a proven result
    std::uint64_t nodes = 0;
    Point move{-1, -1};
    std::vector<Point> pv;
    // How the move was found: "vcf", "vct", "defence", "search", or "cut" when it came from a
    // depth the clock cut short (depth then names that depth).
    const char* reason = "";
};

#ifdef CONTENDER_LEAF_SAMPLES
// Built so, the quiescence tells this function of each position whose evaluation it stands on
// (every one with no threat to answer, fours of its own or not): the positions the evaluation is
// fitted to are sampled where it is used. The sampling tool defines it (bench/leaf_sample.cpp).
void LeafScored(const CThreatBoard& board);
#endif

class CContenderSearch {
public:
    using Reporter = std::function<void(const ThinkReport&)>;

    // The table is sized for `tableBytes` as SetTableMemory would size it (0: the default), so
    // that a brain under a memory limit never holds the default table first.
    explicit CContenderSearch(std::size_t tableBytes = 0);

    // Entries of the transposition table that fit in `bytes` (a power of two, within the
    // smallest and the default size); 0 bytes means no limit, and the default size.
    static std::size_t TableEntriesFor(std::size_t bytes);
    // Resizes the table (forgetting it) when the size for `bytes` differs from the present one.
    void SetTableMemory(std::size_t bytes);
    std::size_t TableEntries() const { return m_nTableEntries; }

    // cells[x + 15·y]: 0 the side to move, 1 the opponent, anything else empty. The board must
    // have an empty point and no five. Returns the move to play; reporter hears every depth.
    ThinkReport Think(const std::array<unsigned char, SIZE * SIZE>& cells,
                      const ThinkLimits& limits, const Reporter& reporter = {});

private:
    // An entry of zero bytes is empty: its age is one no move searches with.
    struct Entry {
        std::uint64_t key = 0;
        std::int16_t value = 0;
        std::int16_t move = 0;
        std::int8_t depth = 0;
        std::uint8_t bound = 0;
        std::uint8_t age = 0;
    };
    // The table's memory comes zeroed from the system, page by page as the search first touches
    // it, instead of being filled before the search begins: filling 64 MB took some 140 ms of
    // the first move, where no check of the clock could stop it.
    struct FreeTable {
        void operator()(Entry* table) const { std::free(table); }
    };
    void AllocateTable(std::size_t entries);

    // Puts a stone down in the search, fetching the table entry of the position it makes from
    // memory while the board works out the new shapes: the lookup that follows would otherwise
    // wait for it.
    void Play(int point);
    int Pvs(int depth, int alpha, int beta, int ply, bool pvNode);
    int Quiesce(int alpha, int beta, int ply, int foursLeft);
    int Evaluate() const;
    // Candidate moves of the side to move, and how many of them to search: the first `width`,
    // or when the opponent threatens to win, its answers, which come first. Those are best
    // first; the rest follow unordered, for a node whose searched moves all lose by force, which
    // puts them in order with SortRest. Most nodes never need them, and sorting them all would
    // cost as much as the rest of the node.
    std::size_t GenerateMoves(std::vector<int>& moves, int ply, int ttMove, std::size_t width);
    void SortRest(std::vector<int>& moves, int ply, std::size_t from);
    // Where the opponent threatens to win, its answers alone, best first as GenerateMoves orders
    // them: found from the threats, for the quiescence, where nothing else is searched.
    void GenerateAnswers(std::vector<int>& moves, int ply);
    // The move order's score of a candidate: its shapes for both sides (our own count half as
    // much again), its history, and the table's move and the killers first.
    int OrderScore(int point, int ply, int ttMove) const;
    bool TimeUp();
    // The moment percent of the time from the start to the soft limit has passed; never past the
    // hard limit.
    SteadyClock::time_point SoftShare(int percent) const;
    Entry* Probe(std::uint64_t key);
    std::size_t Slot(std::uint64_t key) const { return key & (m_nTableEntries - 1); }
    void Store(std::uint64_t key, int depth, int value, int bound, int move, int ply);
    std::vector<Point> PrincipalVariation(int first);
    int RootSearch(int depth, int alpha, int beta, std::vector<int>& rootMoves);

    CThreatBoard m_board;
    CThreatSolver m_solver;
    std::unique_ptr<Entry[], FreeTable> m_table;
    std::size_t m_nTableEntries = 0;
    std::uint8_t m_nAge = 0;  // of the move under way; never 0, the age of an empty entry
    std::array<std::array<int, 2>, MAX_PLY + 1> m_killers{};
    std::array<std::array<int, GRID>, 2> m_history{};
    std::array<std::vector<int>, MAX_PLY + 2> m_moveLists;
    // Whether the move made at a ply was a pass: two passes in a row would prove nothing.
    std::array<bool, MAX_PLY + 2> m_nullAt{};
    std::vector<int> m_nearScratch;
    CThreatAnswers m_answers;  // GenerateMoves's, for the node at hand
    // The candidates of each ply with their scores (negated, to sort), kept for SortRest; the
    // quiescence sorts its answers to a threat in them too.
    std::array<std::vector<std::pair<int, int>>, MAX_PLY + 2> m_scoredLists;

    ThinkLimits m_limits;
    SteadyClock::time_point m_started;
    std::uint64_t m_nNodes = 0;
    bool m_bAborted = false;
    int m_nRootBest = -1;
    int m_nRootDepth = 1;  // the depth of the iteration under way
};

}  // namespace contender
