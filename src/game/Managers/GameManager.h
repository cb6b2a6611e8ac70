#pragma once

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"

namespace vc {

class VideoProgressManager;

// Relays the recording events to the interface and sets the engine's options.
class GameManager final : public engine::Component {
public:
    engine::Action<> StartRecordAction;
    engine::Action<> FinishRecordAction;
    engine::Action<> AccountSetupAction;
    engine::Action<> PauseRecordAction;
    engine::Action<> ContinueRecordAction;

    struct Refs {
        VideoProgressManager& videoProgress;
    };
    // Once, before Awake.
    void Bind(const Refs& refs);

    void Awake() override;

    void AccountSetupFinish();

    static constexpr int kTargetFrameRate = 60;

private:
    void SubscribeToSources();
    void OnRecordStarted() { StartRecordAction.Invoke(); }
    void OnRecordFinished() { FinishRecordAction.Invoke(); }
    void OnRecordPause() { PauseRecordAction.Invoke(); }
    void OnRecordContinue() { ContinueRecordAction.Invoke(); }
    // TODO(feature): collaborations; the collaboration manager picked the topic.
    void OnCollabTopicSelected();

    VideoProgressManager* _videoProgressManager = nullptr;
    engine::Subscriptions _subs;
};

}  // namespace vc
