// Positions for the contender's tests, as stone lists: `toMove` holds the stones of the side to
// move. Their facts (the fewest fours of a win, the only defence) were found and are checked
// again by the brute force of bruteforce.h, never by the code under test.
#pragma once

#include <string>

#include "bruteforce.h"

namespace contender_positions {

struct Position {
    const char* name;
    const char* toMove;
    const char* opponent;
};

// The first game of a one-second match against Rapfi, which won as black. Before move 17 white
// (to move) faces a win by fours; white stopped it at 9,7, black answered 8,5, a three that no
// defence survives, and played the four-three 6,3 two moves later.
inline const Position REAL_GAME_BEFORE_THREE = {
    "black to move, before the three 8,5",
    "7,7 9,5 8,4 7,5 9,9 7,4 9,6 5,9 4,6",
    "6,9 8,6 8,9 7,9 6,6 7,6 4,9 5,6 9,7"};
inline const Position REAL_GAME_BEFORE_FOUR_THREE = {
    "black to move, before the four-three 6,3",
    "7,7 9,5 8,4 7,5 9,9 7,4 9,6 5,9 4,6 8,5",
    "6,9 8,6 8,9 7,9 6,6 7,6 4,9 5,6 9,7 6,5"};
inline const Position REAL_GAME_WHITE_TO_DEFEND = {
    "white to move, black threatens a win by three fours",
    "6,9 8,6 8,9 7,9 6,6 7,6 4,9 5,6",
    "7,7 9,5 8,4 7,5 9,9 7,4 9,6 5,9 4,6"};

// A one-second game against Rapfi, quillfen black, before its 14th move. Black's 3,10 threatens
// a win by fours, which white's 3,9 stops: a move that looks quiet and comes late in the
// search's order. Rapfi, playing white, stopped it so and went on to win.
inline const Position REAL_GAME_LATE_DEFENCE = {
    "black to move, before 3,10",
    "7,7 8,9 6,6 7,9 5,7 7,10 9,8 8,10 6,10 5,10 5,9 4,8 10,7",
    "8,6 6,7 8,8 6,9 7,5 7,8 6,11 6,8 9,10 4,10 5,8 7,11 11,6"};

// A one-second game against Rapfi, quillfen black, before its 19th move. A search that called a
// node lost once the few moves it searched there all lost scored black's 9,8 as won: every
// reply of white's that it tried loses, but white's 9,9 holds, and Rapfi, playing white, found
// it. Rapfi's own score of the position for black was about even.
inline const Position REAL_GAME_DEFENCE_BEYOND_WIDTH = {
    "black to move, before 9,8",
    "7,7 5,9 6,6 7,9 8,9 7,8 5,6 8,4 5,8 6,5 6,3 9,6 9,4 10,4 9,7 11,5 9,10 4,8",
    "7,6 8,6 8,8 8,7 6,9 7,10 8,5 6,7 5,7 7,4 10,6 6,4 10,5 9,3 9,5 10,9 4,6 3,8"};

// Game 2 of a 5 s match against Rapfi, which won as white. Black (to move) played 4,5 at move
// 17 and its search called that a win at depth 4. The win rested on a line where white, facing
// a four-three, had lost to every block of it: 4,5 4,6 6,7 6,5 9,8 4,12 5,11 leaves black the
// four-three 10,7, and white's quiet 5,4 turns the block of its four into a four of white's.
inline const Position REAL_GAME_QUIET_DEFENCE = {
    "black to move, before 4,5",
    "7,7 5,9 6,6 8,9 4,8 9,7 6,8 4,7",
    "7,6 8,6 8,8 7,9 6,10 5,7 5,8 4,10"};

inline brute::Grid GridOf(const Position& p) {
    return brute::FromLists(p.toMove, p.opponent);
}

}  // namespace contender_positions
