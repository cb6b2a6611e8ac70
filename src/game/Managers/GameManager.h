#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Component.h"

namespace vc {

class CollaborationManager;
class VideoProgressManager;
class WardrobeManager;
class RoomsManager;

// Relays the recording events to the interface and sets the engine's options.
class GameManager final : public engine::Component {
public:
    engine::Action<> StartRecordAction;
    engine::Action<> FinishRecordAction;
    engine::Action<> AccountSetupAction;
    engine::Action<> PauseRecordAction;
    engine::Action<> ContinueRecordAction;

    void Awake() override;

    void AccountSetupFinish();

    // Set by the scene.
    CollaborationManager* _collaborationManager = nullptr;
    VideoProgressManager* _videoProgressManager = nullptr;
    WardrobeManager* _wardrobeManager = nullptr;
    RoomsManager* _roomsManager = nullptr;

    static constexpr int kTargetFrameRate = 60;

private:
    void SubscribeToSources();
    void OnRecordStarted() { StartRecordAction.Invoke(); }
    void OnRecordFinished() { FinishRecordAction.Invoke(); }
    void OnRecordPause() { PauseRecordAction.Invoke(); }
    void OnRecordContinue() { ContinueRecordAction.Invoke(); }
    // The in-room collaboration path: the collaboration manager picked the topic.
    void OnCollabTopicSelected();
};

}  // namespace vc
