#pragma once

#include <glm/vec3.hpp>

#include "engine/events/Subscriptions.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace vc::engine {
class SceneObject;
}

namespace vc {

class BlogerAnimationController;
class CharactersController;
class FootballRoomController;
class GoalkeeperBehaviour;
class RoomsManager;
struct BallFlight;

// Plays the penalty scene in the football room's 3D world: the guest keeps goal on the
// "Penalty_Goal" line (patrolling, diving at the ball), the host kicks from behind
// "Penalty_Spot", and the ball flies, is saved or goes in, and comes back. It only reads the
// scene's numbers and events; the scene itself runs without it.
class PenaltyStage final : public engine::Component {
public:
    struct Refs {
        FootballRoomController& football;
        GoalkeeperBehaviour& goalkeeper;
        RoomsManager& rooms;
        BlogerAnimationController& guests;
        CharactersController& characters;
    };
    void Bind(const Refs& refs);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The scene is on show in the football room now.
    bool IsStaged() const { return _room != nullptr; }
    const engine::SceneObject* Ball() const { return _ball; }
    // The keeper's sideways lean while diving, 0 standing to 1 full length.
    float DiveAmount() const { return _dive; }

    // The scene's spot-to-goal distance and the half width its kicks aim at, and what they
    // come to in the room.
    float _fieldDepth = 9.0f;
    float _fieldHalfWidth = 1.6f;
    float _goalReach = 0.72f;
    float _goalHeightScale = 0.5f;
    float _flightArc = 0.25f;
    float _diveRoll = 72.0f;
    float _diveSeconds = 0.35f;
    float _recoverSeconds = 0.5f;
    // From the keeper's feet to its hands when lying full length.
    float _diveHands = 0.8f;

private:
    enum class BallPhase { Spot, Net, Back };

    bool FindRoom();
    void Stage();
    void Unstage();
    void PlaceKeeper(float dt);
    void PlaceBall(float dt);
    glm::vec3 ToRoom(const engine::Vector3& field) const;
    glm::vec3 ToWorld(const glm::vec3& local) const;
    void OnKick();
    void OnFlight(const BallFlight& flight);
    void OnResult(bool saved);

    FootballRoomController* _football = nullptr;
    GoalkeeperBehaviour* _goalkeeper = nullptr;
    RoomsManager* _rooms = nullptr;
    BlogerAnimationController* _guests = nullptr;
    CharactersController* _characters = nullptr;
    engine::SceneObject* _roomParent = nullptr;
    // The frame the markers are laid out in.
    engine::SceneObject* _room = nullptr;
    engine::SceneObject* _ball = nullptr;
    glm::vec3 _spot{0.0f, 0.11f, -0.95f};
    glm::vec3 _goal{0.0f, 0.0f, -2.3f};
    glm::vec3 _aim{0.0f};
    bool _aimSaved = false;
    int _diveSide = 0;
    float _dive = 0.0f;
    BallPhase _phase = BallPhase::Spot;
    float _phaseTime = 0.0f;
    float _backSeconds = 1.0f;
    glm::vec3 _phaseFrom{0.0f};
    float _spin = 0.0f;
    engine::Subscriptions _subs;
};

}  // namespace vc
