#include "platform/sound/pulse/pulsesoundbackend.h"

#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <QByteArray>
#include <cstring>

#include "platform/resources/resources.h"
#include "platform/sound/wave.h"

namespace platform {
namespace {

constexpr int RATE = 22050;
constexpr int BYTES_PER_MS = RATE * 2 / 1000;
// What the server holds ahead of the speaker: how late a new sound can start.
constexpr int AHEAD_BYTES = 40 * BYTES_PER_MS;
// Silence fed after the last asynchronous sound before the stream rests. Sounds that come
// close together (a game's stones and hover ticks) thus meet a running stream: one that starts
// from rest makes the server rewind, and on a null sink's monitor that measurably loses the
// first milliseconds of a short sound.
constexpr int REST_AFTER_BYTES = 2000 * BYTES_PER_MS;
// Played after a synchronous clip, so that draining does not clip its tail.
constexpr int SYNC_TAIL_BYTES = 100 * BYTES_PER_MS;
// A server that has not answered by then is taken as absent.
constexpr pa_usec_t CONNECT_TIMEOUT_US = 2 * PA_USEC_PER_SEC;
// How much longer than its clip a synchronous sound may take before the caller gets it back.
constexpr pa_usec_t SYNC_MARGIN_US = 1500 * PA_USEC_PER_MSEC;

constexpr pa_sample_spec FORMAT{PA_SAMPLE_S16LE, RATE, 1};

// Names the desktop shows for us: the menu entry's name, id and icon.
constexpr const char* APPLICATION_NAME = "Quillfen";
constexpr const char* APPLICATION_ID = "quillfen";
constexpr const char* ICON_NAME = "quillfen";
constexpr const char* MEDIA_ROLE = "game";

QByteArray ClipOf(int id) {
    return LoadWaveSamples(id, RATE);
}

// Every state change wakes whoever waits on the loop; waiters check what they wait for.
void WakeWaiters(pa_threaded_mainloop* loop) {
    pa_threaded_mainloop_signal(loop, 0);
}

void ForgetOperation(pa_operation* operation) {
    if (operation) pa_operation_unref(operation);
}

void CancelOperation(pa_operation*& operation) {
    if (!operation) return;
    if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) pa_operation_cancel(operation);
    pa_operation_unref(operation);
    operation = nullptr;
}

class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : m_pLoop(loop) {
        pa_threaded_mainloop_lock(m_pLoop);
    }
    ~LoopLock() { pa_threaded_mainloop_unlock(m_pLoop); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* m_pLoop;
};

}  // namespace

// The client connection and its asynchronous stream. Everything but the constructor runs with
// the loop locked, on the caller's thread or (callbacks) on the loop's own thread.
struct CPulseSoundBackend::Connection {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* asyncStream = nullptr;
    // The asynchronous sound: its clip and how much of it has gone to the server, the silence
    // fed since it ended, and whether the stream rests (corked, fed nothing).
    QByteArray asyncClip;
    qsizetype asyncPos = 0;
    qsizetype silentBytes = 0;
    bool resting = true;
    bool closed = false;
    // Counts asynchronous sounds: a synchronous one in progress ends when it changes, as a
    // sound that replaces whatever plays.
    unsigned asyncCount = 0;
    // A connection under way that nobody waits for (after the server went away), and the
    // moment it is given up.
    pa_time_event* connectTimeout = nullptr;

    Connection() : loop(pa_threaded_mainloop_new()) {}

    bool Open();
    // Starts a connection to the server and returns at once; the state callback finishes it.
    bool BeginConnect();
    // After the server went away (killed, restarted): a new connection, made in the background.
    void ReconnectIfLost();
    void DropContext();
    bool ContextReady() const {
        return context && pa_context_get_state(context) == PA_CONTEXT_READY;
    }
    // Connected, or still connecting.
    bool ContextAlive() const {
        return context && PA_CONTEXT_IS_GOOD(pa_context_get_state(context));
    }
    void Shut();
    pa_stream* OpenStream(const char* name, pa_stream_flags_t flags);
    void CloseStream(pa_stream*& stream);

    // Waits until `done()` holds, the back end is closed or the monotonic clock reaches
    // `deadline` (pa_rtclock_now based). True when `done()` holds.
    template <class Done>
    bool WaitUntil(Done done, pa_usec_t deadline);

