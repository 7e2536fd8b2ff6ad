// The sound back end on Windows: the system's own PlaySoundW, fed the WAVE resources' bytes
// straight from memory.
//
// PlaySoundW has exactly the semantics the game is timed by: an asynchronous sound returns at
// once and replaces whatever plays, and a synchronous one returns when it has played or when a
// later sound (from any thread) or a stop has cut it short. Where the system has no sound device
// it returns at once; the jingle then still takes its length, as on the other back ends, so that
// a winning run burns for as long as it would with sound, and a later sound still cuts it short.
#pragma once

#include <QByteArray>
#include <condition_variable>
#include <map>
#include <mutex>

#include "platform/sound/soundservice.h"

namespace platform {

class CPlaySoundBackend : public ISoundBackend {
public:
    ~CPlaySoundBackend() override;

    void PlayAsync(int id) override;
    void PlaySync(int id) override;
    void Close() override;

private:
    // The file bytes of sound `id`, kept for the back end's life: the system reads an
    // asynchronous sound from this memory while it plays.
    const QByteArray& Bytes(int id);

    std::mutex m_mutex;
    std::condition_variable m_stopped;
    std::map<int, QByteArray> m_files;
    // Counts asynchronous sounds: a synchronous one waiting out its length without a device
    // stops when it changes, as a playing one would be replaced.
    unsigned m_nAsyncCount = 0;
    bool m_bClosed = false;
};

}  // namespace platform
