// State of the animation tick that outlives one window: the flame frame (1..5) drawn by the
// next tick, and the last empty intersection the hover click was played for.
#pragma once

#include "game/boardgeometry.h"

extern int s_nFlameFrame;
extern CellPos s_ptLastHover;
