#pragma once

#include <string>

#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"

namespace vc {

class FootballRoomController;
class GoalkeeperBehaviour;
class PenaltyStage;

// The score of the penalty scene while a collaboration records, and a flat picture of the
// scene (the guest patrolling the goal and diving, the ball's flights) for when the football
// room is not on show in 3D. It only reads the scene's numbers. Layout: content/ui/penalty.json.
class PenaltySceneView final : public engine::Component {
public:
    struct Refs {
        FootballRoomController& football;
        GoalkeeperBehaviour& goalkeeper;
        PenaltyStage& stage;
    };
    void Bind(const Refs& refs);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    bool IsShown() const;
    const std::string& ScoreText() const;

    std::string _layoutFile = "penalty.json";
    // The flat picture is showing.
    bool IsPitchShown() const;
    // "GOAL!" or "SAVED!" for a moment after each kick's outcome; empty otherwise.
    std::string ResultText() const;

    // Half the goal's width and the spot-to-goal distance in scene units, and how they look.
    float _goalHalfWidth = 1.6f;
    float _goalDistance = 9.0f;
    float _goalHalfWidthOnScreen = 190.0f;
    float _goalDistanceOnScreen = 360.0f;

private:
    void ShowScore();
    void ShowResult(bool saved);
    void AnimateResult(float dt);

    FootballRoomController* _football = nullptr;
    GoalkeeperBehaviour* _goalkeeper = nullptr;
    PenaltyStage* _stage = nullptr;
    engine::ElementRef _pitch;
    engine::ElementRef _canvas;
    engine::ElementRef _keeper;
    engine::ElementRef _keeperPicture;
    engine::ElementRef _ball;
    engine::ElementRef _score;
    engine::ElementRef _result;
    engine::ElementRef _resultText;
    float _resultAge = 0.0f;
    engine::Subscriptions _subs;
};

}  // namespace vc
