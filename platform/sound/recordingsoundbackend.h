// A sound back end for tests: records what was played instead of playing it, and lets a test
// decide when a synchronous sound "ends" without waiting for real time.
#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/sound/soundservice.h"

namespace platform {

struct SoundRecord {
    int id;
    bool synchronous;
    bool operator==(const SoundRecord&) const = default;
};

// Records what was played instead of playing it. Synchronous sounds can be held, so a test
// decides when the jingle "ends" without waiting for it; closing releases them.
class CRecordingSoundBackend : public ISoundBackend {
public:
    void PlayAsync(int id) override;
    void PlaySync(int id) override;
    void Close() override;
    bool IsClosed() const;

    std::vector<SoundRecord> Records() const;
    std::vector<int> Ids() const;  // every sound, in the order played
    void Clear();

    // While held, PlaySync records its sound and then blocks until released, or until an
    // asynchronous sound replaces it, as one does on a real device.
    void HoldSynchronous(bool hold);
    int SynchronousInProgress() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::vector<SoundRecord> m_records;
    bool m_bHold = false;
    bool m_bClosed = false;
    int m_nSyncInProgress = 0;
    unsigned m_nAsyncCount = 0;
};

}  // namespace platform
