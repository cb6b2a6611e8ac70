/*
 * Drives the keeper with two routines that share _position and the last trigger. Patrol() strafes
 * between the ends of the goal line, while Jump() runs when the field reports a ball and, by its
 * handle alone, holds the strafe in place. Bind() must come before Awake(), or the keeper patrols
 * without reacting to the ball.
 */
#include "game/GoalkeeperTest/GoalkeeperBehaviour.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace vc {

void GoalkeeperBehaviour::Awake() {
    if (_goalkeeperField != nullptr) {
        _subs.Add(_goalkeeperField->BallDefinedAction, [this](BallModel& ball) {
            StopRoutine(_jumpingRoutine);
            _jumpingRoutine = StartRoutine(Jump(ball.Direction()));
        });
    }
}

void GoalkeeperBehaviour::StartPatrol() {
    StopPatrol();
    _position = 0.5f;
    _movementSequence = StartRoutine(Patrol());
}

void GoalkeeperBehaviour::StopPatrol() {
    StopRoutine(_movementSequence);
    StopRoutine(_jumpingRoutine);
}

void GoalkeeperBehaviour::ShowBlogger(BloggersEnum blogger) {
    _shownBlogger = blogger;
    BloggerShownAction.Invoke(blogger);
}

void GoalkeeperBehaviour::Trigger(std::string_view trigger) {
    // Only a view is stored, so the text must outlive this object, as the class constants do. It
    // is set before the event, so listeners read the new value.
    _lastTrigger = trigger;
    AnimatorTriggerAction.Invoke(trigger);
}

// From the middle to the left post first, then post to post with a pause at each.
engine::Routine GoalkeeperBehaviour::Patrol() {
    for (int leg = 0;; ++leg) {
        const float target = leg % 2 == 0 ? 0.0f : 1.0f;
        Trigger(target == 0.0f ? kStrafeLeft : kStrafeRight);
        // The first leg covers half the line, 0.5 to 0, in the same time as a full one, so it
        // moves at half the speed. It also turns back without the idle pause.
        const float from = _position;
        float elapsed = 0.0f;
        while (elapsed < _strafeDuration) {
            co_await engine::NextFrame();
            // A dive holds the patrol where it is.
            if (_jumpingRoutine) {
                continue;
            }
            elapsed += Engine().clock->DeltaTime();
            _position = from + (target - from) * std::min(elapsed / _strafeDuration, 1.0f);
        }
        _position = target;
        if (leg > 0) {
            Trigger(kIdle);
            // This wait is not held by a dive, so a strafe trigger can follow while the keeper is
            // still diving.
            co_await engine::WaitForSeconds(_idleInterval);
        }
    }
}

engine::Routine GoalkeeperBehaviour::Jump(BallDirection direction) {
    // A ball to the center counts as a right dive.
    Trigger(direction == BallDirection::Left ? kJumpLeft : kJumpRight);
    co_await engine::WaitForSeconds(_jumpingDuration);
    _jumpingRoutine.Clear();
}

}  // namespace vc
