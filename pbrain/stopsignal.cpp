#include "stopsignal.h"

CStopSignal::CStopSignal() : m_timer([this] { RunTimer(); }) {}

CStopSignal::~CStopSignal() {
    {
        std::lock_guard lock(m_mutex);
        m_bQuit = true;
    }
    m_wake.notify_one();
    m_timer.join();
}

void CStopSignal::RequestStop(std::uint64_t line) {
    // The number first: a search beginning meanwhile either sees it or has its flag raised here.
    m_nLastStopLine.store(line);
    m_bStop.store(true);
}

void CStopSignal::Begin(std::uint64_t line, std::optional<SteadyTime> deadline) {
    m_bStop.store(false);
    if (m_nLastStopLine.load() > line) m_bStop.store(true);
    {
        std::lock_guard lock(m_mutex);
        m_deadline = deadline;
    }
    m_wake.notify_one();
}

void CStopSignal::End() {
    std::lock_guard lock(m_mutex);
    m_deadline.reset();
}

void CStopSignal::RunTimer() {
    std::unique_lock lock(m_mutex);
    while (!m_bQuit) {
        if (!m_deadline) {
            m_wake.wait(lock);
        } else if (std::chrono::steady_clock::now() >= *m_deadline) {
            m_bStop.store(true);
            m_deadline.reset();
        } else {
            // Woken early by a new deadline, an ended search or the end: look again.
            m_wake.wait_until(lock, *m_deadline);
        }
    }
}
