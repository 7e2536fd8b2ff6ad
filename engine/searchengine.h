// The abstract engine through which the game asks the computer for a move.
//
// It holds the engine's own copy of the position (the search board: cell (x, y) at x + 15·y,
// code 0 = the side to move at the root, 1 = its opponent, NOSTONE = empty), the depth, the
// chosen move, and the two collaborators every search needs. It owns the collaborators.
#pragma once

#include <atomic>
#include <cstdint>

#include "boardtypes.h"

class CMoveGenerator;
class CEveluation;

class CSearchEngine {
public:
    CSearchEngine() = default;
    CSearchEngine(const CSearchEngine&) = delete;
    CSearchEngine& operator=(const CSearchEngine&) = delete;
    virtual ~CSearchEngine();

    // Searches board (a 225-byte search board, read and written) with code 0 to move, and places
    // colour at the chosen cell. Returns false, leaving board untouched, when there is no move to
    // make: a five already stands, or the board has no stone or no empty cell. Never writes
    // over a stone.
    virtual bool FindBestMove(unsigned char* board, int colour) = 0;

    virtual void SetDepthLimit(int depth) { m_nDepthLimit = depth; }
    virtual void AttachEvaluator(CEveluation* evaluator) { m_pEvaluator = evaluator; }
    virtual void AttachGenerator(CMoveGenerator* generator) { m_pGenerator = generator; }

    // Position primitives of the search; the cell is not tested first.
    void PlaceStone(const SCOREDMOVE& move, int colour) {
        m_workBoard[move.x + BOARD_SIZE * move.y] = static_cast<unsigned char>(colour);
    }
    void RemoveStone(const SCOREDMOVE& move) {
        m_workBoard[move.x + BOARD_SIZE * move.y] = NOSTONE;
    }

    // ±9999 when a five stands on board (seen from the side to move at this depth), else 0.
    std::int32_t CheckGameEnd(const unsigned char* board, int depth);

    // Callers read x and y after a search; the game also stores its opening reply here. It starts
    // off the board, so a fresh engine that chooses nothing never points at a real cell.
    SCOREDMOVE m_bestMove{NOSTONE, NOSTONE, 0};
    unsigned char m_workBoard[BOARD_CELLS]{};
    CMoveGenerator* m_pGenerator = nullptr;
    CEveluation* m_pEvaluator = nullptr;
    std::int32_t m_nDepthLimit = 0;
    std::int32_t m_nRootDepth = 0;

    // A caller that may have to cut a search short (a clock, a manager's stop) points this at its
    // flag; the search polls it at every node and, once it is raised, unwinds without storing or
    // choosing anything more. The game leaves it null: its searches always run to the end.
    const std::atomic<bool>* m_pStopFlag = nullptr;
    // What the last search did: whether the flag cut it short (then its move and value mean
    // nothing) and the value of the root for the side to move.
    bool m_bStopped = false;
    std::int32_t m_nRootValue = 0;
    // Nodes the last search visited (every SearchNode call, table hits and finished games
    // included): what search speed is measured in.
    std::uint64_t m_nNodes = 0;

    bool StopRequested() const {
        return m_pStopFlag != nullptr && m_pStopFlag->load(std::memory_order_relaxed);
    }
};
