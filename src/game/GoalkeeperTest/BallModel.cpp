/*
 * Moves the ball between resting, flying and caught; Catch() sets its state before invoking the
 * event, so listeners already read Repulsion.
 */
#include "game/GoalkeeperTest/BallModel.h"

namespace vc {

void BallModel::SpawnBall(engine::Vector3 position) {
    _state = BallState::Dormant;
    _position = position;
}

void BallModel::ShootBall(BallDirection direction) {
    _direction = direction;
    _state = BallState::Flight;
}

void BallModel::Catch() {
    _state = BallState::Repulsion;
    BallCatchAction.Invoke();
}

}  // namespace vc
