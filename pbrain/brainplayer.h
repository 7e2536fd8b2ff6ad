// The computer player of the game, answering for the brain: the centre on an empty board, the
// game's random opening reply after the opponent's first stone (under a clock of the brain's
// own, the diagonal next to it), a five to take or to block
// (urgentmove.h), and a NegaScout search with the game's move generator and evaluation for every
// other position.
//
// Without a clock the search runs to the fixed depth, exactly as the game's computer player
// does. With one it deepens from depth 1 while the next depth is likely to end inside the
// move's budget, a timer stops the depth that would overrun, and the deepest depth that ended is
// played. After every depth that ends, a MESSAGE line tells the manager what it found.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "movechooser.h"
#include "stopsignal.h"

class CNegaScout_TT_HH;
class CMoveGenerator;
namespace contender {
class CContenderSearch;
struct ThinkReport;
}  // namespace contender

// One depth's report, as the MESSAGE line shows it.
struct DepthReport {
    int depth;
    int value;  // for the brain: 9999 a certain win, -9999 a certain loss
    std::uint64_t nodes;
    Milliseconds elapsed;
    BrainMove move;
};
// "MESSAGE depth 5 ev 120 n 456789 n/s 312000 tm 1463 best 7,8": nodes and time since the
// request arrived, over every depth so far.
std::string DepthMessage(const DepthReport& report);
// The contender's report: the same leading fields, with how the move was found and the
// principal variation: "MESSAGE depth 12 ev 85 n 901234 n/s 1050000 tm 858 best 7,8 search pv
// 7,8 8,8 …". A proof before the main search shows depth 0 and its kind (vcf, vct, defence); a
// move from a depth cut short shows that depth and "cut".
std::string ContenderMessage(const contender::ThinkReport& report, Milliseconds elapsed);
// The bytes the contender's table may take when the manager allows the brain maxMemoryBytes in
// all (0: no limit, and 0 for the table's default size).
std::size_t ContenderTableMemory(int maxMemoryBytes);

class CBrainPlayer : public CMoveChooser {
public:
    using MessageSink = std::function<void(const std::string& line)>;

    // Builds the engine (which seeds the process's random generator from the clock). The sink
    // receives the MESSAGE lines; none are made without one.
    explicit CBrainPlayer(MessageSink sink = {});
    ~CBrainPlayer() override;
    CBrainPlayer(const CBrainPlayer&) = delete;
    CBrainPlayer& operator=(const CBrainPlayer&) = delete;

    MoveChoice ChooseMove(const CBrainBoard& board) override;
    void SetLimits(const SearchLimits& limits) override;

    // The next move answers input line `line`, read at readAt: the clock runs from then. Called
    // for every line, so that LastSearchCutShort speaks of this line only.
    void SetRequest(std::uint64_t line, SteadyTime readAt);
    // Input line `line` asked to stop (YXSTOP or END). Safe from any thread.
    void RequestStop(std::uint64_t line) { m_signal.RequestStop(line); }
    // Whether a search for the current request was cut short (by the clock or a stop).
    bool LastSearchCutShort() const { return m_bCutShort; }

private:
    struct SearchOutcome {
        bool stopped = false;
        bool found = false;
        int depth = 0;
        int value = 0;
        BrainMove move{-1, -1};
        Milliseconds took{0};
    };

    MoveChoice FixedDepthReply(const CBrainBoard& board);
    MoveChoice TimedReply(const CBrainBoard& board);
    // Under a clock with no depth set by the manager: the contender's search (contenderreply.cpp).
    MoveChoice ContenderReply(const CBrainBoard& board);
    // One search of the given depth; with stoppable, the stop flag may cut it short.
    SearchOutcome Search(const CBrainBoard& board, int depth, bool stoppable);
    void Report(const SearchOutcome& outcome);
    // Gives the table an offset that no earlier search had, so that none of their entries can
    // answer the next search (see the .cpp).
    void RetireTableEntries();
    Milliseconds Elapsed() const;

    std::unique_ptr<CNegaScout_TT_HH> m_pSearchEngine;
    // Made on first use: its table is large, and a brain without a clock never needs it.
    std::unique_ptr<contender::CContenderSearch> m_pContender;
    CMoveGenerator* m_pMoveGenerator = nullptr;  // owned by the engine
    CStopSignal m_signal;
    MessageSink m_sink;
    SearchLimits m_limits;

    // The request being answered.
    std::uint64_t m_nRequestLine = 0;
    std::optional<SteadyTime> m_requestReadAt;  // until ChooseMove takes it
    SteadyTime m_started;
    std::uint64_t m_nNodes = 0;  // over every search of the request
    std::uint64_t m_nRetirements = 0;
    bool m_bCutShort = false;
};

// A random empty point of the centre 7 × 7 (columns and rows 4..10), drawn as the game draws its
// first reply. The square must hold an empty point.
BrainMove OpeningReply(const CBrainBoard& board);
// The contender's reply to a lone stone: its diagonal neighbour nearest the centre of the board
// (the first of them in the order down-right, down-left, up-right, up-left when they tie).
BrainMove DiagonalReply(const CBrainBoard& board);
