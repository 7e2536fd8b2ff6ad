#include "platform/winthread.h"

CWinThread::CWinThread(AFX_THREADPROC proc, void* param) : m_pProc(proc), m_pParam(param) {}

CWinThread::~CWinThread() {
    if (m_thread.joinable()) {
        if (m_thread.get_id() == std::this_thread::get_id()) {
            m_thread.detach();  // an auto-deleting thread deleting itself
        } else {
            m_thread.join();
        }
    }
}

unsigned CWinThread::ResumeThread() {
    if (m_bStarted) return 0;
    m_bStarted = true;
    m_thread = std::thread([this] { Run(); });
    return 1;
}

void CWinThread::Run() {
    const std::uint32_t code = m_pProc(m_pParam);
    // Read before publishing the exit code: once it is out, the owner may delete us.
    const bool autoDelete = m_bAutoDelete;
    m_nExitCode.store(code);
    if (autoDelete) delete this;
}

bool CWinThread::GetExitCodeThread(std::uint32_t* exitCode) const {
    *exitCode = m_nExitCode.load();
    return true;
}

void CWinThread::WaitForExit() {
    if (m_thread.joinable()) m_thread.join();
}

CWinThread* AfxBeginThread(AFX_THREADPROC proc, void* param, int /*priority*/,
                           unsigned /*stackSize*/, unsigned flags) {
    auto* thread = new CWinThread(proc, param);
    if (!(flags & CREATE_SUSPENDED)) thread->ResumeThread();
    return thread;
}
