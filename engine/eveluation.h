// Scores a search-board position for the side to move.
//
// Every stone is typed per direction by the line-pattern analysis (five, live/blocked four,
// three, two); the score is one of a ladder of fixed values for decisive situations, or else the
// difference of two sums of pattern bonuses and position values. ±9999 means a five stands.
#pragma once

#include <cstdint>

#include "boardtypes.h"

// Pattern codes. Not in order of strength: 1..3 are blocked shapes, 4..6 live ones.
enum : unsigned char {
    PATTERN_UNSET = 0,
    PATTERN_BLOCKED_TWO = 1,
    PATTERN_BLOCKED_THREE = 2,
    PATTERN_BLOCKED_FOUR = 3,
    PATTERN_LIVE_TWO = 4,
    PATTERN_LIVE_THREE = 5,
    PATTERN_LIVE_FOUR = 6,
    PATTERN_FIVE = 7,
    PATTERN_NONE = 255,
};

inline constexpr std::int32_t SCORE_FIVE = 9999;

// Cells of a line that one classification may write: the room around the run, lo..hi.
struct RunSpan {
    int lo, hi;
};

// ClassifyRun into any 30-byte result line: types the run through position p of a line of n
// cells (5 ≤ n ≤ 15), and tells the room around the run, outside which it writes nothing.
RunSpan ClassifyRunInto(const unsigned char* line, int n, int p, unsigned char* result);

// The score of a position for side from its pattern counts, code0[t] and code1[t] being the
// records of pattern t on stones of code 0 and code 1, and posSum[k] the position values of code
// k's stones. Two or more blocked fours are promoted in place to one more live four.
std::int32_t ScorePatternCounts(std::int32_t* code0, std::int32_t* code1,
                                const std::int32_t* posSum, int side);

class CEveluation {
public:
    CEveluation() {}  // every member is rebuilt by each Evaluate
    virtual ~CEveluation() = default;

    // Score of board seen from side (0 or 1); positive favours side.
    virtual std::int32_t Evaluate(const unsigned char* board, int side);

    // Line-pattern analysis: one direction through the stone at (x, y).
    void AnalyseRow(const unsigned char* board, int x, int y);
    void AnalyseColumn(const unsigned char* board, int x, int y);
    void AnalyseDiagonal(const unsigned char* board, int x, int y);
    void AnalyseAntiDiagonal(const unsigned char* board, int x, int y);
    // Types the run through position p of a line of n cells (5 ≤ n ≤ 15) into m_lineResult.
    void ClassifyRun(const unsigned char* line, int n, int p);

    unsigned char m_lineResult[30];
    std::int32_t m_patternRecord[BOARD_CELLS][4];
    std::int32_t m_patternCount[2][20];

private:
    // Copies the line through (x, y) in direction d, classifies it (or marks it, when shorter
    // than 5) and writes the result back into direction d of the record.
    void AnalyseLine(const unsigned char* board, int x, int y, int d);
    // Records what classifying the stone at cell i in direction d would, when that can only be
    // PATTERN_NONE marks: its room is too short for a five, or it has no stone of its colour
    // next to it. Works from the line's stone masks; false leaves the work to AnalyseLine.
    bool CoverPatternless(int i, int d, unsigned ownMask, unsigned foeMask);
};
