#include "brainplayer.h"

#include <cstdlib>
#include <utility>

#include "contendersearch.h"

#include "eveluation.h"
#include "movegenerator.h"
#include "negascout_tt_hh.h"
#include "openingreply.h"
#include "urgentmove.h"

static_assert(MAX_BRAIN_DEPTH == MAX_SEARCH_DEPTH, "one move list per ply of the deepest search");

namespace {

constexpr int CENTRE = BOARD_SIZE / 2;

}  // namespace

std::string DepthMessage(const DepthReport& report) {
    const auto ms = static_cast<std::uint64_t>(report.elapsed.count());
    const std::uint64_t perSecond = report.nodes * 1000 / (ms > 0 ? ms : 1);
    return "MESSAGE depth " + std::to_string(report.depth) + " ev " + std::to_string(report.value) +
           " n " + std::to_string(report.nodes) + " n/s " + std::to_string(perSecond) + " tm " +
           std::to_string(ms) + " best " + std::to_string(report.move.x) + "," +
           std::to_string(report.move.y);
}

BrainMove OpeningReply(const CBrainBoard& board) {
    // One stone leaves 48 empty points in the square, so the draw always ends.
    const auto [x, y] = ::OpeningReply([&](int cx, int cy) { return board.At(cx, cy) == NOSTONE; });
    return {x, y};
}

BrainMove DiagonalReply(const CBrainBoard& board) {
    int stoneX = -1, stoneY = -1;
    for (int y = 0; y < BOARD_SIZE && stoneX < 0; ++y) {
        for (int x = 0; x < BOARD_SIZE && stoneX < 0; ++x) {
            if (board.At(x, y) != NOSTONE) {
                stoneX = x;
                stoneY = y;
            }
        }
    }
    // The diagonal neighbour with the most room around it: the one nearest the centre.
    BrainMove best{-1, -1};
    int bestDistance = 0;
    for (const auto& [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
        const int x = stoneX + dx, y = stoneY + dy;
        if (!CBrainBoard::OnBoard(x, y)) continue;
        const int distance = (x - CENTRE) * (x - CENTRE) + (y - CENTRE) * (y - CENTRE);
        if (best.x < 0 || distance < bestDistance) {
            best = {x, y};
            bestDistance = distance;
        }
    }
    return best;
}

CBrainPlayer::CBrainPlayer(MessageSink sink)
    : m_pSearchEngine(std::make_unique<CNegaScout_TT_HH>()), m_sink(std::move(sink)) {
    auto generator = std::make_unique<CMoveGenerator>();
    auto evaluator = std::make_unique<CEveluation>();
    m_pMoveGenerator = generator.get();
    m_pSearchEngine->SetDepthLimit(DEFAULT_BRAIN_DEPTH);
    // From here the engine owns both and deletes them with itself.
    m_pSearchEngine->AttachGenerator(generator.release());
    m_pSearchEngine->AttachEvaluator(evaluator.release());
}

CBrainPlayer::~CBrainPlayer() = default;

void CBrainPlayer::SetLimits(const SearchLimits& limits) {
    m_limits = limits;
}

void CBrainPlayer::SetRequest(std::uint64_t line, SteadyTime readAt) {
    m_nRequestLine = line;
    m_requestReadAt = readAt;
    m_bCutShort = false;
}

Milliseconds CBrainPlayer::Elapsed() const {
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - m_started);
}

MoveChoice CBrainPlayer::ChooseMove(const CBrainBoard& board) {
    m_started = m_requestReadAt.value_or(std::chrono::steady_clock::now());
    m_requestReadAt.reset();
    m_bCutShort = false;
    m_nNodes = 0;

    const int own = board.Count(OWN_STONE);
    const int opponent = board.Count(OPPONENT_STONE);
    if (own == 0 && opponent == 0) return {ChoiceStatus::Chosen, {CENTRE, CENTRE}};
    if (own == 0 && opponent == 1) {
        // The game's random reply may land three points away from the stone; the contender,
        // under a clock of its own, answers next to it.
        const bool contender = m_limits.clock.Running() && !m_limits.depthGiven;
        return {ChoiceStatus::Chosen, contender ? DiagonalReply(board) : OpeningReply(board)};
    }
    if (board.Full()) return {ChoiceStatus::BoardFull, {-1, -1}};
    if (const auto urgent = UrgentMove(board)) return {ChoiceStatus::Chosen, *urgent};
    if (!m_limits.clock.Running()) return FixedDepthReply(board);
    // A depth the manager chose keeps the game's own search, deepened under the clock.
    return m_limits.depthGiven ? TimedReply(board) : ContenderReply(board);
}

