/*
 * Creates a new sound back end on each call, with no fallback.
 */
#include "platform/sound/devicesound.h"

#include "platform/sound/win32/playsoundbackend.h"

namespace platform {

std::shared_ptr<ISoundBackend> OpenDeviceSoundBackend() {
    return std::make_shared<CPlaySoundBackend>();
}

}  // namespace platform
