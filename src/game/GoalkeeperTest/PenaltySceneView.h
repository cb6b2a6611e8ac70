#pragma once

#include <string>

#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"

namespace vc {

class FootballRoomController;
class GoalkeeperBehaviour;

// A flat picture of the penalty scene over the football room while a collaboration records:
// the guest patrolling the goal and diving, the ball's flights and the score. It only reads
// the scene's numbers; a 3D view reads the same ones. Layout: content/ui/penalty.json.
class PenaltySceneView final : public engine::Component {
public:
    struct Refs {
        FootballRoomController& football;
        GoalkeeperBehaviour& goalkeeper;
    };
    void Bind(const Refs& refs);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    bool IsShown() const;
    const std::string& ScoreText() const;

    std::string _layoutFile = "penalty.json";
    // Half the goal's width and the spot-to-goal distance in scene units, and how they look.
    float _goalHalfWidth = 1.6f;
    float _goalDistance = 9.0f;
    float _goalHalfWidthOnScreen = 190.0f;
    float _goalDistanceOnScreen = 360.0f;

private:
    void ShowScore();

    FootballRoomController* _football = nullptr;
    GoalkeeperBehaviour* _goalkeeper = nullptr;
    engine::ElementRef _canvas;
    engine::ElementRef _keeper;
    engine::ElementRef _keeperPicture;
    engine::ElementRef _ball;
    engine::ElementRef _score;
    engine::Subscriptions _subs;
};

}  // namespace vc