    // Once the context is ready the asynchronous stream is opened; a sound asked for while
    // connecting starts when that stream is ready.
    static void OnContextState(pa_context* context, void* self);
    static void OnAsyncStreamState(pa_stream* stream, void* self);
    static void OnStreamState(pa_stream*, void* loop) {
        WakeWaiters(static_cast<pa_threaded_mainloop*>(loop));
    }
    static void OnConnectTimeout(pa_mainloop_api*, pa_time_event*, const struct timeval*,
                                 void* self);
    void OpenAsyncStream();
    // Uncorks the resting stream with the current clip.
    void StartAsync();
    // Writes the next `bytes` of the asynchronous sound, silence once the clip has ended, and
    // lets the stream rest after enough silence.
    void FeedAsync(size_t bytes);
    static void OnAsyncWritable(pa_stream*, size_t bytes, void* self) {
        auto* connection = static_cast<Connection*>(self);
        if (!connection->resting) connection->FeedAsync(bytes);
    }
};

namespace {

struct Deadline {
    pa_threaded_mainloop* loop;
    bool passed = false;
};

void OnDeadline(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* userdata) {
    auto* deadline = static_cast<Deadline*>(userdata);
    deadline->passed = true;
    WakeWaiters(deadline->loop);
}

bool StreamSettled(pa_stream* stream) {
    if (!stream) return false;
    const pa_stream_state_t state = pa_stream_get_state(stream);
    return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
}

bool StreamReady(pa_stream* stream) {
    return stream && pa_stream_get_state(stream) == PA_STREAM_READY;
}

}  // namespace

template <class Done>
bool CPulseSoundBackend::Connection::WaitUntil(Done done, pa_usec_t deadline) {
    // The loop's timers run on the wall clock; the deadline is on the monotonic one.
    Deadline timer{loop};
    const pa_usec_t now = pa_rtclock_now();
    timeval when;
    pa_gettimeofday(&when);
    pa_timeval_add(&when, deadline > now ? deadline - now : 0);
    pa_time_event* event =
        pa_threaded_mainloop_get_api(loop)->time_new(pa_threaded_mainloop_get_api(loop), &when,
                                                     &OnDeadline, &timer);
    bool reached = done();
    while (!reached && !closed && !timer.passed) {
        pa_threaded_mainloop_wait(loop);
        reached = done();
    }
    if (event) pa_threaded_mainloop_get_api(loop)->time_free(event);
    return reached;
}

bool CPulseSoundBackend::Connection::Open() {
    if (!loop) return false;
    if (pa_threaded_mainloop_start(loop) < 0) return false;
    LoopLock lock(loop);
    const pa_usec_t deadline = pa_rtclock_now() + CONNECT_TIMEOUT_US;
    if (!BeginConnect()) return false;
    WaitUntil([this] { return StreamSettled(asyncStream) || !ContextAlive(); }, deadline);
    return StreamReady(asyncStream);
}

bool CPulseSoundBackend::Connection::BeginConnect() {
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, APPLICATION_NAME);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, APPLICATION_ID);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, ICON_NAME);
    context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), APPLICATION_NAME,
                                           properties);
    pa_proplist_free(properties);
    if (!context) return false;
    pa_context_set_state_callback(context, &OnContextState, this);
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        DropContext();
        return false;
    }
    return true;
}

void CPulseSoundBackend::Connection::OnContextState(pa_context* context, void* self) {
    auto* c = static_cast<Connection*>(self);
    if (pa_context_get_state(context) == PA_CONTEXT_READY && !c->asyncStream) c->OpenAsyncStream();
    WakeWaiters(c->loop);
}

void CPulseSoundBackend::Connection::OpenAsyncStream() {
    // Corked until the first sound: a stream at rest feeds the server nothing.
    asyncStream = OpenStream("game sounds",
                             pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY));
    if (!asyncStream) return;
    pa_stream_set_state_callback(asyncStream, &OnAsyncStreamState, this);
    pa_stream_set_write_callback(asyncStream, &OnAsyncWritable, this);
}

