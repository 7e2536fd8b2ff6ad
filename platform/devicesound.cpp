#include "devicesound.h"

#include "audiosinkbackend.h"
#include "pulsesoundbackend.h"

namespace platform {

std::shared_ptr<ISoundBackend> OpenDeviceSoundBackend() {
    if (auto pulse = CPulseSoundBackend::Connect()) return pulse;
    return std::make_shared<CAudioSinkBackend>();
}

}  // namespace platform
