// Moves that need no search: completing a five of the brain's own, or taking the one point where
// the opponent would complete five next.
//
// The search scores every win alike however far off it lies, so a deep one may play elsewhere
// with a five on offer, and every loss alike, so it may leave a five to be made; these moves are
// played before any search, at every depth. Points are tried in the order in which the engine's
// root lists them (highest position value first, then row by row), so that where a depth-2
// search would take a five, or block the only one, it takes the same point.
#pragma once

#include <optional>

#include "brainboard.h"
#include "movechooser.h"

// Five or more stones of one colour in a row somewhere on the board.
bool FiveStands(const CBrainBoard& board);

// The brain's first five on offer; else the opponent's five point when it has exactly one (two
// or more cannot all be blocked, and the search answers those). Nothing once a five stands.
std::optional<BrainMove> UrgentMove(const CBrainBoard& board);
