// The sound back end for the machine the program runs on.
#pragma once

#include <memory>

#include "platform/sound/soundservice.h"

namespace platform {

// A PulseAudio (or PipeWire) server when one answers, else Qt's audio output; silent, with
// synchronous sounds still taking their length, where there is no device at all.
std::shared_ptr<ISoundBackend> OpenDeviceSoundBackend();

}  // namespace platform
