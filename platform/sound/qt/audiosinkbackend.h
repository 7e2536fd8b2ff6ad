// The sound back end of the running program, on Qt Multimedia's QAudioSink.
//
// Asynchronous sounds go through one long-lived sink that pulls from a source whose clip can be
// swapped at any moment (a new sound replaces the old one within one short buffer). A
// synchronous sound opens a sink of its own on the calling thread and waits until the device
// reports it played. With no audio device the program is silent, but a synchronous sound still
// takes its length, so whatever is timed by it keeps its pace.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/sound/soundservice.h"

class QAudioSink;

namespace platform {

class CClipSource;

class CAudioSinkBackend : public ISoundBackend {
public:
    CAudioSinkBackend();  // opens the default output, if there is one; call on the GUI thread
    ~CAudioSinkBackend() override;

    void PlayAsync(int id) override;
    void PlaySync(int id) override;
    void Close() override;

    bool HasDevice() const { return m_bHasDevice; }
    // Synchronous sounds being played (or waited for) now, so a caller can tell one has begun.
    int SynchronousInProgress() const { return m_nSyncInProgress; }

private:
    // Waits up to `time`; true (at once) when the back end is closed or an asynchronous sound
    // came after the `asyncCount`th, replacing the synchronous one that waits.
    bool WaitUnlessStopped(std::chrono::microseconds time, unsigned asyncCount);

    std::unique_ptr<CClipSource> m_pSource;
    std::unique_ptr<QAudioSink> m_pSink;
    bool m_bHasDevice = false;
    std::mutex m_closeMutex;
    std::condition_variable m_closing;
    bool m_bClosed = false;
    unsigned m_nAsyncCount = 0;  // asynchronous sounds so far
    std::atomic<int> m_nSyncInProgress = 0;
};

}  // namespace platform
