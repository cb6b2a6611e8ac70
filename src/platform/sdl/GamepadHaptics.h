#pragma once

#include "engine/services/HapticsService.h"

struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier): SDL's own name

namespace vc::platform {

// The light pulse as a short rumble of the first connected gamepad; nothing without one.
class GamepadHaptics final : public engine::HapticsService {
public:
    GamepadHaptics();
    ~GamepadHaptics() override;
    GamepadHaptics(const GamepadHaptics&) = delete;
    GamepadHaptics& operator=(const GamepadHaptics&) = delete;

    void LightPulse() override;

private:
    bool Connect();

    _SDL_GameController* _controller = nullptr;
    bool _initialised = false;
};

}  // namespace vc::platform
