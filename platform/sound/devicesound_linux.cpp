/*
 * Selects the sound back end by trying a connection first.
 */
#include "platform/sound/devicesound.h"

#include "platform/sound/qt/audiosinkbackend.h"
#include "platform/sound/pulse/pulsesoundbackend.h"

namespace platform {

std::shared_ptr<ISoundBackend> OpenDeviceSoundBackend() {
    // Can block for about two seconds before giving null.
    if (auto pulse = CPulseSoundBackend::Connect()) return pulse;
    return std::make_shared<CAudioSinkBackend>();
}

}  // namespace platform
