// The sound back end of the running program on a PulseAudio server (also PipeWire's), through
// libpulse's simple API.
//
// Qt 6.4's own PulseAudio sink stalls after its first buffer when its buffer is small enough
// for a new sound to cut in quickly (measured with a null sink: both pull and push mode stop
// after 20–140 ms, on most runs), so the program talks to the server itself and keeps Qt's sink
// only for machines without a PulseAudio server.
//
// Asynchronous sounds: one stream, fed by a thread of its own that writes the current clip, or
// silence, in 10 ms pieces, so the stream never runs dry and a new sound replaces the old one
// within the server's short buffer. A synchronous sound opens a stream of its own on the calling
// thread and returns once the server has played it to its end.
#pragma once

#include <QByteArray>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "soundservice.h"

namespace platform {

class CPulseSoundBackend : public ISoundBackend {
public:
    // Null when no PulseAudio server answers.
    static std::shared_ptr<CPulseSoundBackend> Connect();
    ~CPulseSoundBackend() override;

    void PlayAsync(int id) override;
    void PlaySync(int id) override;

private:
    struct Stream;
    explicit CPulseSoundBackend(std::unique_ptr<Stream> stream);
    void Feed();

    std::unique_ptr<Stream> m_pStream;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QByteArray m_clip;
    qsizetype m_pos = 0;
    bool m_bStopping = false;
    std::thread m_feeder;
};

}  // namespace platform
