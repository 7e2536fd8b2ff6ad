// The computer player of the game, answering for the brain: the centre on an empty board, the
// game's random opening reply after the opponent's first stone, and a NegaScout search with the
// game's move generator and evaluation for every other position.
#pragma once

#include <memory>

#include "movechooser.h"

class CSearchEngine;
class CMoveGenerator;

class CBrainPlayer : public CMoveChooser {
public:
    // Builds the engine (which seeds the process's random generator from the clock).
    CBrainPlayer();
    ~CBrainPlayer() override;
    CBrainPlayer(const CBrainPlayer&) = delete;
    CBrainPlayer& operator=(const CBrainPlayer&) = delete;

    MoveChoice ChooseMove(const CBrainBoard& board) override;
    void SetDepth(int depth) override;

private:
    MoveChoice SearchReply(const CBrainBoard& board);

    std::unique_ptr<CSearchEngine> m_pSearchEngine;
    CMoveGenerator* m_pMoveGenerator = nullptr;  // owned by the engine
};

// A random empty point of the centre 7 × 7 (columns and rows 4..10), drawn as the game draws its
// first reply. The square must hold an empty point.
BrainMove OpeningReply(const CBrainBoard& board);
