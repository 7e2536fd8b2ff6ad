#include "platform/sound/soundservice.h"

#include <condition_variable>
#include <mutex>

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

}  // namespace platform
