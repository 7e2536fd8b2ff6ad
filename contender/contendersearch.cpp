#include "contendersearch.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "evaluation.h"

namespace contender {

namespace {

// 64 MB: a move of a few seconds searches some ten million positions, and a table much smaller
// than that keeps too few of them from one depth to the next. A table of 256 MB with two entries
// a slot (the one worth least giving way) beat this one head to head at 5 s a move (53.9 %, both
// games of 11 openings won and of 3 lost), but against Rapfi it scored lower at both clocks
// (24.4 % at 5 s and 16.9 % at 1 s over 80 games each, against 27.9 % and 22.8 %).
constexpr int TABLE_BITS = 22;
constexpr int SMALLEST_TABLE_BITS = 12;
constexpr int BOUND_EXACT = 1;
constexpr int BOUND_LOWER = 2;
constexpr int BOUND_UPPER = 3;
constexpr int ASPIRATION = 60;
// Quiet moves searched at an ordinary node, best ordered first; the rest are never better.
constexpr std::size_t QUIET_WIDTH = 16;
constexpr std::size_t QUIET_WIDTH_MIDDLE = 12;
constexpr std::size_t QUIET_WIDTH_NEAR_LEAVES = 8;
constexpr std::size_t ROOT_WIDTH = 30;
constexpr int QUIESCENCE_FOURS = 6;
// Proofs by fours inside the search: short and cheap, since they run at many nodes. A win found
// so is scored as if it took this many plies (its true length is not tracked).
constexpr int NODE_VCF_FOURS = 8;
constexpr std::uint64_t NODE_VCF_NODES = 400;
constexpr int NODE_VCF_DISTANCE = 16;
constexpr std::size_t QUIESCENCE_WIDTH = 4;
// Wins by threes inside the search, where the side to move has a three to make: a few threats
// deep and a small budget, at nodes with depth enough left to be worth it (from depth 4 the
// brain scored a little less, from depth 3 with more nodes clearly less).
constexpr int NODE_VCT_MIN_DEPTH = 5;
constexpr int NODE_VCT_THREATS = 3;
constexpr std::uint64_t NODE_VCT_NODES = 300;
constexpr int NODE_VCT_DISTANCE = 24;
// Passing the move to see whether the position holds even so: allowed only where the opponent
// has no threat a pass would let through.
constexpr int NULL_MOVE_MIN_DEPTH = 3;
// A quiet position this far above beta near the leaves is not searched further.
constexpr int STATIC_MARGIN_PER_DEPTH = 140;
constexpr int STATIC_CUT_MAX_DEPTH = 2;
// A move that makes an open three or more leaves the opponent a few answers at most: the line it
// starts costs no depth, so attacks and defences are followed further than quiet play. Only
// within this many times the iteration's depth from the root, which keeps the tree finite.
constexpr int FORCING_EXTENSION_REACH = 2;

// Root proofs: generous at the root of each move, where they settle the game.
constexpr int ROOT_VCF_FOURS = 20;
constexpr std::uint64_t ROOT_VCF_NODES = 400'000;
constexpr std::uint64_t DEFENCE_VCF_NODES = 60'000;
constexpr int ROOT_VCT_THREATS = 6;
constexpr std::uint64_t ROOT_VCT_NODES = 300'000;
constexpr std::uint64_t DEFENCE_VCT_NODES = 40'000;
// How far into the time before the soft limit each proof may run: the proofs come first, but
// the main search, whose nodes run proofs of their own, keeps most of it.
constexpr int OWN_VCF_UNTIL_PERCENT = 5;
constexpr int THEIR_VCF_UNTIL_PERCENT = 10;
constexpr int VCF_DEFENCE_UNTIL_PERCENT = 25;
constexpr int OWN_VCT_UNTIL_PERCENT = 20;
constexpr int VCT_DEFENCE_UNTIL_PERCENT = 35;

// Whether a stored result decides the window (alpha, beta), given as value for this ply.
bool Settles(int bound, int value, int alpha, int beta) {
    return bound == BOUND_EXACT || (bound == BOUND_LOWER && value >= beta) ||
           (bound == BOUND_UPPER && value <= alpha);
}

// What a result says of a node searched with the window (alphaAtStart, beta).
int BoundOf(int best, int alphaAtStart, int beta) {
    return best >= beta ? BOUND_LOWER : best > alphaAtStart ? BOUND_EXACT : BOUND_UPPER;
}

int ToTable(int value, int ply) {
    if (value > PROVEN_SCORE) return value + ply;
    if (value < -PROVEN_SCORE) return value - ply;
    return value;
}
int FromTable(int value, int ply) {
    if (value > PROVEN_SCORE) return value - ply;
    if (value < -PROVEN_SCORE) return value + ply;
    return value;
}

Point ToPoint(int point) {
    return {XOf(point), YOf(point)};
}

}  // namespace

CContenderSearch::CContenderSearch(std::size_t tableBytes) {
    AllocateTable(TableEntriesFor(tableBytes));
    for (auto& list : m_moveLists) list.reserve(SIZE * SIZE);
    for (auto& list : m_scoredLists) list.reserve(SIZE * SIZE);
}

SteadyClock::time_point CContenderSearch::SoftShare(int percent) const {
    if (m_limits.softDeadline == SteadyClock::time_point::max()) return m_limits.deadline;
    const auto soft = m_limits.softDeadline - m_started;
    return std::min(m_limits.deadline, m_started + soft * percent / 100);
}

bool CContenderSearch::TimeUp() {
    if (m_bAborted) return true;
    if (m_nNodes >= m_limits.maxNodes) m_bAborted = true;
    if ((m_nNodes & 1023) == 0) {
        if ((m_limits.stop && m_limits.stop->load(std::memory_order_relaxed)) ||
            SteadyClock::now() >= m_limits.deadline) {
            m_bAborted = true;
        }
    }
    return m_bAborted;
}

std::size_t CContenderSearch::TableEntriesFor(std::size_t bytes) {
    std::size_t entries = std::size_t{1} << TABLE_BITS;
    if (bytes == 0) return entries;
    while (entries > (std::size_t{1} << SMALLEST_TABLE_BITS) && entries * sizeof(Entry) > bytes) {
        entries /= 2;
    }
    return entries;
}

void CContenderSearch::SetTableMemory(std::size_t bytes) {
    const std::size_t entries = TableEntriesFor(bytes);
    if (entries == m_nTableEntries) return;
    AllocateTable(entries);
}

void CContenderSearch::AllocateTable(std::size_t entries) {
    // Freed before the new one is taken, so that the two never count together.
    m_table.reset();
    m_table.reset(static_cast<Entry*>(std::calloc(entries, sizeof(Entry))));
    if (!m_table) throw std::bad_alloc();
    m_nTableEntries = entries;
}

CContenderSearch::Entry* CContenderSearch::Probe(std::uint64_t key) {
    Entry& e = m_table[Slot(key)];
    return e.key == key ? &e : nullptr;
}

void CContenderSearch::Store(std::uint64_t key, int depth, int value, int bound, int move,
                             int ply) {
    Entry& e = m_table[Slot(key)];
    // Deeper results are kept over shallower ones, unless they come from an earlier move.
    if (e.key != key && e.age == m_nAge && e.depth > depth) return;
    if (e.key == key && e.depth > depth && bound != BOUND_EXACT) return;
    e.key = key;
    e.value = static_cast<std::int16_t>(ToTable(value, ply));
    e.move = static_cast<std::int16_t>(move);
    e.depth = static_cast<std::int8_t>(std::min(depth, 120));
    e.bound = static_cast<std::uint8_t>(bound);
    e.age = m_nAge;
}

void CContenderSearch::Play(int point) {
    __builtin_prefetch(&m_table[Slot(m_board.HashAfter(point))]);
    m_board.Play(point);
}

int CContenderSearch::Evaluate() const {
    return contender::Evaluate(m_board);
}

namespace {

// Plies taken off a late quiet move: more for later moves and deeper nodes.
int LateMoveReduction(int depth, int index) {
    static const auto table = [] {
        std::array<std::array<std::int8_t, 64>, 64> r{};
        for (int d = 1; d < 64; ++d) {
            for (int i = 1; i < 64; ++i) {
                r[d][i] = static_cast<std::int8_t>(0.5 + std::log(d) * std::log(i) / 2.0);
            }
        }
        return r;
    }();
    return table[std::min(depth, 63)][std::min(index, 63)];
}

std::size_t QuietWidth(int depth) {
    // Near the leaves only the most promising quiet moves can change the result.
    return depth <= 2 ? QUIET_WIDTH_NEAR_LEAVES : depth <= 4 ? QUIET_WIDTH_MIDDLE : QUIET_WIDTH;
}

}  // namespace

int CContenderSearch::OrderScore(int point, int ply, int ttMove) const {
    const int me = m_board.ToMove();
    const auto& killers = m_killers[std::min(ply, MAX_PLY)];
    int score = m_board.ValueAt(point, me) * 3 / 2 + m_board.ValueAt(point, 1 - me) +
                m_history[me][point] / 64;
    if (point == ttMove) score += 1 << 28;
    else if (point == killers[0]) score += 1 << 20;
    else if (point == killers[1]) score += 1 << 19;
    return score;
}

void CContenderSearch::GenerateAnswers(std::vector<int>& moves, int ply) {
    m_answers.Prepare(m_board);
    m_answers.Collect(moves);
    std::vector<std::pair<int, int>>& scored = m_scoredLists[ply];
    scored.clear();
    for (int p : moves) scored.emplace_back(-OrderScore(p, ply, -1), p);
    std::sort(scored.begin(), scored.end());
    for (std::size_t i = 0; i < moves.size(); ++i) moves[i] = scored[i].second;
}

std::size_t CContenderSearch::GenerateMoves(std::vector<int>& moves, int ply, int ttMove,
                                            std::size_t width) {
    m_board.NearPoints(moves);
    // The opponent wins in two moves unless stopped: only its answers are searched.
    m_answers.Prepare(m_board);
    const bool threatened = m_answers.Threatened();
    std::vector<std::pair<int, int>>& scored = m_scoredLists[ply];
    scored.clear();
    std::size_t nAnswers = 0;
    for (int p : moves) {
        int score = OrderScore(p, ply, ttMove);
        if (threatened && m_answers.Answers(p)) {
            score += 1 << 29;
            ++nAnswers;
        }
        scored.emplace_back(-score, p);
    }
    const std::size_t count = threatened ? nAnswers : std::min(width, scored.size());
    // Points are unique, so the order is total and the first `count` are the same as in a full
    // sort.
    const auto searched = scored.begin() + static_cast<long>(count);
    if (count < scored.size()) std::nth_element(scored.begin(), searched, scored.end());
    std::sort(scored.begin(), searched);
    moves.clear();
    for (const auto& [negScore, p] : scored) moves.push_back(p);
    return count;
}

void CContenderSearch::SortRest(std::vector<int>& moves, int ply, std::size_t from) {
    std::vector<std::pair<int, int>>& scored = m_scoredLists[ply];
    std::sort(scored.begin() + static_cast<long>(from), scored.end());
    for (std::size_t i = from; i < scored.size(); ++i) moves[i] = scored[i].second;
}

int CContenderSearch::Quiesce(int alpha, int beta, int ply, int foursLeft) {
    ++m_nNodes;
    if (TimeUp()) return 0;
    const int me = m_board.ToMove();
    const int other = 1 - me;
    if (m_board.CountAtLevel(me, Level::Five) > 0) return WIN_SCORE - ply;
    const int otherFives = m_board.CountAtLevel(other, Level::Five);
    if (otherFives >= 2) return -(WIN_SCORE - ply - 1);
    if (otherFives == 1) {
        if (ply >= MAX_PLY) return Evaluate();
        Play(m_board.AnyFivePoint(other));
        const int value = -Quiesce(-beta, -alpha, ply + 1, foursLeft);
        m_board.Undo();
        return value;
    }
    if (m_board.CountAtLeast(me, Level::OpenFour) > 0) return WIN_SCORE - ply - 2;
    // Fours and answers played in another order meet the same positions again and again. A
    // result found with at least this allowance settles the position here: a quiescence entry's
    // depth is its allowance less the full one (0 for the full allowance, negative for less), so
    // any searched depth qualifies and a result cut short by a smaller allowance never stands in
    // for a larger one.
    const int tableDepth = foursLeft - QUIESCENCE_FOURS;
    const std::uint64_t key = m_board.Hash();
    const Entry* known = Probe(key);
    if (known && known->depth >= tableDepth) {
        const int value = FromTable(known->value, ply);
        if (Settles(known->bound, value, alpha, beta)) return value;
    }
    // An entry found with more allowance, or by a searched depth, stays: it is worth more.
    const bool keepKnown = known && known->depth > tableDepth;
    const int alphaAtStart = alpha;
    int bestMove = -1;

    // Against an open three or a four-three to come, standing pat would pretend the threat away:
    // the answers are searched instead (they are few).
    const bool threatened = m_board.CountAtLeast(other, Level::FourThree) > 0;
    int best = threatened ? -WIN_SCORE : Evaluate();
    if (foursLeft <= 0 || ply >= MAX_PLY) return threatened ? Evaluate() : best;
#ifdef CONTENDER_LEAF_SAMPLES
    // The score above stands for this position: as its value, or as the floor its fours try to
    // raise.
    if (!threatened) LeafScored(m_board);
#endif
    if (best >= beta) return best;
    alpha = std::max(alpha, best);
    std::vector<int>& moves = m_moveLists[ply];
    // Against an open four to come (an open three, or two fours from one stone) the answers are
    // every defence there is: blocks and fours of our own. Against a four-three to come they are
    // not: a quiet move that makes the block of its four a four of ours holds as well, and the
    // quiescence does not look for those. Losing to every answer then proves nothing, and the
    // score says only that the position is as bad as an unproven one gets.
    const bool answersAreAll = threatened && m_board.CountAtLeast(other, Level::OpenFour) > 0;
    if (threatened) {
        GenerateAnswers(moves, ply);
        if (moves.empty()) return answersAreAll ? -(WIN_SCORE - ply - 4) : -PROVEN_SCORE;
    } else {
        m_board.PointsAtLeast(me, Level::Four, moves);
        std::sort(moves.begin(), moves.end(), [&](int a, int b) {
            return m_board.ValueAt(a, me) > m_board.ValueAt(b, me);
        });
    }
    // Every answer to a threat is tried: leaving one out could make a lost position of one that
    // is not. Only our own fours are thinned.
    if (!threatened && moves.size() > QUIESCENCE_WIDTH) moves.resize(QUIESCENCE_WIDTH);
    for (int p : moves) {
        Play(p);
        // Answers to a three cost more of the allowance than fours: they are many more.
        const int value = -Quiesce(-beta, -alpha, ply + 1, foursLeft - (threatened ? 2 : 1));
        m_board.Undo();
        if (m_bAborted) return 0;
        if (value > best) {
            best = value;
            bestMove = p;
            if (value > alpha) alpha = value;
            if (value >= beta) break;
        }
    }
    if (threatened && !answersAreAll && best < -PROVEN_SCORE) best = -PROVEN_SCORE;
    if (!keepKnown) {
        Store(key, tableDepth, best, BoundOf(best, alphaAtStart, beta), bestMove, ply);
    }
    return best;
}

int CContenderSearch::Pvs(int depth, int alpha, int beta, int ply, bool pvNode) {
    ++m_nNodes;
    if (TimeUp()) return 0;
    const int me = m_board.ToMove();
    const int other = 1 - me;
    if (m_board.CountAtLevel(me, Level::Five) > 0) return WIN_SCORE - ply;
    const int otherFives = m_board.CountAtLevel(other, Level::Five);
    if (otherFives >= 2) return -(WIN_SCORE - ply - 1);
    if (ply >= MAX_PLY) return Evaluate();
    if (otherFives == 1) {
        // One answer only: searched without spending depth, as the four that forced it did.
        Play(m_board.AnyFivePoint(other));
        const int value = -Pvs(depth, -beta, -alpha, ply + 1, pvNode);
        m_board.Undo();
        return value;
    }
    if (m_board.CountAtLeast(me, Level::OpenFour) > 0) return WIN_SCORE - ply - 2;
    if (m_board.Stones() >= SIZE * SIZE) return 0;
    if (depth <= 0) return Quiesce(alpha, beta, ply, QUIESCENCE_FOURS);

    const std::uint64_t key = m_board.Hash();
    int ttMove = -1;
    if (const Entry* e = Probe(key)) {
        ttMove = e->move;
        if (!pvNode && e->depth >= depth) {
            const int value = FromTable(e->value, ply);
            if (Settles(e->bound, value, alpha, beta)) return value;
        }
    }

    // Where the side to move has fours, a quick proof by fours settles the node.
    if (depth >= 2 && m_board.CountAtLeast(me, Level::Four) > 0) {
        int unused = -1;
        const bool won = m_solver.Vcf(m_board, NODE_VCF_FOURS, NODE_VCF_NODES, unused);
        if (won) return WIN_SCORE - ply - NODE_VCF_DISTANCE;
    }
    // Threats the opponent would carry out if left alone: a double three, a four-three or an
    // open three (a four of its own only forces one answer, so a point where it makes just a
    // four is no threat here).
    const bool opponentThreatens = m_board.CountAtLevel(other, Level::DoubleThree) > 0 ||
                                   m_board.CountAtLeast(other, Level::FourThree) > 0;
    // With no threat to answer, a three of ours may start a win that a short proof shows.
    if (depth >= NODE_VCT_MIN_DEPTH && !opponentThreatens &&
        m_board.CountAtLeast(me, Level::OpenThree) > 0) {
        int unused = -1;
        const bool won = m_solver.Vct(m_board, NODE_VCT_THREATS, NODE_VCT_NODES, unused);
        if (won) return WIN_SCORE - ply - NODE_VCT_DISTANCE;
    }
    m_nullAt[ply] = false;
    if (!pvNode && !opponentThreatens && std::abs(beta) < PROVEN_SCORE) {
        const int standing = Evaluate();
        // Near the leaves a quiet position far above beta stays there.
        if (depth <= STATIC_CUT_MAX_DEPTH && standing - STATIC_MARGIN_PER_DEPTH * depth >= beta) {
            return standing;
        }
        // If even passing keeps the score above beta, a move will too.
        if (depth >= NULL_MOVE_MIN_DEPTH && standing >= beta && (ply == 0 || !m_nullAt[ply - 1])) {
            const int reduction = 2 + depth / 4;
            m_nullAt[ply] = true;
            m_board.Pass();
            const int value = -Pvs(depth - 1 - reduction, -beta, -beta + 1, ply + 1, false);
            m_board.UndoPass();
            m_nullAt[ply] = false;
            if (m_bAborted) return 0;
            if (value >= beta) return value > PROVEN_SCORE ? beta : value;
        }
    }

    // Every candidate, best first; only the first `width` (or the answers to a threat) are
    // searched unless all of them lose by force. Then the opponent has a win that only a move
    // ordered lower may stop: a quiet-looking defence against a win by fours, or a three of our
    // own whose fours come first. Claiming the loss without trying them would be wrong, so the
    // rest are searched until one holds. (Calling such a node lost near the leaves, though a
    // later move saves it only about once in a thousand, scored positions that hold as won.)
    std::vector<int>& moves = m_moveLists[ply];
    const std::size_t width = GenerateMoves(moves, ply, ttMove, QuietWidth(depth));
    if (moves.empty()) return Evaluate();  // no point near any stone: nothing to search
    const int alphaAtStart = alpha;
    int best = -WIN_SCORE;
    int bestMove = moves.front();
    int index = 0;
    for (std::size_t i = 0; i < moves.size(); ++i) {  // each ply has its own list
        if (i >= width) {
            if (best > -PROVEN_SCORE) break;
            if (i == width) SortRest(moves, ply, width);
        }
        const int p = moves[i];
        const bool tactical = m_board.LevelAt(p, me) >= Level::OpenThree ||
                              m_board.LevelAt(p, other) >= Level::OpenThree;
        const bool forcing = m_board.LevelAt(p, me) >= Level::OpenThree &&
                             ply < FORCING_EXTENSION_REACH * m_nRootDepth;
        const int next = forcing ? depth : depth - 1;
        Play(p);
        int value;
        if (index == 0) {
            value = -Pvs(next, -beta, -alpha, ply + 1, pvNode);
        } else {
            // Late quiet moves are first searched less deeply; one that surprises, again in full.
            int reduction = 0;
            if (depth >= 3 && index >= 2 && !tactical) {
                reduction = LateMoveReduction(depth, index) - (pvNode ? 1 : 0);
                reduction = std::clamp(reduction, 1, depth - 2);
            }
            value = -Pvs(next - reduction, -alpha - 1, -alpha, ply + 1, false);
            if (value > alpha && reduction > 0) {
                value = -Pvs(next, -alpha - 1, -alpha, ply + 1, false);
            }
            if (value > alpha && value < beta && pvNode) {
                value = -Pvs(next, -beta, -alpha, ply + 1, true);
            }
        }
        m_board.Undo();
        if (m_bAborted) return 0;
        ++index;
        if (value > best) {
            best = value;
            bestMove = p;
            if (value > alpha) {
                alpha = value;
                if (value >= beta) {
                    if (!tactical) {
                        auto& killers = m_killers[ply];
                        if (killers[0] != p) {
                            killers[1] = killers[0];
                            killers[0] = p;
                        }
                        m_history[me][p] += depth * depth;
                    }
                    break;
                }
            }
        }
    }
    Store(key, depth, best, BoundOf(best, alphaAtStart, beta), bestMove, ply);
    return best;
}

int CContenderSearch::RootSearch(int depth, int alpha, int beta, std::vector<int>& rootMoves) {
    const int me = m_board.ToMove();
    int best = -WIN_SCORE;
    int index = 0;
    for (std::size_t i = 0; i < rootMoves.size(); ++i) {
        const int p = rootMoves[i];
        Play(p);
        int value;
        if (index == 0) {
            value = -Pvs(depth - 1, -beta, -alpha, 1, true);
        } else {
            value = -Pvs(depth - 1, -alpha - 1, -alpha, 1, false);
            if (value > alpha && value < beta) value = -Pvs(depth - 1, -beta, -alpha, 1, true);
        }
        m_board.Undo();
        if (m_bAborted) break;
        ++index;
        if (value > best) {
            best = value;
            if (value > alpha) {
                alpha = value;
                // Best first, so that the next depth and an interrupted one both start from it.
                std::rotate(rootMoves.begin(), rootMoves.begin() + static_cast<long>(i),
                            rootMoves.begin() + static_cast<long>(i) + 1);
                m_nRootBest = p;
                if (value >= beta) break;
            }
        }
    }
    (void)me;
    return best;
}

std::vector<Point> CContenderSearch::PrincipalVariation(int first) {
    std::vector<Point> line;
    int played = 0;
    int move = first;
    while (move >= 0 && played < 16 && m_board.IsEmpty(move) && m_board.OnBoard(move)) {
        line.push_back(ToPoint(move));
        m_board.Play(move);
        ++played;
        if (m_board.CountAtLevel(1 - m_board.ToMove(), Level::Five) == 0 &&
            m_board.Stones() < SIZE * SIZE) {
            const Entry* e = Probe(m_board.Hash());
            move = e ? e->move : -1;
        } else {
            move = -1;
        }
    }
    for (int i = 0; i < played; ++i) m_board.Undo();
    return line;
}

ThinkReport CContenderSearch::Think(const std::array<unsigned char, SIZE * SIZE>& cells,
                                    const ThinkLimits& limits, const Reporter& reporter) {
    m_limits = limits;
    m_started = SteadyClock::now();
    m_nNodes = 0;
    m_bAborted = false;
    if (++m_nAge == 0) m_nAge = 1;
    for (auto& k : m_killers) k = {-1, -1};
    for (auto& side : m_history) {
        for (int& h : side) h /= 4;
    }
    m_solver.SetStop(limits.stop, limits.deadline);
    m_solver.ResetNodes();

    m_board.SetUp(cells);

    ThinkReport report;
    auto finish = [&](int point, int value, const char* reason) {
        report.move = ToPoint(point);
        report.value = value;
        report.nodes = m_nNodes + m_solver.Nodes();
        report.reason = reason;
        if (report.pv.empty()) report.pv.push_back(report.move);
        if (reporter) reporter(report);
        return report;
    };

    const int me = 0;
    const int other = 1;
    if (m_board.Stones() == 0) return finish(PointAt(SIZE / 2, SIZE / 2), 0, "centre");
    if (const int five = m_board.AnyFivePoint(me); five >= 0)
        return finish(five, WIN_SCORE - 1, "five");
    if (const int block = m_board.AnyFivePoint(other); block >= 0) {
        const bool lost = m_board.CountAtLevel(other, Level::Five) >= 2;
        return finish(block, lost ? -(WIN_SCORE - 2) : 0, "block");
    }
    if (m_board.CountAtLeast(me, Level::OpenFour) > 0) {
        std::vector<int> points;
        m_board.PointsAtLeast(me, Level::OpenFour, points);
        return finish(points.front(), WIN_SCORE - 3, "four");
    }

    // 1. A win by fours of our own is played at once.
    int proven = -1;
    m_solver.SetStop(limits.stop, SoftShare(OWN_VCF_UNTIL_PERCENT));
    if (m_solver.Vcf(m_board, ROOT_VCF_FOURS, ROOT_VCF_NODES, proven) && proven >= 0) {
        return finish(proven, WIN_SCORE - 5, "vcf");
    }

    // 2. The opponent's win by fours, were it to move now, limits us to the moves that stop it.
    std::vector<int> rootMoves;
    rootMoves.resize(GenerateMoves(rootMoves, 0, -1, ROOT_WIDTH));
    m_board.Pass();
    int theirStart = -1;
    m_solver.SetStop(limits.stop, SoftShare(THEIR_VCF_UNTIL_PERCENT));
    const bool theyHaveVcf = m_solver.Vcf(m_board, ROOT_VCF_FOURS, ROOT_VCF_NODES, theirStart);
    m_board.UndoPass();
    bool defending = false;
    if (theyHaveVcf) {
        std::vector<int> all;
        all.resize(GenerateMoves(all, 0, theirStart, ROOT_WIDTH));
        std::vector<int>& near = m_nearScratch;
        m_board.NearPoints(near);
        for (int p : near) {
            if (std::find(all.begin(), all.end(), p) == all.end()) all.push_back(p);
        }
        std::vector<int> stoppers;
        m_solver.SetStop(limits.stop, SoftShare(VCF_DEFENCE_UNTIL_PERCENT));
        for (int p : all) {
            m_board.Play(p);
            int unused = -1;
            const bool stillWins = m_solver.Vcf(m_board, ROOT_VCF_FOURS, DEFENCE_VCF_NODES, unused);
            const bool unsure = m_solver.RanOut();
            m_board.Undo();
            if (!stillWins || unsure) stoppers.push_back(p);
            if (SteadyClock::now() >= SoftShare(VCF_DEFENCE_UNTIL_PERCENT)) break;
        }
        if (!stoppers.empty()) {
            // Keep the generator's order among them.
            std::vector<int> ordered;
            for (int p : all) {
                if (std::find(stoppers.begin(), stoppers.end(), p) != stoppers.end())
                    ordered.push_back(p);
            }
            rootMoves = ordered;
            defending = true;
        }
    }

    // 3. A win by fours and threes, when the opponent has no fours to interfere first.
    m_solver.SetStop(limits.stop, SoftShare(OWN_VCT_UNTIL_PERCENT));
    if (!theyHaveVcf && SteadyClock::now() < SoftShare(OWN_VCT_UNTIL_PERCENT) &&
        m_solver.Vct(m_board, ROOT_VCT_THREATS, ROOT_VCT_NODES, proven) && proven >= 0) {
        return finish(proven, WIN_SCORE - 7, "vct");
    }
    if (rootMoves.empty()) m_board.NearPoints(rootMoves);

    // 4. The opponent's win by fours and threes: moves after which it is proven are dropped,
    // as long as one remains. Moves not examined before the share of time runs out stay. A win
    // by fours is one by threes too: the moves that stop it are checked as well, since stopping
    // the fours often leaves the threes.
    if (rootMoves.size() > 1) {
        const auto now = SteadyClock::now();
        const auto until = SoftShare(VCT_DEFENCE_UNTIL_PERCENT);
        m_solver.SetStop(limits.stop, until);
        bool threatened = theyHaveVcf;
        if (!threatened) {
            m_board.Pass();
            int theirThreat = -1;
            threatened = now < until &&
                         m_solver.Vct(m_board, ROOT_VCT_THREATS, ROOT_VCT_NODES, theirThreat);
            m_board.UndoPass();
        }
        if (threatened) {
            std::vector<int> safe;
            std::size_t examined = 0;
            for (int p : rootMoves) {
                if (SteadyClock::now() >= until) break;
                m_board.Play(p);
                int unused = -1;
                const bool loses =
                    m_solver.Vct(m_board, ROOT_VCT_THREATS, DEFENCE_VCT_NODES, unused);
                m_board.Undo();
                ++examined;
                if (!loses) safe.push_back(p);
            }
            for (std::size_t i = examined; i < rootMoves.size(); ++i) safe.push_back(rootMoves[i]);
            if (!safe.empty() && safe.size() < rootMoves.size()) {
                rootMoves = safe;
                defending = true;
            }
        }
        m_solver.SetStop(limits.stop, limits.deadline);
    }
    if (rootMoves.size() == 1) {
        return finish(rootMoves.front(), Evaluate(), defending ? "defence" : "only");
    }

    // 5. The main search, whose nodes may run short proofs of their own until the hard limit.
    m_solver.SetStop(limits.stop, limits.deadline);
    m_nRootBest = rootMoves.front();
    int bestMove = rootMoves.front();
    int bestValue = Evaluate();
    int lastValue = bestValue;
    const char* reason = defending ? "defence" : "search";
    SteadyClock::duration lastDepthTook{0};
    int cutDepth = 0;  // a depth cut short (clock, stop or node limit) whose move was kept
    for (int depth = 1; depth <= limits.maxDepth; ++depth) {
        m_nRootDepth = depth;
        const auto depthStarted = SteadyClock::now();
        if (depth > 1 && depthStarted >= limits.softDeadline) break;
        // A depth takes a few times the one before; one sure to be cut off is not begun when
        // the time saved is worth keeping (a soft limit before the hard one says it is).
        if (depth > 2 && limits.softDeadline < limits.deadline &&
            depthStarted + lastDepthTook * 2 > limits.deadline) {
            break;
        }
        int window = ASPIRATION;
        int alpha = depth >= 3 ? lastValue - window : -WIN_SCORE;
        int beta = depth >= 3 ? lastValue + window : WIN_SCORE;
        int value = 0;
        for (;;) {
            m_nRootBest = rootMoves.front();
            value = RootSearch(depth, alpha, beta, rootMoves);
            if (m_bAborted) break;
            if (value <= alpha) {
                alpha = std::max(-WIN_SCORE, alpha - window * 4);
                window *= 4;
            } else if (value >= beta) {
                beta = std::min(WIN_SCORE, beta + window * 4);
                window *= 4;
            } else {
                break;
            }
            if (window > 4000) {
                alpha = -WIN_SCORE;
                beta = WIN_SCORE;
            }
        }
        if (m_bAborted) {
            // A move that beat the finished depth's best with a full window is better still.
            if (depth > 1 && rootMoves.front() != bestMove) {
                bestMove = rootMoves.front();
                cutDepth = depth;
            }
            break;
        }
        lastDepthTook = SteadyClock::now() - depthStarted;
        bestMove = rootMoves.front();
        bestValue = value;
        lastValue = value;
        report.depth = depth;
        report.move = ToPoint(bestMove);
        report.value = bestValue;
        report.nodes = m_nNodes + m_solver.Nodes();
        report.pv = PrincipalVariation(bestMove);
        report.reason = reason;
        if (reporter) reporter(report);
        if (std::abs(bestValue) > PROVEN_SCORE) break;
    }
    const Point reported = report.move;
    report.move = ToPoint(bestMove);
    report.value = bestValue;
    report.nodes = m_nNodes + m_solver.Nodes();
    report.reason = reason;
    if (cutDepth > 0) {
        // The move came from a depth cut short: its value is that of the last whole
        // depth, which the move beat.
        report.depth = cutDepth;
        report.reason = "cut";
    }
    if (report.pv.empty() || report.pv.front().x != report.move.x ||
        report.pv.front().y != report.move.y) {
        report.pv = {report.move};
    }
    // A move found in a depth the clock cut short is reported too, so the last word is the move.
    if (reporter && (reported.x != report.move.x || reported.y != report.move.y)) reporter(report);
    return report;
}

}  // namespace contender
