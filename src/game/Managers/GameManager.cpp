#include "game/Managers/GameManager.h"

#include "game/Managers/VideoProgressManager.h"

namespace vc {

void GameManager::Bind(const Refs& refs) {
    _videoProgressManager = &refs.videoProgress;
}

void GameManager::Awake() {
    SubscribeToSources();
    Engine().options.targetFrameRate = kTargetFrameRate;
    // The shipped game keeps its log out of the console; the log file is kept regardless.
    Engine().options.logOutputEnabled = false;
}

void GameManager::SubscribeToSources() {
    VideoProgressManager& recorder = *_videoProgressManager;
    _subs.Add(recorder.StartRecordAction, [this] { OnRecordStarted(); });
    _subs.Add(recorder.FinishRecordAction, [this] { OnRecordFinished(); });
    _subs.Add(recorder.PauseRecordAction, [this] { OnRecordPause(); });
    _subs.Add(recorder.ContinueRecordAction, [this] { OnRecordContinue(); });
    // TODO(feature): collaborations and wardrobe raise the recording events here too.
}

void GameManager::AccountSetupFinish() {
    AccountSetupAction.Invoke();
}

void GameManager::OnCollabTopicSelected() {
    _videoProgressManager->StartRecording();
}

}  // namespace vc
