#include "game/Managers/GameManager.h"

namespace vc {

void GameManager::Awake() {
    SubscribeToSources();
    Engine().options.targetFrameRate = kTargetFrameRate;
    // The shipped game keeps its log out of the console; the log file is kept regardless.
    Engine().options.logOutputEnabled = false;
}

void GameManager::OnDestroy() {}

void GameManager::SubscribeToSources() {
    // The recording, collaboration and wardrobe sources subscribe here as they join the scene.
}

void GameManager::AccountSetupFinish() {
    AccountSetupAction.Invoke();
}

void GameManager::OnCollabTopicSelected() {}

void GameManager::OnWardrobeItemPurchased() {}

}  // namespace vc
