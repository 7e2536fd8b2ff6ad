#include "threatsolver.h"

#include <algorithm>

namespace contender {

namespace {

constexpr int FAILURE_TABLE_BITS = 18;
constexpr std::uint64_t FAILURE_MASK = (1u << FAILURE_TABLE_BITS) - 1;
// How many threats of the attacker a VCT node tries, strongest first.
constexpr std::size_t VCT_BRANCHES = 14;

void SortByValue(const CThreatBoard& board, int side, std::vector<int>& points) {
    std::sort(points.begin(), points.end(), [&](int a, int b) {
        const int va = board.ValueAt(a, side) * 2 + board.ValueAt(a, 1 - side);
        const int vb = board.ValueAt(b, side) * 2 + board.ValueAt(b, 1 - side);
        return va != vb ? va > vb : a < b;
    });
}

// How a node of a proof starts, for an attacker whose threats are at least `least` (a four in a
// win by fours, an open three in a win by threes). True, with `move`, when the node is won
// already: a five to make, or an open four the defender has no five against. Otherwise `threats`
// holds the moves that keep the attack going. Against a five of the defender's that is only its
// block, and only if the block threatens too or an open three of the attacker's still stands:
// otherwise a plain block gives up the initiative. Against two fives there is none.
bool WonOrThreats(const CThreatBoard& board, Level least, std::vector<int>& threats, int& move) {
    const int attacker = board.ToMove();
    const int defender = 1 - attacker;
    threats.clear();
    if (board.CountAtLevel(attacker, Level::Five) > 0) {
        move = board.AnyFivePoint(attacker);
        return true;
    }
    const int defenderFives = board.CountAtLevel(defender, Level::Five);
    if (defenderFives >= 2) return false;
    if (defenderFives == 1) {
        const int block = board.AnyFivePoint(defender);
        // The defender's four may have been its answer to a three, which still stands after the
        // block: the defender has to answer it again.
        const bool threeStands =
            least == Level::OpenThree && board.CountAtLeast(attacker, Level::OpenFour) > 0;
        if (board.LevelAt(block, attacker) >= least || threeStands) threats.push_back(block);
        return false;
    }
    if (board.CountAtLeast(attacker, Level::OpenFour) > 0) {
        move = board.FirstPointAtLeast(attacker, Level::OpenFour);
        return true;
    }
    board.PointsAtLeast(attacker, least, threats);
    return false;
}

// Every node of a proof puts a stone down before the next is entered, so a proof never goes
// deeper than the board has points (the VCF inside a VCT included).
constexpr std::size_t MAX_LEVELS = 2 * SIZE * SIZE + 8;

// The level of the node being searched, for as long as it is searched.
class LevelScope {
public:
    explicit LevelScope(int& level) : m_level(level) { ++m_level; }
    ~LevelScope() { --m_level; }
    LevelScope(const LevelScope&) = delete;
    LevelScope& operator=(const LevelScope&) = delete;

private:
    int& m_level;
};

}  // namespace

CThreatSolver::CThreatSolver()
    : m_vcfFailures(std::size_t{1} << FAILURE_TABLE_BITS, 0),
      m_vctFailures(std::size_t{1} << FAILURE_TABLE_BITS, 0),
      m_vctWins(std::size_t{1} << FAILURE_TABLE_BITS, 0),
      m_lists(MAX_LEVELS) {}

std::vector<int>& CThreatSolver::ListAt(int level) {
    // Sized once: the lists are handed out by reference and must never move.
    return m_lists[static_cast<std::size_t>(level)];
}

bool CThreatSolver::OutOfBudget() {
    if (m_bRanOut) return true;
    if (++m_nNodes >= m_nLimit) m_bRanOut = true;
    if ((m_nNodes & 255) == 0) {
        if ((m_pStop && m_pStop->load(std::memory_order_relaxed)) ||
            std::chrono::steady_clock::now() >= m_deadline) {
            m_bRanOut = true;
        }
    }
    return m_bRanOut;
}

// An entry is the position's hash with its low bits replaced by the depth that failed.
bool CThreatSolver::KnownFailure(const std::vector<std::uint64_t>& table, std::uint64_t hash,
                                 int depth) const {
    const std::uint64_t entry = table[hash & FAILURE_MASK];
    return (entry & ~std::uint64_t{63}) == (hash & ~std::uint64_t{63}) &&
           static_cast<int>(entry & 63) >= depth;
}

void CThreatSolver::RememberFailure(std::vector<std::uint64_t>& table, std::uint64_t hash,
                                    int depth) {
    table[hash & FAILURE_MASK] = (hash & ~std::uint64_t{63}) | static_cast<std::uint64_t>(depth);
}

// A win's entry is the position's hash with its low 16 bits replaced by the win's first move
// (10 bits: every point number fits) and the threats it took.
bool CThreatSolver::KnownWin(std::uint64_t hash, int threats, int& move) const {
    const std::uint64_t entry = m_vctWins[hash & FAILURE_MASK];
    if ((entry & ~std::uint64_t{0xFFFF}) != (hash & ~std::uint64_t{0xFFFF}) ||
        static_cast<int>(entry & 63) > threats) {
        return false;
    }
    move = static_cast<int>((entry >> 6) & 1023);
    return true;
}

void CThreatSolver::RememberWin(std::uint64_t hash, int threats, int move) {
    m_vctWins[hash & FAILURE_MASK] = (hash & ~std::uint64_t{0xFFFF}) |
                                     static_cast<std::uint64_t>(move) << 6 |
                                     static_cast<std::uint64_t>(threats);
}

bool CThreatSolver::Vcf(CThreatBoard& board, int maxFours, std::uint64_t nodeBudget,
                        int& firstMove) {
    m_nLimit = m_nNodes + nodeBudget;
    m_bRanOut = false;
    firstMove = -1;
    return VcfNode(board, std::min(maxFours, 62), firstMove);
}

bool CThreatSolver::VcfNode(CThreatBoard& board, int foursLeft, int& move) {
    const int attacker = board.ToMove();
    const LevelScope scope(m_nLevel);
    std::vector<int>& candidates = ListAt(m_nLevel);
    if (WonOrThreats(board, Level::Four, candidates, move)) return true;
    if (foursLeft <= 0 || candidates.empty()) return false;
    if (KnownFailure(m_vcfFailures, board.Hash(), foursLeft)) return false;
    if (OutOfBudget()) return false;
    SortByValue(board, attacker, candidates);

    for (int four : candidates) {
        board.Play(four);
        // A four leaves exactly one point for five (two would have been an open four above),
        // on a line through the stone, since the attacker had none before it.
        int reply = -1;
        for (int line = 0; line < 4 && reply < 0; ++line) {
            reply = board.FivePointOnLine(four, line, attacker);
        }
        bool won = false;
        if (reply >= 0) {
            board.Play(reply);
            int unused = -1;
            won = VcfNode(board, foursLeft - 1, unused);
            board.Undo();
        }
        board.Undo();
        if (won) {
            move = four;
            return true;
        }
        if (m_bRanOut) return false;
    }
    if (!m_bRanOut) RememberFailure(m_vcfFailures, board.Hash(), foursLeft);
    return false;
}

bool CThreatSolver::Vct(CThreatBoard& board, int maxThreats, std::uint64_t nodeBudget,
                        int& firstMove) {
    m_nLimit = m_nNodes + nodeBudget;
    m_bRanOut = false;
    firstMove = -1;
    // Short wins first: most are found after a few threats, and a deep search tried first would
    // spend the budget on long lines before it reached them. What fails at one depth is kept in
    // the failure table for the next.
    const int deepest = std::clamp(maxThreats, 0, 62);
    for (int threats = std::min(1, deepest); threats <= deepest; ++threats) {
        if (VctNode(board, threats, firstMove)) return true;
        if (m_bRanOut) return false;
    }
    return false;
}

bool CThreatSolver::VctNode(CThreatBoard& board, int threatsLeft, int& move) {
    const int attacker = board.ToMove();
    const int defender = 1 - attacker;
    const LevelScope scope(m_nLevel);
    std::vector<int>& candidates = ListAt(m_nLevel);
    if (WonOrThreats(board, Level::OpenThree, candidates, move)) return true;
    if (candidates.empty()) return false;
    if (KnownFailure(m_vctFailures, board.Hash(), threatsLeft)) return false;
    // A win shown with fewer threats stands with more: proofs by threes are deepened a threat
    // at a time, and every defence that was beaten before is beaten again at once.
    if (KnownWin(board.Hash(), threatsLeft, move)) return true;
    if (OutOfBudget()) return false;
    // Against a four of the defender's, the only candidate is its block, which is forced and
    // costs no threat.
    const bool forcedBlock = board.CountAtLevel(defender, Level::Five) > 0;
    // A win by fours alone is the cheapest proof, and the one most often there.
    if (!forcedBlock) {
        int four = -1;
        if (VcfNode(board, VCT_FOURS, four)) {
            move = four;
            RememberWin(board.Hash(), 0, move);
            return true;
        }
        if (m_bRanOut) return false;
    }
    if (threatsLeft <= 0 && !forcedBlock) return false;
    SortByValue(board, attacker, candidates);
    if (candidates.size() > VCT_BRANCHES) candidates.resize(VCT_BRANCHES);

    for (int threat : candidates) {
        board.Play(threat);
        const bool won = VctDefenderFails(board, forcedBlock ? threatsLeft : threatsLeft - 1);
        board.Undo();
        if (won) {
            move = threat;
            RememberWin(board.Hash(), threatsLeft, move);
            return true;
        }
        if (m_bRanOut) return false;
    }
    if (!m_bRanOut) RememberFailure(m_vctFailures, board.Hash(), threatsLeft);
    return false;
}

// The defender is to move after a threat. True when every defence loses.
bool CThreatSolver::VctDefenderFails(CThreatBoard& board, int threatsLeft) {
    const int defender = board.ToMove();
    const int attacker = 1 - defender;
    if (board.CountAtLevel(defender, Level::Five) > 0) return false;
    const LevelScope scope(m_nLevel);
    std::vector<int>& defences = ListAt(m_nLevel);
    defences.clear();
    const int attackerFives = board.CountAtLevel(attacker, Level::Five);
    if (attackerFives >= 2) return true;
    if (attackerFives == 1) {
        defences.push_back(board.AnyFivePoint(attacker));
    } else {
        // Not a real threat: the attacker would need an open four next.
        if (board.CountAtLeast(attacker, Level::OpenFour) == 0) return false;
        // Every point that keeps the open four from forming is one where the attacker would
        // make a four itself; the defender's own fours are the other answers.
        board.PointsAtLeast(attacker, Level::Four, defences);
        const std::size_t attackersOwn = defences.size();
        board.PointsAtLeast(defender, Level::Four, m_counters);
        for (int p : m_counters) {
            const auto end = defences.begin() + static_cast<long>(attackersOwn);
            if (std::find(defences.begin(), end, p) == end) defences.push_back(p);
        }
        // The defences that do most for the defender first: one that holds ends the node, and
        // most proofs fail. Tried in board order, blocks before fours, a proof of ten threats
        // took some fifty times as many nodes.
        SortByValue(board, defender, defences);
    }
    for (int defence : defences) {
        board.Play(defence);
        int unused = -1;
        const bool won = VctNode(board, threatsLeft, unused);
        board.Undo();
        if (!won) return false;
    }
    return true;
}

}  // namespace contender