MoveChoice CBrainPlayer::FixedDepthReply(const CBrainBoard& board) {
    // The game's computer player exactly, except that the manager may stop it.
    m_signal.Begin(m_nRequestLine, std::nullopt);
    SearchOutcome outcome = Search(board, m_limits.depth, true);
    m_signal.End();
    if (outcome.stopped) {
        // Depth 1 takes milliseconds and leaves nothing to wait for.
        m_bCutShort = true;
        RetireTableEntries();
        outcome = Search(board, MIN_BRAIN_DEPTH, false);
    }
    if (!outcome.found) return {ChoiceStatus::NoMove, {-1, -1}};
    Report(outcome);
    return {ChoiceStatus::Chosen, outcome.move};
}

MoveChoice CBrainPlayer::TimedReply(const CBrainBoard& board) {
    const Milliseconds budget = MoveBudget(m_limits.clock);
    const int deepest = m_limits.depthGiven ? m_limits.depth : MAX_BRAIN_DEPTH;

    // Depth 1 always runs to its end, so that there is a move whatever the clock says.
    RetireTableEntries();
    SearchOutcome best = Search(board, MIN_BRAIN_DEPTH, false);
    if (!best.found) return {ChoiceStatus::NoMove, {-1, -1}};
    Report(best);

    m_signal.Begin(m_nRequestLine, m_started + budget);
    Milliseconds last = best.took;
    Milliseconds beforeLast{0};
    for (int depth = MIN_BRAIN_DEPTH + 1; depth <= deepest; ++depth) {
        // A certain win or loss stays certain deeper down; the shallowest win is the quickest.
        if (std::abs(best.value) == SCORE_FIVE) break;
        if (!NextDepthFits(Elapsed(), last, beforeLast, budget)) break;
        RetireTableEntries();
        const SearchOutcome outcome = Search(board, depth, true);
        if (outcome.stopped) {
            m_bCutShort = true;
            break;
        }
        if (!outcome.found) break;
        best = outcome;
        Report(best);
        beforeLast = last;
        last = outcome.took;
    }
    m_signal.End();
    return {ChoiceStatus::Chosen, best.move};
}

CBrainPlayer::SearchOutcome CBrainPlayer::Search(const CBrainBoard& board, int depth,
                                                 bool stoppable) {
    const auto began = std::chrono::steady_clock::now();
    // The brain's stones already carry code 0, the side the engine moves at its root, and the
    // board is already in the engine's layout: a plain copy is the whole translation.
    auto searchBoard = board.Cells();
    m_pMoveGenerator->ClearScores();
    m_pSearchEngine->SetDepthLimit(depth);
    m_pSearchEngine->m_pStopFlag = stoppable ? &m_signal.Flag() : nullptr;
    // The engine reports a board with a five, or with no stone or no empty cell, as no move.
    // Its remembered move must survive between searches: when the table answers the root of a
    // position searched before (after takebacks), that move is the reply. A search cut short
    // leaves it as it was.
    const SCOREDMOVE remembered = m_pSearchEngine->m_bestMove;
    const bool found = m_pSearchEngine->FindBestMove(searchBoard.data(), OWN_STONE);
    m_nNodes += m_pSearchEngine->m_nNodes;

    SearchOutcome outcome;
    outcome.depth = depth;
    outcome.took =
        std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - began);
    if (m_pSearchEngine->m_bStopped) {
        m_pSearchEngine->m_bestMove = remembered;
        outcome.stopped = true;
        return outcome;
    }
    outcome.found = found;
    outcome.value = m_pSearchEngine->m_nRootValue;
    outcome.move = {m_pSearchEngine->m_bestMove.x, m_pSearchEngine->m_bestMove.y};
    return outcome;
}

void CBrainPlayer::RetireTableEntries() {
    // The table's own offset is the XOR of every root searched so far: new for each of the
    // game's searches, one per move. Deepening searches each root several times, so offsets
    // repeat every second search, and the entries of a depth that the last (stopped) depth did
    // not overwrite match the next move's searches. An exact one for the next root, stored
    // where the expected reply followed the move played, answers that root from the table,
    // and a root answered so chooses no move. A scrambled counter makes every offset new.
    std::uint64_t z = ++m_nRetirements * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    m_pSearchEngine->m_curCheck ^= z ^ (z >> 31);
}

void CBrainPlayer::Report(const SearchOutcome& outcome) {
    if (!m_sink) return;
    m_sink(DepthMessage({outcome.depth, outcome.value, m_nNodes, Elapsed(), outcome.move}));
}
