#include "inputthread.h"

#include "pbrainparse.h"

bool IsStopCommand(const InputLine& line) {
    return !line.overlong && (SplitCommand(line.text).word == "YXSTOP" || IsEndCommand(line));
}

bool IsEndCommand(const InputLine& line) {
    return !line.overlong && SplitCommand(line.text).word == "END";
}

CInputThread::CInputThread(CLineReader& reader, StopHandler onStop)
    : m_reader(reader), m_onStop(std::move(onStop)), m_thread([this] { Run(); }) {}

CInputThread::~CInputThread() {
    m_thread.join();
}

std::optional<ReceivedLine> CInputThread::Next() {
    std::unique_lock lock(m_mutex);
    m_arrived.wait(lock, [this] { return !m_lines.empty() || m_bFinished; });
    if (m_lines.empty()) return std::nullopt;
    ReceivedLine line = std::move(m_lines.front());
    m_lines.pop_front();
    return line;
}

void CInputThread::Run() {
    std::uint64_t number = 0;
    bool ended = false;
    while (!ended) {
        auto line = m_reader.ReadLine();
        if (!line) break;
        ended = IsEndCommand(*line);
        const bool stop = IsStopCommand(*line);
        {
            std::lock_guard lock(m_mutex);
            m_lines.push_back({std::move(*line), ++number, std::chrono::steady_clock::now()});
        }
        m_arrived.notify_one();
        if (stop) m_onStop(number, ended);
    }
    {
        std::lock_guard lock(m_mutex);
        m_bFinished = true;
    }
    m_arrived.notify_one();
}
