// What the protocol needs of a player: a move for the brain in a given position. An interface so
// that the protocol's bookkeeping can be tested without running searches.
#pragma once

#include "brainboard.h"
#include "timecontrol.h"

// Search depth in plies: the default, and the range a manager may choose from (the move generator
// keeps one list per ply, nine at most).
inline constexpr int DEFAULT_BRAIN_DEPTH = 2;
inline constexpr int MIN_BRAIN_DEPTH = 1;
inline constexpr int MAX_BRAIN_DEPTH = 9;

// How the brain searches: to a fixed depth, or by iterative deepening while its clock runs.
struct SearchLimits {
    int depth = DEFAULT_BRAIN_DEPTH;  // the depth when no clock runs
    bool depthGiven = false;          // the manager set it: then also the deepest under a clock
    TimeControl clock;
    int maxMemoryBytes = 0;  // what the whole brain may take; 0: no limit
};

struct BrainMove {
    int x;
    int y;
};

enum class ChoiceStatus {
    Chosen,     // move holds an empty point of the board
    BoardFull,  // no empty point is left
    NoMove,     // the search found nothing to play (a line of five already stands)
};

struct MoveChoice {
    ChoiceStatus status;
    BrainMove move;
};

class CMoveChooser {
public:
    virtual ~CMoveChooser() = default;

    // The brain (OWN_STONE) is to move in board. Does not change board.
    virtual MoveChoice ChooseMove(const CBrainBoard& board) = 0;
    // limits.depth is within MIN_BRAIN_DEPTH..MAX_BRAIN_DEPTH.
    virtual void SetLimits(const SearchLimits& limits) = 0;
};
