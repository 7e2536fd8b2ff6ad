// The sound service: play a WAVE resource by number, asynchronously or to its end.
//
// An asynchronous sound returns at once and replaces any sound still playing; a synchronous one
// returns when it has played (the end-of-game jingle relies on that to time the burning line).
// Where the sound goes is a replaceable back end: the audio device in the program, a recorder in
// tests, which have no sound card and must not wait for real time.
#pragma once

#include <memory>
#include <mutex>

namespace platform {

// Flag values as the calling code knows them from the Windows sound API.
inline constexpr unsigned SND_SYNC = 0x0000;
inline constexpr unsigned SND_ASYNC = 0x0001;
inline constexpr unsigned SND_NODEFAULT = 0x0002;
inline constexpr unsigned SND_RESOURCE = 0x00040004;

class ISoundBackend {
public:
    virtual ~ISoundBackend() = default;
    // Starts sound `id` at once, cutting off whatever still plays, and returns.
    virtual void PlayAsync(int id) = 0;
    // Returns when sound `id` has played to its end, or soon after Close(). May be called from
    // any thread, and never blocks much longer than the sound lasts.
    virtual void PlaySync(int id) = 0;
    // Silences the back end for good: the sound playing stops, a PlaySync in progress on any
    // thread returns at once, and every later call returns at once without sound. Called on the
    // thread that made the back end, which then destroys it.
    virtual void Close() = 0;
};

// Plays WAVE resource `id` on the current back end: SND_ASYNC returns at once, without it the
// call returns when the sound has ended. Without a back end nothing plays.
bool PlaySound(int id, unsigned flags);

// Installs the back end every later PlaySound uses (nullptr: silence). Thread-safe; a
// synchronous sound already playing finishes on the back end it started on, and the thread that
// plays it may then be the one that destroys that back end: the program ends with ShutdownSound.
void SetSoundBackend(std::shared_ptr<ISoundBackend> backend);
std::shared_ptr<ISoundBackend> CurrentSoundBackend();

// Ends all sound at once, for the program's end: later PlaySound calls are silent, the current
// back end is closed (cutting a synchronous sound short on whatever thread plays it), and once
// every PlaySound call in progress has returned, the back end is destroyed here, on the calling
// thread. Call it on the thread that made the back end: its audio objects belong there.
void ShutdownSound();

}  // namespace platform
