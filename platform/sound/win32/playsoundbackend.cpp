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
    const qint64 frames = clip.samples.size() / (2 * clip.channels);
    return std::chrono::microseconds(frames * 1'000'000 / clip.sampleRate);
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
    const BOOL played = Play(file, SND_SYNC);
    if (played) return;  // played to its end, or cut short by a later sound or the stop
    // No device took it: take the sound's length anyway, unless something cuts it short.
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
