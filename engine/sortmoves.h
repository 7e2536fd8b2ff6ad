// The sorts of move lists, both stable, highest score first: a bottom-up merge sort through a
// process-wide scratch array (so two sorts must never run at once), and a faster one for lists
// whose scores are never negative.
#pragma once

#include "boardtypes.h"

extern SCOREDMOVE g_sortScratch[BOARD_CELLS];

// Sorts the first count records of list in place (count ≤ 225).
void SortMoves(SCOREDMOVE* list, int count);

// SortMoves for scores that are never negative (history scores), faster when many are 0.
void SortScoredMoves(SCOREDMOVE* list, int count);
