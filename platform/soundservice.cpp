#include "soundservice.h"

namespace platform {
namespace {

std::mutex g_backendMutex;
std::shared_ptr<ISoundBackend> g_backend;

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
    const std::shared_ptr<ISoundBackend> backend = CurrentSoundBackend();
    if (!backend) return false;
    if (flags & SND_ASYNC) {
        backend->PlayAsync(id);
    } else {
        backend->PlaySync(id);
    }
    return true;
}

void CRecordingSoundBackend::PlayAsync(int id) {
    std::lock_guard lock(m_mutex);
    m_records.push_back({id, false});
}

void CRecordingSoundBackend::PlaySync(int id) {
    std::unique_lock lock(m_mutex);
    m_records.push_back({id, true});
    ++m_nSyncInProgress;
    m_released.wait(lock, [this] { return !m_bHold; });
    --m_nSyncInProgress;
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
