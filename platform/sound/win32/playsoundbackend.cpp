#include "platform/sound/win32/playsoundbackend.h"

#include <windows.h>
#include <mmsystem.h>

#include <chrono>

#include "platform/resources/resources.h"
#include "platform/sound/wave.h"

namespace platform {
namespace {

std::chrono::microseconds LengthOf(const QByteArray& file) {
    const WaveClip clip = ParseWave(file);
    if (clip.sampleRate <= 0 || clip.channels <= 0) return {};
    // As long as the same number of frames in mono.
    return std::chrono::microseconds(
        DurationUs(clip.samples.size() / clip.channels, clip.sampleRate));
}

BOOL Play(const QByteArray& file, DWORD flags) {
    return PlaySoundW(reinterpret_cast<LPCWSTR>(file.constData()), nullptr,
                      SND_MEMORY | SND_NODEFAULT | flags);
}

}  // namespace

CPlaySoundBackend::~CPlaySoundBackend() {
    Close();
}

const QByteArray& CPlaySoundBackend::Bytes(int id) {
    auto it = m_files.find(id);
    if (it == m_files.end()) it = m_files.emplace(id, LoadWaveResource(id)).first;
    return it->second;
}

void CPlaySoundBackend::PlayAsync(int id) {
    std::unique_lock lock(m_mutex);
    if (m_bClosed) return;
    ++m_nAsyncCount;
    const QByteArray& file = Bytes(id);
    lock.unlock();
    m_stopped.notify_all();
    if (!file.isEmpty()) Play(file, SND_ASYNC);
}

void CPlaySoundBackend::PlaySync(int id) {
    std::unique_lock lock(m_mutex);
    if (m_bClosed) return;
    const unsigned asyncCount = m_nAsyncCount;
    const QByteArray& file = Bytes(id);
    lock.unlock();
    if (file.isEmpty()) return;

    const auto started = std::chrono::steady_clock::now();
    Play(file, SND_SYNC);
    // Played to its end, cut short by a later sound or the stop, or, where no device took it,
    // back at once: then the sound's length is waited out, unless something cuts it short too.
    lock.lock();
    m_stopped.wait_until(lock, started + LengthOf(file),
                         [&] { return m_bClosed || m_nAsyncCount != asyncCount; });
}

void CPlaySoundBackend::Close() {
    {
        std::lock_guard lock(m_mutex);
        if (m_bClosed) return;
        m_bClosed = true;
    }
    m_stopped.notify_all();
    PlaySoundW(nullptr, nullptr, 0);  // stops the sound playing, synchronous ones included
}

}  // namespace platform
