/*
 * Turns a light pulse into a short gamepad rumble through SDL. The constructor starts SDL's game
 * controller subsystem, and each pulse first looks for an open, attached pad, so one plugged in
 * later can be picked up. The destructor closes the pad before giving the subsystem back.
 */
#include "platform/sdl/GamepadHaptics.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace vc::platform {
namespace {
constexpr Uint16 kLowFrequency = 0x2000;
constexpr Uint16 kHighFrequency = 0x4000;
constexpr Uint32 kPulseMs = 35;
}  // namespace

GamepadHaptics::GamepadHaptics() {
    _initialised = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_initialised) {
        engine::Log::Info(std::string("No gamepad support: ") + SDL_GetError());
    }
}

GamepadHaptics::~GamepadHaptics() {
    if (_controller != nullptr) {
        SDL_GameControllerClose(_controller);
    }
    if (_initialised) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool GamepadHaptics::Connect() {
    if (_controller != nullptr && SDL_GameControllerGetAttached(_controller) == SDL_TRUE) {
        return true;
    }
    // The handle of an unplugged pad still has to be closed, or opening another would leak it.
    if (_controller != nullptr) {
        SDL_GameControllerClose(_controller);
        _controller = nullptr;
    }
    // Joystick indices include devices that are not gamepads.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i) == SDL_TRUE) {
            _controller = SDL_GameControllerOpen(i);
            if (_controller != nullptr) {
                return true;
            }
        }
    }
    return false;
}

void GamepadHaptics::LightPulse() {
    if (!_initialised || !Connect()) {
        return;
    }
    // A pad without rumble answers with an error; a pulse is never worth reporting.
    SDL_GameControllerRumble(_controller, kLowFrequency, kHighFrequency, kPulseMs);
}

}  // namespace vc::platform
