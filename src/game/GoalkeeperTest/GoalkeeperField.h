#pragma once

#include "engine/events/Action.h"
#include "game/GoalkeeperTest/BallModel.h"

namespace vc {

// The space in front of the goal: a ball in flight that enters it makes the keeper dive.
class GoalkeeperField {
public:
    engine::Action<BallModel&> BallDefinedAction;

    void OnBallEntered(BallModel& ball) {
        if (ball.State() == BallState::Flight) {
            BallDefinedAction.Invoke(ball);
        }
    }
};

}  // namespace vc
