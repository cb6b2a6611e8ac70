#include "game/Managers/GameManager.h"

#include "game/Managers/VideoProgressManager.h"

namespace vc {

void GameManager::Awake() {
    SubscribeToSources();
    Engine().options.targetFrameRate = kTargetFrameRate;
    // The shipped game keeps its log out of the console; the log file is kept regardless.
    Engine().options.logOutputEnabled = false;
}

void GameManager::SubscribeToSources() {
    if (_videoProgressManager != nullptr) {
        _videoProgressManager->StartRecordAction.Subscribe([this] { OnRecordStarted(); });
        _videoProgressManager->FinishRecordAction.Subscribe([this] { OnRecordFinished(); });
        _videoProgressManager->PauseRecordAction.Subscribe([this] { OnRecordPause(); });
        _videoProgressManager->ContinueRecordAction.Subscribe([this] { OnRecordContinue(); });
    }
    // The collaboration and wardrobe sources join with their features.
}

void GameManager::AccountSetupFinish() {
    AccountSetupAction.Invoke();
}

void GameManager::OnCollabTopicSelected() {
    if (_videoProgressManager != nullptr) {
        _videoProgressManager->StartRecording();
    }
}

}  // namespace vc
