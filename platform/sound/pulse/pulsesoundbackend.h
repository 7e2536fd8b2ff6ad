// The sound back end of the running program on a PulseAudio server (also PipeWire's), through
// libpulse's asynchronous API on a threaded main loop of its own.
//
// Qt 6.4's own PulseAudio sink stalls after its first buffer when its buffer is small enough
// for a new sound to cut in quickly (measured with a null sink: both pull and push mode stop
// after 20–140 ms, on most runs), so the program talks to the server itself and keeps Qt's sink
// only for machines without a PulseAudio server.
//
// The client and its streams carry the names desktop mixers show (application "Quillfen", its
// icon, media role "game").
//
// Asynchronous sounds: one stream with a short buffer, fed from the loop's thread as the server
// asks: the current clip, then silence. A new sound replaces the clip, so it cuts in within the
// short buffer. Two seconds after the last sound has ended the stream rests (corked): nothing is
// fed and the sound device can go idle until the next sound wakes it. A synchronous sound opens
// a stream of its own and returns once the server has played it, after the clip's length plus a
// margin at most, or at once when the back end is closed.
#pragma once

#include <memory>

#include "platform/sound/soundservice.h"

namespace platform {

class CPulseSoundBackend : public ISoundBackend {
public:
    // Null when no PulseAudio server answers within a couple of seconds.
    static std::shared_ptr<CPulseSoundBackend> Connect();
    ~CPulseSoundBackend() override;

    void PlayAsync(int id) override;
    void PlaySync(int id) override;
    void Close() override;

private:
    struct Connection;
    CPulseSoundBackend();

    std::unique_ptr<Connection> m_pConnection;
};

}  // namespace platform
