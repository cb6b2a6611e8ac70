#pragma once

namespace vc::engine {

// Haptic feedback of the device. The game only ever asks for one light pulse. Implementations
// swallow their own failures: a missing or broken actuator must never reach the caller.
class HapticsService {
public:
    virtual ~HapticsService() = default;

    virtual void LightPulse() = 0;
};

}  // namespace vc::engine
