#include "platform/sound/recordingsoundbackend.h"

namespace platform {

void CRecordingSoundBackend::PlayAsync(int id) {
    {
        std::lock_guard lock(m_mutex);
        if (m_bClosed) return;
        m_records.push_back({id, false});
        ++m_nAsyncCount;
    }
    m_released.notify_all();
}

void CRecordingSoundBackend::PlaySync(int id) {
    std::unique_lock lock(m_mutex);
    if (m_bClosed) return;
    m_records.push_back({id, true});
    ++m_nSyncInProgress;
    const unsigned asyncCount = m_nAsyncCount;
    m_released.wait(lock,
                    [&] { return !m_bHold || m_bClosed || m_nAsyncCount != asyncCount; });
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
