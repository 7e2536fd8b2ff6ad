// A worker thread in the shape the game's end sequence expects: created suspended, its object
// kept after the thread has ended (auto-delete off) until its owner deletes it, and its end
// learnt by polling the exit code rather than by waiting.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

using AFX_THREADPROC = unsigned (*)(void* param);

inline constexpr std::uint32_t STILL_ACTIVE = 259;
inline constexpr unsigned CREATE_SUSPENDED = 0x4;
inline constexpr int THREAD_PRIORITY_NORMAL = 0;

class CWinThread {
public:
    CWinThread(AFX_THREADPROC proc, void* param);
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;
    // Waits for a thread still running: an object never outlives its thread.
    ~CWinThread();

    // Starts the suspended thread; later calls do nothing. Returns the previous suspend count.
    unsigned ResumeThread();

    // STILL_ACTIVE while the procedure runs (or has not been resumed yet), then its result.
    bool GetExitCodeThread(std::uint32_t* exitCode) const;

    // Blocks until the procedure has returned. For tests and shutdown; the game polls.
    void WaitForExit();

    // When true at the end of the procedure, the thread deletes its own object.
    bool m_bAutoDelete = true;

private:
    void Run();

    AFX_THREADPROC m_pProc;
    void* m_pParam;
    std::thread m_thread;
    std::atomic<std::uint32_t> m_nExitCode{STILL_ACTIVE};
    bool m_bStarted = false;
};

// Creates a thread running proc(param); suspended when flags hold CREATE_SUSPENDED, else
// started at once. Priority and stack size are accepted for the caller's sake and not used.
CWinThread* AfxBeginThread(AFX_THREADPROC proc, void* param, int priority = THREAD_PRIORITY_NORMAL,
                           unsigned stackSize = 0, unsigned flags = 0);
