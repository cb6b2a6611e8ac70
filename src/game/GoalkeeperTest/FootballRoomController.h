#pragma once

#include <string>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/Extensions/Range.h"
#include "game/GoalkeeperTest/BallModel.h"
#include "game/GoalkeeperTest/CollabRoomController.h"
#include "game/GoalkeeperTest/GoalkeeperField.h"

namespace vc {

class GoalkeeperBehaviour;

// Where a kick may go: its side and the point in the goal.
struct MovementInfo {
    BallDirection Direction = BallDirection::Center;
    engine::Vector3 Point;
};

// One kick as data, for a view to animate: the ball flies from the spot to the goal point in
// `duration` seconds, turning half a turn on the way.
struct BallFlight {
    BallDirection direction = BallDirection::Center;
    engine::Vector3 from;
    engine::Vector3 to;
    float duration = 0.0f;
};

// The penalty scene of a football collaboration: the character kicks again and again while
// the video records, the guest keeps goal, and taps on the record button make the kicks come
// faster. Timed routines drive it; every moment is an event with its numbers.
class FootballRoomController final : public CollabRoomController {
public:
    // The character plays its kick.
    engine::Action<> KickAction;
    engine::Action<const BallFlight&> BallFlightAction;
    // True when the keeper dived to the ball's side, false for a goal.
    engine::Action<bool> PenaltyResultAction;
    // The ball bounces back to the spot over this many seconds.
    engine::Action<float> BallReboundAction;

    struct Refs {
        GoalkeeperBehaviour& goalkeeper;
    };
    void Bind(const Refs& refs) { _goalkeeperBehaviour = &refs.goalkeeper; }

    // The keeper dives left for a ball to the left and right otherwise, so a ball to the
    // middle goes in.
    static bool IsSaved(BallDirection direction) { return direction != BallDirection::Center; }

    void Awake() override;

    void PrepareCollab(BloggersEnum blogger) override;
    void StartCollab(CharacterAnimationController* character) override;
    void FinishCollab() override;
    void BoostCollab() override;
    void UpdateSpeed(float t);

    bool IsPlaying() const { return static_cast<bool>(_penaltyRoutine); }
    float OverallDuration() const { return _overallDuration; }
    float FlightDuration() const { return _ballMovementDurationRange.RevLerp(_lerpFactor); }
    float LerpFactor() const { return _lerpFactor; }
    const BallModel& Ball() const { return _ballModel; }
    int Kicks() const { return _kicks; }
    int Saves() const { return _saves; }
    GoalkeeperField& Field() { return _goalkeeperField; }

    // Scene values (content/collaborations.json).
    engine::Vector3 _ballStartPoint;
    std::vector<MovementInfo> _destinationPoints;
    Range _reboundDurationRange{1.0f, 2.0f};
    Range _reflectionDurationRange{0.1f, 0.2f};
    Range _ballMovementDurationRange{0.5f, 1.0f};
    float _penaltyDuration = 0.5f;
    float _ballReboundHeight = 1.5f;
    // Empty: content/collaborations.json (its "football" section).
    std::string _contentFile;

private:
    void LoadContent();
    engine::Routine Penalty();
    engine::Routine Flight(BallFlight flight);
    engine::Routine SlowDown();
    void OnBallCaught();

    GoalkeeperBehaviour* _goalkeeperBehaviour = nullptr;
    BallModel _ballModel;
    GoalkeeperField _goalkeeperField;
    float _lerpFactor = 0.0f;
    float _overallDuration = 0.0f;
    int _kicks = 0;
    int _saves = 0;
    engine::RoutineHandle _penaltyRoutine;
    engine::RoutineHandle _flightRoutine;
    engine::RoutineHandle _slowDownRoutine;
    engine::Subscriptions _subs;
};

}  // namespace vc
