#pragma once

#include "engine/events/Action.h"
#include "engine/scene/StateMachineBehaviour.h"

namespace vc {

// On the camera's room-overview state: tells when the state is entered and left.
class CameraRoomOutCallback final : public engine::StateMachineBehaviour {
public:
    engine::Action<> CameraMoveAction;
    engine::Action<> CameraExitAction;

    void OnStateEnter(engine::Animator&, const std::string&) override { CameraMoveAction.Invoke(); }
    void OnStateExit(engine::Animator&, const std::string&) override { CameraExitAction.Invoke(); }
};

}  // namespace vc
