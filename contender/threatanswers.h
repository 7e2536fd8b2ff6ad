// The moves that answer a threat of the opponent to win in two moves: an open three, a four-three
// or two fours at one point. Such a threat lies on the lines through the point the opponent would
// play, and a stone anywhere else leaves it as it is. On those lines an open three is stopped only
// where the opponent would make a four (every defence of a three lies there); a four-three still
// to come also where it would make a three, which spoils the three it needs (by the edge or by a
// stone, a point that spoils it may make no more than a closed three). A four of our own answers
// anything: the opponent must stop it first.
#pragma once

#include <utility>
#include <vector>

#include "threatboard.h"

namespace contender {

class CThreatAnswers {
public:
    // Reads the threats against the side to move; Threatened() says whether there are any.
    void Prepare(const CThreatBoard& board);
    bool Threatened() const { return m_bThreatened; }
    // Whether a stone of the side to move on the empty point answers them (false when there is
    // no threat). Valid until the board changes.
    bool Answers(int point) const;
    // The empty points near stones that answer (those NearPoints would list and Answers accept),
    // in no particular order: found from the threats themselves, without a look at every point.
    void Collect(std::vector<int>& out) const;

private:
    bool OnThreatLine(int point, int line) const;

    const CThreatBoard* m_pBoard = nullptr;
    int m_nMe = 0;
    bool m_bThreatened = false;
    Shape m_reach = Shape::None;
    std::vector<int> m_threatPoints;
    // The threat points with the lines through them that carry at least an open three there.
    std::vector<std::pair<int, int>> m_lines;
};

}  // namespace contender
