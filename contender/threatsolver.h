// Proofs of wins by threats for the side to move: by continuous fours (VCF), where every move
// leaves the opponent a single point to stop a five, and by fours and threes (VCT), where a
// three is answered by any of its defences or by a four of the opponent's own.
//
// Both are proofs, never guesses: every defence the opponent has is tried (the defences of a
// three all lie where the attacker would make a four on it, which the board lists). Where the
// attacker must block a four of the opponent's, the line goes on only if the block threatens
// too, or if a three of the attacker's still stands, which the opponent must then answer again;
// such a block is forced, and costs a VCT none of its threats. A search that runs out of nodes,
// depth or time proves nothing.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "threatboard.h"

namespace contender {

// The longest win by fours a VCT looks for between its threats.
inline constexpr int VCT_FOURS = 4;

class CThreatSolver {
public:
    CThreatSolver();

    // Hard bounds on any one proof attempt; a stop or the deadline ends it unproven.
    void SetStop(const std::atomic<bool>* stop, std::chrono::steady_clock::time_point deadline) {
        m_pStop = stop;
        m_deadline = deadline;
    }

    // Whether the side to move forces a five with at most maxFours fours of its own; on success
    // firstMove holds the move that starts it.
    bool Vcf(CThreatBoard& board, int maxFours, std::uint64_t nodeBudget, int& firstMove);
    // Whether the side to move forces a five with at most maxThreats threes (or fours in
    // their place), each answered in every way, then a win by at most VCT_FOURS fours. The
    // shortest wins are looked for first.
    bool Vct(CThreatBoard& board, int maxThreats, std::uint64_t nodeBudget, int& firstMove);

    std::uint64_t Nodes() const { return m_nNodes; }
    void ResetNodes() { m_nNodes = 0; }
    // Whether the last attempt stopped for its budget or the clock rather than for its depth.
    bool RanOut() const { return m_bRanOut; }

private:
    bool VcfNode(CThreatBoard& board, int foursLeft, int& move);
    bool VctNode(CThreatBoard& board, int threatsLeft, int& move);
    bool VctDefenderFails(CThreatBoard& board, int threatsLeft);
    bool OutOfBudget();
    // A list of points for the node being searched; the one below it gets the next. Proofs
    // visit many nodes, and a fresh vector at each would cost more than the node itself.
    std::vector<int>& ListAt(int level);
    // Positions already shown to hold no win within a depth.
    bool KnownFailure(const std::vector<std::uint64_t>& table, std::uint64_t hash, int depth) const;
    void RememberFailure(std::vector<std::uint64_t>& table, std::uint64_t hash, int depth);
    // Positions already shown won by threes within a number of threats, with the move that
    // starts the win.
    bool KnownWin(std::uint64_t hash, int threats, int& move) const;
    void RememberWin(std::uint64_t hash, int threats, int move);

    const std::atomic<bool>* m_pStop = nullptr;
    std::chrono::steady_clock::time_point m_deadline = std::chrono::steady_clock::time_point::max();
    std::uint64_t m_nNodes = 0;
    std::uint64_t m_nLimit = 0;
    bool m_bRanOut = false;
    std::vector<std::uint64_t> m_vcfFailures;
    std::vector<std::uint64_t> m_vctFailures;
    std::vector<std::uint64_t> m_vctWins;
    std::vector<std::vector<int>> m_lists;
    std::vector<int> m_counters;  // used between two calls, never across a deeper node
    int m_nLevel = 0;
};

}  // namespace contender