void CPulseSoundBackend::Connection::OnAsyncStreamState(pa_stream* stream, void* self) {
    auto* c = static_cast<Connection*>(self);
    if (pa_stream_get_state(stream) == PA_STREAM_READY) {
        if (c->connectTimeout) {
            pa_threaded_mainloop_get_api(c->loop)->time_free(c->connectTimeout);
            c->connectTimeout = nullptr;
        }
        // A sound that came while we were connecting plays now, if it is still fresh.
        if (!c->asyncClip.isEmpty() && c->resting && !c->closed) c->StartAsync();
    }
    WakeWaiters(c->loop);
}

void CPulseSoundBackend::Connection::OnConnectTimeout(pa_mainloop_api* api, pa_time_event* event,
                                                      const struct timeval*, void* self) {
    auto* c = static_cast<Connection*>(self);
    api->time_free(event);
    c->connectTimeout = nullptr;
    // The server did not answer in time: give up this attempt; the next sound tries again.
    if (!StreamReady(c->asyncStream)) {
        c->CloseStream(c->asyncStream);
        if (c->context) pa_context_disconnect(c->context);
    }
    WakeWaiters(c->loop);
}

void CPulseSoundBackend::Connection::ReconnectIfLost() {
    if (closed) return;
    if (ContextAlive()) {
        // Connected or connecting. A stream the server dropped (its sink went away) is
        // opened again on the live connection.
        if (ContextReady() && asyncStream && !PA_STREAM_IS_GOOD(pa_stream_get_state(asyncStream))) {
            CloseStream(asyncStream);
            resting = true;
            OpenAsyncStream();
        }
        return;
    }
    CloseStream(asyncStream);
    DropContext();
    resting = true;
    if (!BeginConnect()) return;
    connectTimeout = pa_context_rttime_new(context, pa_rtclock_now() + CONNECT_TIMEOUT_US,
                                           &OnConnectTimeout, this);
}

void CPulseSoundBackend::Connection::DropContext() {
    if (connectTimeout) {
        pa_threaded_mainloop_get_api(loop)->time_free(connectTimeout);
        connectTimeout = nullptr;
    }
    if (!context) return;
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
    context = nullptr;
}

pa_stream* CPulseSoundBackend::Connection::OpenStream(const char* name, pa_stream_flags_t flags) {
    if (!ContextReady()) return nullptr;
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, MEDIA_ROLE);
    pa_stream* stream = pa_stream_new_with_proplist(context, name, &FORMAT, nullptr, properties);
    pa_proplist_free(properties);
    if (!stream) return nullptr;
    pa_stream_set_state_callback(stream, &OnStreamState, loop);
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = AHEAD_BYTES;
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    if (pa_stream_connect_playback(stream, nullptr, &attr, flags, nullptr, nullptr) < 0) {
        pa_stream_unref(stream);
        return nullptr;
    }
    return stream;
}

void CPulseSoundBackend::Connection::CloseStream(pa_stream*& stream) {
    if (!stream) return;
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    if (pa_stream_get_state(stream) == PA_STREAM_READY) pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    stream = nullptr;
}

void CPulseSoundBackend::Connection::FeedAsync(size_t bytes) {
    QByteArray piece(qsizetype(bytes), 0);
    const qsizetype fromClip = qMin(piece.size(), asyncClip.size() - asyncPos);
    std::memcpy(piece.data(), asyncClip.constData() + asyncPos, size_t(fromClip));
    asyncPos += fromClip;
    silentBytes = fromClip > 0 ? piece.size() - fromClip : silentBytes + piece.size();
    pa_stream_write(asyncStream, piece.constData(), size_t(piece.size()), nullptr, 0,
                    PA_SEEK_RELATIVE);
    if (silentBytes >= REST_AFTER_BYTES) {
        // Only silence is left in the server's buffer: corking cuts nothing.
        resting = true;
        asyncClip.clear();
        asyncPos = 0;
        ForgetOperation(pa_stream_cork(asyncStream, 1, nullptr, nullptr));
    }
}

void CPulseSoundBackend::Connection::Shut() {
    if (closed) return;
    closed = true;
    CloseStream(asyncStream);  // the sound playing stops here
    WakeWaiters(loop);         // a synchronous sound in progress returns
}

