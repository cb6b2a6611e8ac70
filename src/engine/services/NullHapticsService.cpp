/*
 * Counts each light pulse in a member; no hardware is driven.
 */
#include "engine/services/NullHapticsService.h"

namespace vc::engine {

void NullHapticsService::LightPulse() {
    ++_pulseCount;
}

}  // namespace vc::engine
