#include "searchengine.h"

#include "eveluation.h"
#include "movegenerator.h"

CSearchEngine::~CSearchEngine() {
    // The engine owns what was attached to it: generator first, then evaluator.
    delete m_pGenerator;
    delete m_pEvaluator;
}

std::int32_t CSearchEngine::CheckGameEnd(const unsigned char* board, int depth) {
    const int side = (m_nRootDepth - depth) % 2;
    const std::int32_t s = m_pEvaluator->Evaluate(board, side);
    // Only a five on the board ends the game; a winning four (9990 and the like) does not.
    return (s == SCORE_FIVE || s == -SCORE_FIVE) ? s : 0;
}
