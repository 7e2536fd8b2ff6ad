// The flag that cuts the brain's search short, and the two things that raise it: the manager
// (YXSTOP or END, seen by the input thread while the search runs) and the move's deadline (a
// timer thread of its own, so that the search only has to poll the flag).
//
// Requests are numbered by the input line that carried them. A stop asked for in a later line
// than the one a search answers stops that search, even when it was read before the search
// began; a stop from an earlier line (one that came after the move had already gone) does not.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

using SteadyTime = std::chrono::steady_clock::time_point;

class CStopSignal {
public:
    CStopSignal();
    ~CStopSignal();
    CStopSignal(const CStopSignal&) = delete;
    CStopSignal& operator=(const CStopSignal&) = delete;

    const std::atomic<bool>& Flag() const { return m_bStop; }

    // Input line number `line` asked to stop. Any thread.
    void RequestStop(std::uint64_t line);
    // A search for the request in input line `line` begins: stopped at once when a later line
    // already asked for it, and at the deadline if there is one.
    void Begin(std::uint64_t line, std::optional<SteadyTime> deadline);
    // The search has ended; its deadline no longer counts.
    void End();

private:
    void RunTimer();

    std::atomic<bool> m_bStop{false};
    std::atomic<std::uint64_t> m_nLastStopLine{0};

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<SteadyTime> m_deadline;  // guarded by m_mutex
    bool m_bQuit = false;                  // guarded by m_mutex
    std::thread m_timer;
};
