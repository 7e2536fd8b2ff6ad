#include "brainplayer.h"

#include "eveluation.h"
#include "movegenerator.h"
#include "negascout_tt_hh.h"
#include "openingreply.h"

static_assert(MAX_BRAIN_DEPTH == MAX_SEARCH_DEPTH, "one move list per ply of the deepest search");

namespace {

constexpr int CENTRE = BOARD_SIZE / 2;

}  // namespace

BrainMove OpeningReply(const CBrainBoard& board) {
    // One stone leaves 48 empty points in the square, so the draw always ends.
    const auto [x, y] = ::OpeningReply([&](int cx, int cy) { return board.At(cx, cy) == NOSTONE; });
    return {x, y};
}

CBrainPlayer::CBrainPlayer() : m_pSearchEngine(std::make_unique<CNegaScout_TT_HH>()) {
    auto generator = std::make_unique<CMoveGenerator>();
    auto evaluator = std::make_unique<CEveluation>();
    m_pMoveGenerator = generator.get();
    m_pSearchEngine->SetDepthLimit(DEFAULT_BRAIN_DEPTH);
    // From here the engine owns both and deletes them with itself.
    m_pSearchEngine->AttachGenerator(generator.release());
    m_pSearchEngine->AttachEvaluator(evaluator.release());
}

CBrainPlayer::~CBrainPlayer() = default;

void CBrainPlayer::SetDepth(int depth) {
    m_pSearchEngine->SetDepthLimit(depth);
}

MoveChoice CBrainPlayer::ChooseMove(const CBrainBoard& board) {
    const int own = board.Count(OWN_STONE);
    const int opponent = board.Count(OPPONENT_STONE);
    if (own == 0 && opponent == 0) return {ChoiceStatus::Chosen, {CENTRE, CENTRE}};
    // One stone leaves 48 empty points in the square, so the draw always ends.
    if (own == 0 && opponent == 1) {
        return {ChoiceStatus::Chosen, OpeningReply(board)};
    }
    if (board.Full()) return {ChoiceStatus::BoardFull, {-1, -1}};
    return SearchReply(board);
}

MoveChoice CBrainPlayer::SearchReply(const CBrainBoard& board) {
    // The brain's stones already carry code 0, the side the engine moves at its root, and the
    // board is already in the engine's layout: a plain copy is the whole translation.
    auto searchBoard = board.Cells();
    m_pMoveGenerator->ClearScores();
    // The engine reports a board with a five, or with no stone or no empty cell, as no move.
    // Its remembered move must survive between searches: when the table answers the root of a
    // position searched before (after takebacks), that move is the reply.
    if (!m_pSearchEngine->FindBestMove(searchBoard.data(), OWN_STONE)) {
        return {ChoiceStatus::NoMove, {-1, -1}};
    }
    return {ChoiceStatus::Chosen, {m_pSearchEngine->m_bestMove.x, m_pSearchEngine->m_bestMove.y}};
}
