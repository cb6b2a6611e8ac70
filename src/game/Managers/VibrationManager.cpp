/*
 * Each pulse ends as the same light one, whatever type is asked for. The switch is checked only on
 * the instance's path; with no scene, or no manager in it, the engine's haptics are used directly.
 */
#include "game/Managers/VibrationManager.h"

#include "engine/services/HapticsService.h"
#include "game/GameScene.h"

namespace vc {

VibrationManager* VibrationManager::Instance() {
    GameScene* scene = GameScene::Current();
    return scene != nullptr ? scene->Get<VibrationManager>() : nullptr;
}

void VibrationManager::Pulse(engine::EngineContext& engine, HapticTypes type) {
    if (VibrationManager* vibration = Instance()) {
        vibration->StartVibration(type);
    } else if (engine.haptics != nullptr) {
        engine.haptics->LightPulse();
    }
}

void VibrationManager::StartVibration(HapticTypes /*type*/) {
    if (!_isVibroOn || !HasEngine() || Engine().haptics == nullptr) {
        return;
    }
    // The service swallows its own failures; only a light pulse exists.
    Engine().haptics->LightPulse();
}

}  // namespace vc
