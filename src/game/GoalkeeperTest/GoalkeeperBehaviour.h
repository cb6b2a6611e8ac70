#pragma once

#include <string_view>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "game/Enums/BloggersEnum.h"
#include "game/GoalkeeperTest/GoalkeeperField.h"

namespace vc {

// The guest in goal: patrols between the two posts and dives at a ball coming in. What it
// does is told as animator triggers and a place along the goal line (0 the left end, 1 the
// right), for a view to play.
class GoalkeeperBehaviour final : public engine::Component {
public:
    static constexpr std::string_view kStrafeLeft = "StrafeLeft";
    static constexpr std::string_view kStrafeRight = "StrafeRight";
    static constexpr std::string_view kIdle = "Idle";
    static constexpr std::string_view kJumpLeft = "JumpLeft";
    static constexpr std::string_view kJumpRight = "JumpRight";

    engine::Action<std::string_view> AnimatorTriggerAction;
    engine::Action<BloggersEnum> BloggerShownAction;

    struct Refs {
        GoalkeeperField& field;
    };
    void Bind(const Refs& refs) { _goalkeeperField = &refs.field; }

    void Awake() override;
    // While a collaboration is filmed.
    void StartPatrol();
    void StopPatrol();

    void ShowBlogger(BloggersEnum blogger);
    BloggersEnum ShownBlogger() const { return _shownBlogger; }
    float Position() const { return _position; }
    bool IsDiving() const { return static_cast<bool>(_jumpingRoutine); }
    std::string_view LastTrigger() const { return _lastTrigger; }

    float _idleInterval = 1.0f;
    float _jumpingDuration = 2.0f;
    float _strafeDuration = 2.0f;

private:
    engine::Routine Patrol();
    engine::Routine Jump(BallDirection direction);
    void Trigger(std::string_view trigger);

    GoalkeeperField* _goalkeeperField = nullptr;
    BloggersEnum _shownBlogger = BloggersEnum::Vexo;
    float _position = 0.5f;
    std::string_view _lastTrigger = kIdle;
    engine::RoutineHandle _movementSequence;
    engine::RoutineHandle _jumpingRoutine;
    engine::Subscriptions _subs;
};

}  // namespace vc
