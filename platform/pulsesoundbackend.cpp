#include "pulsesoundbackend.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <chrono>
#include <cstring>

#include "resources.h"
#include "wave.h"

namespace platform {
namespace {

constexpr int RATE = 22050;
constexpr int BYTES_PER_MS = RATE * 2 / 1000;
constexpr int PIECE_BYTES = 10 * BYTES_PER_MS;
// What the server holds ahead of the speaker: how late a new sound can start.
constexpr int AHEAD_BYTES = 40 * BYTES_PER_MS;
// Played after a synchronous clip, so that draining does not clip its tail.
constexpr int TAIL_BYTES = 100 * BYTES_PER_MS;

QByteArray ClipOf(int id) {
    return LoadWaveSamples(id, RATE);
}

pa_simple* OpenStream(const char* role, const pa_buffer_attr* attr) {
    const pa_sample_spec format{PA_SAMPLE_S16LE, RATE, 1};
    int error = 0;
    return pa_simple_new(nullptr, "Quillfen", PA_STREAM_PLAYBACK, nullptr, role, &format, nullptr,
                         attr, &error);
}

}  // namespace

struct CPulseSoundBackend::Stream {
    explicit Stream(pa_simple* s) : handle(s) {}
    ~Stream() { pa_simple_free(handle); }
    pa_simple* handle;
};

std::shared_ptr<CPulseSoundBackend> CPulseSoundBackend::Connect() {
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = AHEAD_BYTES;
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    pa_simple* handle = OpenStream("game sounds", &attr);
    if (handle == nullptr) return nullptr;
    return std::shared_ptr<CPulseSoundBackend>(
        new CPulseSoundBackend(std::make_unique<Stream>(handle)));
}

CPulseSoundBackend::CPulseSoundBackend(std::unique_ptr<Stream> stream)
    : m_pStream(std::move(stream)), m_feeder([this] { Feed(); }) {}

CPulseSoundBackend::~CPulseSoundBackend() {
    {
        std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_changed.notify_all();
    m_feeder.join();
}

void CPulseSoundBackend::PlayAsync(int id) {
    QByteArray clip = ClipOf(id);
    std::lock_guard lock(m_mutex);
    m_clip = std::move(clip);
    m_pos = 0;
}

void CPulseSoundBackend::Feed() {
    char piece[PIECE_BYTES];
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (m_bStopping) return;
            const qsizetype fromClip = qMin(qsizetype(PIECE_BYTES), m_clip.size() - m_pos);
            std::memcpy(piece, m_clip.constData() + m_pos, size_t(fromClip));
            std::memset(piece + fromClip, 0, size_t(PIECE_BYTES - fromClip));
            m_pos += fromClip;
        }
        // Blocks while the server's short buffer is full: this paces the loop at real time.
        int error = 0;
        if (pa_simple_write(m_pStream->handle, piece, sizeof piece, &error) < 0) {
            // The server went away: stay silent, but keep taking (and dropping) sounds.
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_bStopping; });
            return;
        }
    }
}

void CPulseSoundBackend::PlaySync(int id) {
    QByteArray clip = ClipOf(id);
    const auto length = std::chrono::microseconds(DurationUs(clip.size(), RATE));
    pa_simple* handle = OpenStream("game jingle", nullptr);
    if (handle == nullptr) {
        // No server after all: the caller still gets the sound's length, which it times by.
        std::this_thread::sleep_for(length);
        return;
    }
    clip.append(QByteArray(TAIL_BYTES, 0));
    int error = 0;
    if (pa_simple_write(handle, clip.constData(), size_t(clip.size()), &error) == 0) {
        pa_simple_drain(handle, &error);
    } else {
        std::this_thread::sleep_for(length);
    }
    pa_simple_free(handle);
}

}  // namespace platform
