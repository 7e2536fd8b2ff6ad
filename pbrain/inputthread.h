// The manager's lines, read on a thread of their own so that they keep arriving while the brain
// searches: YXSTOP and END must reach a running search at once, not after it.
//
// Every line is numbered (from 1) and stamped with the time it was read, the moment from which
// the manager counts the brain's time. The thread stops reading after END, which ends the
// conversation, or at the end of the input, so it never outlives the brain's own end.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "linereader.h"

struct ReceivedLine {
    InputLine line;
    std::uint64_t number;
    std::chrono::steady_clock::time_point readAt;
};

class CInputThread {
public:
    // Called on the reading thread for each YXSTOP or END line, with its number.
    using StopHandler = std::function<void(std::uint64_t line, bool end)>;

    // Starts reading at once. The reader must outlive this object.
    CInputThread(CLineReader& reader, StopHandler onStop);
    // Waits for the reading thread, which ends after END or at the end of the input.
    ~CInputThread();
    CInputThread(const CInputThread&) = delete;
    CInputThread& operator=(const CInputThread&) = delete;

    // The next line in order, waiting for it; nothing once the input has ended (or after END).
    std::optional<ReceivedLine> Next();

private:
    void Run();

    CLineReader& m_reader;
    StopHandler m_onStop;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<ReceivedLine> m_lines;  // guarded by m_mutex
    bool m_bFinished = false;          // guarded by m_mutex: no line will follow
    std::thread m_thread;
};

// Whether the line is a command that stops a search: YXSTOP or END.
bool IsStopCommand(const InputLine& line);
bool IsEndCommand(const InputLine& line);
