#include "soundservice.h"

namespace platform {
namespace {

std::mutex g_backendMutex;
std::condition_variable g_callReturned;
std::shared_ptr<ISoundBackend> g_backend;
int g_nCallsInProgress = 0;  // PlaySound calls holding a back end

}  // namespace

void SetSoundBackend(std::shared_ptr<ISoundBackend> backend) {
    std::lock_guard lock(g_backendMutex);
    g_backend = std::move(backend);
}

std::shared_ptr<ISoundBackend> CurrentSoundBackend() {
    std::lock_guard lock(g_backendMutex);
    return g_backend;
}

bool PlaySound(int id, unsigned flags) {
    // Holding our own reference keeps the back end alive for a synchronous sound even if the
    // program swaps or drops it meanwhile.
    std::shared_ptr<ISoundBackend> backend;
    {
        std::lock_guard lock(g_backendMutex);
        if (!g_backend) return false;
        backend = g_backend;
        ++g_nCallsInProgress;
    }
    if (flags & SND_ASYNC) {
        backend->PlayAsync(id);
    } else {
        backend->PlaySync(id);
    }
    // Our reference goes before the count says we are done, so that ShutdownSound holds the
    // last one and the back end never dies on this (perhaps worker) thread.
    backend.reset();
    {
        std::lock_guard lock(g_backendMutex);
        --g_nCallsInProgress;
    }
    g_callReturned.notify_all();
    return true;
}

void ShutdownSound() {
    std::shared_ptr<ISoundBackend> backend;
    {
        std::lock_guard lock(g_backendMutex);
        backend = std::move(g_backend);  // leaves the service silent
    }
    if (!backend) return;
    backend->Close();
    {
        std::unique_lock lock(g_backendMutex);
        g_callReturned.wait(lock, [] { return g_nCallsInProgress == 0; });
    }
    backend.reset();
}

void CRecordingSoundBackend::PlayAsync(int id) {
    std::lock_guard lock(m_mutex);
    if (!m_bClosed) m_records.push_back({id, false});
}

void CRecordingSoundBackend::PlaySync(int id) {
    std::unique_lock lock(m_mutex);
    if (m_bClosed) return;
    m_records.push_back({id, true});
    ++m_nSyncInProgress;
    m_released.wait(lock, [this] { return !m_bHold || m_bClosed; });
    --m_nSyncInProgress;
}

void CRecordingSoundBackend::Close() {
    {
        std::lock_guard lock(m_mutex);
        m_bClosed = true;
    }
    m_released.notify_all();
}

bool CRecordingSoundBackend::IsClosed() const {
    std::lock_guard lock(m_mutex);
    return m_bClosed;
}

std::vector<SoundRecord> CRecordingSoundBackend::Records() const {
    std::lock_guard lock(m_mutex);
    return m_records;
}

std::vector<int> CRecordingSoundBackend::Ids() const {
    std::lock_guard lock(m_mutex);
    std::vector<int> ids;
    ids.reserve(m_records.size());
    for (const SoundRecord& record : m_records) ids.push_back(record.id);
    return ids;
}

void CRecordingSoundBackend::Clear() {
    std::lock_guard lock(m_mutex);
    m_records.clear();
}

void CRecordingSoundBackend::HoldSynchronous(bool hold) {
    {
        std::lock_guard lock(m_mutex);
        m_bHold = hold;
    }
    m_released.notify_all();
}

int CRecordingSoundBackend::SynchronousInProgress() const {
    std::lock_guard lock(m_mutex);
    return m_nSyncInProgress;
}

}  // namespace platform