std::shared_ptr<CPulseSoundBackend> CPulseSoundBackend::Connect() {
    std::shared_ptr<CPulseSoundBackend> backend(new CPulseSoundBackend());
    if (!backend->m_pConnection->Open()) return nullptr;
    return backend;
}

CPulseSoundBackend::CPulseSoundBackend() : m_pConnection(std::make_unique<Connection>()) {}

CPulseSoundBackend::~CPulseSoundBackend() {
    Connection& c = *m_pConnection;
    if (!c.loop) return;
    {
        LoopLock lock(c.loop);
        c.Shut();
        c.DropContext();
    }
    pa_threaded_mainloop_stop(c.loop);
    pa_threaded_mainloop_free(c.loop);
}

void CPulseSoundBackend::Close() {
    LoopLock lock(m_pConnection->loop);
    m_pConnection->Shut();
}

void CPulseSoundBackend::PlayAsync(int id) {
    QByteArray clip = ClipOf(id);
    Connection& c = *m_pConnection;
    LoopLock lock(c.loop);
    if (c.closed) return;
    // Replaces whatever plays, a synchronous sound included: its caller returns now.
    ++c.asyncCount;
    WakeWaiters(c.loop);
    // A running stream picks the new clip up at its next write, replacing the old one within
    // the server's short buffer.
    c.asyncClip = std::move(clip);
    c.asyncPos = 0;
    c.silentBytes = 0;
    if (!StreamReady(c.asyncStream)) {
        // The server went away since: connect again without waiting; the clip starts once
        // the new stream is ready.
        c.ReconnectIfLost();
        return;
    }
    if (c.resting) c.StartAsync();
}

void CPulseSoundBackend::Connection::StartAsync() {
    // Drop the silence left from before the rest, and start with a full buffer at once.
    resting = false;
    ForgetOperation(pa_stream_flush(asyncStream, nullptr, nullptr));
    FeedAsync(AHEAD_BYTES);
    ForgetOperation(pa_stream_cork(asyncStream, 0, nullptr, nullptr));
}

namespace {

struct SyncPlay {
    pa_threaded_mainloop* loop;
    bool drained = false;
    bool played = false;
};

void OnSyncDrained(pa_stream*, int success, void* userdata) {
    auto* play = static_cast<SyncPlay*>(userdata);
    play->drained = true;
    play->played = success != 0;
    WakeWaiters(play->loop);
}

}  // namespace

void CPulseSoundBackend::PlaySync(int id) {
    QByteArray clip = ClipOf(id);
    const pa_usec_t length = pa_usec_t(DurationUs(clip.size(), RATE));
    clip.append(QByteArray(SYNC_TAIL_BYTES, 0));

    Connection& c = *m_pConnection;
    LoopLock lock(c.loop);
    if (c.closed) return;
    const pa_usec_t start = pa_rtclock_now();
    // A stalled server must not keep the caller (a burning winning run) waiting for ever.
    const pa_usec_t bound = start + length + SYNC_MARGIN_US;
    const unsigned asyncCount = c.asyncCount;
    const auto cut = [&c, asyncCount] { return c.asyncCount != asyncCount; };
    // This runs on a worker thread: it may wait for a lost server to come back, within bounds.
    c.ReconnectIfLost();
    c.WaitUntil([&] { return cut() || c.ContextReady() || !c.ContextAlive(); }, bound);
    SyncPlay play{c.loop};
    pa_stream* stream = cut() ? nullptr : c.OpenStream("game jingle", PA_STREAM_ADJUST_LATENCY);
    if (stream) {
        c.WaitUntil([&] { return cut() || StreamSettled(stream); }, bound);
        if (!cut() && StreamReady(stream) &&
            pa_stream_write(stream, clip.constData(), size_t(clip.size()), nullptr, 0,
                            PA_SEEK_RELATIVE) == 0) {
            pa_operation* drain = pa_stream_drain(stream, &OnSyncDrained, &play);
            c.WaitUntil([&] { return cut() || play.drained || !StreamReady(stream); }, bound);
            CancelOperation(drain);
        }
    }
    // The server could not play it: the caller still gets the sound's length, which it times
    // by (unless the back end is closing or a later sound replaced this one).
    if (!play.played) c.WaitUntil(cut, start + length);
    c.CloseStream(stream);  // a sound cut short stops here
}

}  // namespace platform
