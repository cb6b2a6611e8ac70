#pragma once

#include "engine/scene/Component.h"
#include "game/Enums/HapticTypes.h"

namespace vc {

// The haptic pulse behind equipment purchases, recording taps and the skin colour wheel. It
// follows the vibration switch; the device's haptics may be missing or fail, which is ignored.
class VibrationManager final : public engine::Component {
public:
    // The current scene's instance; null when there is no scene.
    static VibrationManager* Instance();
    // Through the scene's instance, which follows the switch; a component running without one
    // (a test of the component alone) pulses the engine's haptics directly.
    static void Pulse(engine::EngineContext& engine, HapticTypes type = HapticTypes::LightImpact);

    void EnableVibro(bool isOn) { _isVibroOn = isOn; }
    bool IsVibroOn() const { return _isVibroOn; }
    void StartVibration(HapticTypes type);

private:
    // Kept per scene rather than process-wide: each scene reads the switch when it starts.
    bool _isVibroOn = true;
};

}  // namespace vc
