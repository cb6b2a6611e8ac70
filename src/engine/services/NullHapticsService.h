#pragma once

#include "engine/services/HapticsService.h"

namespace vc::engine {

// Haptics for builds without an actuator (headless runs, tests): pulses are only counted.
class NullHapticsService final : public HapticsService {
public:
    void LightPulse() override;

    int PulseCount() const { return _pulseCount; }

private:
    int _pulseCount = 0;
};

}  // namespace vc::engine
