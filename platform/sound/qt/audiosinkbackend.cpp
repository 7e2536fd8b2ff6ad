#include "platform/sound/qt/audiosinkbackend.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <chrono>
#include <cstring>
#include <mutex>

#include "platform/resources/resources.h"
#include "platform/sound/wave.h"

namespace platform {
namespace {

constexpr int SINK_RATE = 22050;
constexpr int BYTES_PER_MS = SINK_RATE * 2 / 1000;
// Small enough that a new sound cuts in quickly, large enough not to stutter.
constexpr int ASYNC_BUFFER_BYTES = 50 * BYTES_PER_MS;
// Played after a synchronous clip so its tail is not cut off when the sink stops.
constexpr int TAIL_PADDING_BYTES = 100 * BYTES_PER_MS;
// How much longer than its clip a synchronous sound may take before the caller gets it back.
constexpr int SYNC_MARGIN_MS = 1500;

QAudioFormat SinkFormat() {
    QAudioFormat format;
    format.setSampleRate(SINK_RATE);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QByteArray ClipOf(int id) {
    return LoadWaveSamples(id, SINK_RATE);
}

}  // namespace

// Endless pull source: the current clip, then silence. Replacing the clip restarts playback.
class CClipSource : public QIODevice {
public:
    CClipSource() { open(QIODevice::ReadOnly); }

    void Replace(QByteArray clip) {
        std::lock_guard lock(m_mutex);
        m_clip = std::move(clip);
        m_pos = 0;
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return ASYNC_BUFFER_BYTES + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        std::lock_guard lock(m_mutex);
        const qint64 fromClip = qMin(maxSize, qint64(m_clip.size() - m_pos));
        std::memcpy(data, m_clip.constData() + m_pos, size_t(fromClip));
        m_pos += fromClip;
        std::memset(data + fromClip, 0, size_t(maxSize - fromClip));
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::mutex m_mutex;
    QByteArray m_clip;
    qsizetype m_pos = 0;
};

CAudioSinkBackend::CAudioSinkBackend() : m_pSource(std::make_unique<CClipSource>()) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    m_pSink = std::make_unique<QAudioSink>(device, SinkFormat());
    m_pSink->setBufferSize(ASYNC_BUFFER_BYTES);
    // Started once and never stopped: stopping cuts whatever is buffered.
    m_pSink->start(m_pSource.get());
    m_bHasDevice = m_pSink->error() == QAudio::NoError;
}

CAudioSinkBackend::~CAudioSinkBackend() {
    if (m_pSink) m_pSink->stop();
}

void CAudioSinkBackend::PlayAsync(int id) {
    {
        // Replaces whatever plays, a synchronous sound included: its caller returns now.
        std::lock_guard lock(m_closeMutex);
        if (m_bClosed) return;
        ++m_nAsyncCount;
    }
    m_closing.notify_all();
    if (m_bHasDevice) m_pSource->Replace(ClipOf(id));
}

void CAudioSinkBackend::Close() {
    {
        std::lock_guard lock(m_closeMutex);
        if (m_bClosed) return;
        m_bClosed = true;
    }
    m_closing.notify_all();
    if (m_pSink) m_pSink->stop();  // cuts the sound still buffered
}

bool CAudioSinkBackend::WaitUnlessStopped(std::chrono::microseconds time, unsigned asyncCount) {
    std::unique_lock lock(m_closeMutex);
    return m_closing.wait_for(lock, time,
                              [&] { return m_bClosed || m_nAsyncCount != asyncCount; });
}

void CAudioSinkBackend::PlaySync(int id) {
    using namespace std::chrono_literals;
    // Which asynchronous sounds came before this one: any later one cuts it short. Counted in
    // progress only from here, so that whoever sees it begun may cut it.
    unsigned asyncCount;
    {
        std::lock_guard lock(m_closeMutex);
        asyncCount = m_nAsyncCount;
    }
    ++m_nSyncInProgress;
    const struct Done {
        std::atomic<int>& count;
        ~Done() { --count; }
    } done{m_nSyncInProgress};
    const QByteArray clip = ClipOf(id);
    const qint64 lengthUs = DurationUs(clip.size(), SINK_RATE);

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!m_bHasDevice || device.isNull()) {
        WaitUnlessStopped(std::chrono::microseconds(lengthUs), asyncCount);
        return;
    }
    if (WaitUnlessStopped(0us, asyncCount)) return;  // closed, or already replaced
    QAudioSink sink(device, SinkFormat());
    QIODevice* out = sink.start();
    if (!out) {
        WaitUnlessStopped(std::chrono::microseconds(lengthUs), asyncCount);
        return;
    }
    const QByteArray data = clip + QByteArray(TAIL_PADDING_BYTES, '\0');
    // Never wait much longer than the clip: a stalled device must not hang the caller.
    const qint64 boundMs = lengthUs / 1000 + SYNC_MARGIN_MS;
    QElapsedTimer elapsed;
    elapsed.start();
    qsizetype written = 0;
    bool closed = false;  // or cut short by a later sound
    while (!closed && written < data.size() && elapsed.elapsed() < boundMs) {
        const qsizetype chunk = qMin(qsizetype(sink.bytesFree()), data.size() - written);
        if (chunk > 0) written += qMax<qint64>(0, out->write(data.constData() + written, chunk));
        closed = WaitUnlessStopped(5ms, asyncCount);
    }
    while (!closed && sink.processedUSecs() < lengthUs && elapsed.elapsed() < boundMs) {
        closed = WaitUnlessStopped(5ms, asyncCount);
    }
    sink.stop();
}

}  // namespace platform
