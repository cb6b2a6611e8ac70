/*
 * Plays the penalty scene in the 3D football room with a ball of its own and the guest's character
 * as keeper. The controller's events set the aim, the phase after a result and the return time;
 * LateUpdate() then turns these and the keeper's state into positions each frame. Places are
 * worked out in the room model's frame, between the spot and goal markers, and converted to world
 * space last. LateUpdate() finds the room before anything is placed, and takes the stage down when
 * play stops or another room is current. Bind() must precede Awake().
 */
#include "game/GoalkeeperTest/PenaltyStage.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/scene/Animator.h"
#include "engine/scene/Material.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "game/Controllers/BlogerAnimationController.h"
#include "game/Controllers/CharacterStateMachine.h"
#include "game/Controllers/CharactersController.h"
#include "game/Enums/EnumInfo.h"
#include "game/GoalkeeperTest/FootballRoomController.h"
#include "game/GoalkeeperTest/GoalkeeperBehaviour.h"
#include "game/Managers/RoomsManager.h"
#include "game/Models/RoomModel.h"

namespace vc {
namespace {

using SM = CharacterStateMachine;
constexpr float kBallRadius = 0.11f;
constexpr float kNetDepth = 0.32f;
constexpr float kNetSeconds = 0.3f;
constexpr float kBackArc = 0.45f;
// Radians of turn per unit travelled, close to 1 / kBallRadius (about 9.1), the rate of a ball
// rolling without slipping.
constexpr float kSpinPerMetre = 9.0f;

engine::Material Painted(const char* name, std::string_view hex) {
    engine::Material m;
    m.name = name;
    m.baseColor = glm::vec4(engine::LinearColor(engine::Color::FromHex(hex)), 1.0f);
    return m;
}

// Fast at first, slow at the end: 0.5 gives 0.75. Input outside 0..1 is clamped, so a timer may
// overrun.
float EaseOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// Gives the place in the member list, which need not equal the enum's numeric value, or -1 when
// the value is not listed.
int IndexOf(BloggersEnum blogger) {
    const auto& members = EnumInfo<BloggersEnum>::kMembers;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].value == blogger) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

void PenaltyStage::Bind(const Refs& refs) {
    _football = &refs.football;
    _goalkeeper = &refs.goalkeeper;
    _rooms = &refs.rooms;
    _guests = &refs.guests;
    _characters = &refs.characters;
}

void PenaltyStage::Awake() {
    if (Engine().world != nullptr) {
        _ball = &Engine().world->Root().CreateChild("PenaltyBall");
        _ball->AddComponent<engine::MeshRenderer>(
            engine::PrimitiveMesh::PatchedSphere(kBallRadius),
            std::vector<engine::Material>{Painted("Ball", "#F7F7FA"),
                                          Painted("BallPatch", "#35264A")});
        // Kept hidden until staging, since LateUpdate() takes an inactive ball to mean that the
        // stage is not set up yet.
        _ball->SetActive(false);
    }
    _subs.Add(_football->KickAction, [this] { OnKick(); });
    _subs.Add(_football->BallFlightAction, [this](const BallFlight& f) { OnFlight(f); });
    _subs.Add(_football->PenaltyResultAction, [this](bool saved) { OnResult(saved); });
    _subs.Add(_football->BallReboundAction,
              [this](float seconds) { _backSeconds = std::max(seconds, 0.3f); });
}

void PenaltyStage::OnDestroy() {
    _subs.Clear();
}

void PenaltyStage::LateUpdate() {
    const bool wanted = _football->IsPlaying() && FindRoom();
    if (!wanted) {
        // _room is cleared by Unstage(), so the guests are hidden once on leaving and not on every
        // idle frame.
        if (_room != nullptr) {
            Unstage();
        }
        return;
    }
    if (_ball != nullptr && !_ball->ActiveSelf()) {
        Stage();
    }
    const float dt = Engine().clock != nullptr ? Engine().clock->DeltaTime() : 0.0f;
    PlaceKeeper(dt);
    PlaceBall(dt);
}

// The football room in the world, with its two markers read; false while it is not there.
bool PenaltyStage::FindRoom() {
    RoomModel* model = _rooms->CurrentRoomModel();
    if (model == nullptr || model->GetRoomEnum() != RoomEnum::FootballRoom) {
        return false;
    }
    engine::SceneObject& parent = model->RoomParent();
    // _roomParent is set only once the spot marker is found, so this shortcut stays closed, and
    // the search repeats each frame, while the room's model is missing.
    if (&parent == _roomParent && _room != nullptr) {
        return true;
    }
    engine::SceneObject* spot = parent.FindDeep("Penalty_Spot");
    // Until the room's model is in, the default places serve and the markers are looked for again.
    _roomParent = spot != nullptr ? &parent : nullptr;
    engine::SceneObject* goal = parent.FindDeep("Penalty_Goal");
    // The markers' own parent is the room model's frame; the scene is laid out in it.
    engine::SceneObject* frame =
        spot != nullptr && spot->Parent() != nullptr ? spot->Parent() : &parent;
    if (_room != frame) {
        _room = frame;
        if (spot != nullptr) {
            _spot = spot->LocalPosition();
        }
        // Both markers are read as local positions and later combined, so they need to share one
        // parent.
        if (goal != nullptr) {
            _goal = goal->LocalPosition();
        }
    }
    return true;
}

void PenaltyStage::Stage() {
    _guests->SelectNewBlogger(IndexOf(_goalkeeper->ShownBlogger()));
    _ball->SetActive(true);
    _phase = BallPhase::Spot;
    _dive = 0.0f;
    _diveSide = 0;
}

void PenaltyStage::Unstage() {
    // Forgetting the room makes the next staging search for it and read its markers again.
    _room = nullptr;
    _roomParent = nullptr;
    if (_ball != nullptr) {
        _ball->SetActive(false);
    }
    _guests->HideBloggers();
}

// Maps the controller's field onto the room: z runs from the spot at 0 to the goal at _fieldDepth,
// so half the depth lands halfway, and up to 1.2 times the depth is let through. Field height is
// measured at the ball's center, so 0.11 or less rests at the spot's height.
glm::vec3 PenaltyStage::ToRoom(const engine::Vector3& field) const {
    const float along = std::clamp(field.z / _fieldDepth, 0.0f, 1.2f);
    return {_spot.x + field.x / _fieldHalfWidth * _goalReach,
            _spot.y + std::max(0.0f, field.y - kBallRadius) * _goalHeightScale,
            _spot.z + (_goal.z - _spot.z) * along};
}

glm::vec3 PenaltyStage::ToWorld(const glm::vec3& local) const {
    return glm::vec3(_room->WorldMatrix() * glm::vec4(local, 1.0f));
}

void PenaltyStage::OnKick() {
    // The kick clip starts over, so the strike meets the ball leaving the spot.
    engine::Animator* animator = _characters->GetAnimator();
    // Only a kick clip already playing is restarted; a character in another state is left alone.
    if (IsStaged() && animator != nullptr && animator->CurrentState() == "Topic") {
        animator->CrossFade("Topic", 0.1f);
    }
}

void PenaltyStage::OnFlight(const BallFlight& flight) {
    // Needs the marker places but not _room, so a kick that starts before staging still sets an
    // aim.
    _aim = ToRoom(flight.to);
    _aimSaved = FootballRoomController::IsSaved(flight.direction);
    _phase = BallPhase::Spot;
}

void PenaltyStage::OnResult(bool saved) {
    if (!IsStaged()) {
        return;
    }
    // The phases begin where the flight ends. A save goes straight to the way back, while a goal
    // passes through the net first.
    _phaseFrom = _aim;
    _phaseTime = 0.0f;
    _phase = saved ? BallPhase::Back : BallPhase::Net;
}

void PenaltyStage::PlaceKeeper(float dt) {
    engine::SceneObject* keeper = _guests->CurrentBlogger();
    if (keeper == nullptr || _room == nullptr) {
        return;
    }
    const std::string_view trigger = _goalkeeper->LastTrigger();
    const bool diving = _goalkeeper->IsDiving();
    // The side is latched because the patrol may send a strafe trigger during the dive, and
    // LastTrigger() would then no longer name a jump. It is held until the keeper is fully upright
    // again.
    if (diving && _diveSide == 0) {
        _diveSide = trigger == GoalkeeperBehaviour::kJumpLeft ? -1 : 1;
    }
    const float rate = dt / (diving ? _diveSeconds : _recoverSeconds);
    _dive = std::clamp(_dive + (diving ? rate : -rate), 0.0f, 1.0f);
    if (_dive == 0.0f) {
        _diveSide = 0;
    }
    const float patrol = _goal.x + (_goalkeeper->Position() * 2.0f - 1.0f) * _goalReach;
    // A save reaches the ball; a dive the wrong way lands where a body's length takes it.
    const float side = static_cast<float>(_diveSide);
    // On a save the body stops _diveHands short of the aim so that the hands meet the ball.
    // Otherwise it lands that far from where the patrol stood. Both are then kept between the
    // goal's ends.
    const float reach = _aimSaved ? _aim.x - side * _diveHands : patrol + side * _diveHands;
    const float landing = std::clamp(reach, _goal.x - _goalReach, _goal.x + _goalReach);
    const float ease = EaseOut(_dive);
    // With _dive at 0 this is just the patrol place. The hop peaks at 0.22 when ease is 0.5, which
    // is early in the dive, at _dive of about 0.29, and returns to 0 on landing.
    const glm::vec3 local{patrol + (landing - patrol) * ease,
                          0.22f * std::sin(std::numbers::pi_v<float> * ease), _goal.z};
    const glm::quat roll =
        glm::angleAxis(glm::radians(-side * _diveRoll * ease), glm::vec3(0.0f, 0.0f, 1.0f));
    keeper->SetWorldPosition(ToWorld(local));
    keeper->SetWorldRotation(_room->WorldRotation() * roll);
    if (engine::Animator* animator = _guests->Animator()) {
        const bool strafing = trigger == GoalkeeperBehaviour::kStrafeLeft ||
                              trigger == GoalkeeperBehaviour::kStrafeRight;
        // The walk stays off until the keeper has recovered, even if a strafe trigger has already
        // arrived.
        animator->SetBool(SM::kIsMove, strafing && _dive == 0.0f);
    }
}

void PenaltyStage::PlaceBall(float dt) {
    if (_ball == nullptr) {
        return;
    }
    glm::vec3 local = _spot;
    const BallModel& ball = _football->Ball();
    if (ball.State() == BallState::Flight) {
        local = ToRoom(ball.Position());
        // Clamped to 1 so the arc is zero at the goal and does not turn negative beyond it.
        const float along = std::clamp(ball.Position().z / _fieldDepth, 0.0f, 1.0f);
        local.y += _flightArc * std::sin(std::numbers::pi_v<float> * along);
    } else if (_phase != BallPhase::Spot) {
        _phaseTime += dt;
        if (_phase == BallPhase::Net) {
            // Into the net and down, then back out like a saved one.
            const float t = EaseOut(_phaseTime / kNetSeconds);
            const glm::vec3 back{_phaseFrom.x, kBallRadius, _goal.z - kNetDepth};
            local = _phaseFrom + (back - _phaseFrom) * t;
            if (_phaseTime >= kNetSeconds) {
                _phase = BallPhase::Back;
                _phaseFrom = back;
                _phaseTime = 0.0f;
            }
        } else {
            // The net's time is taken off the announced return: 2.2 seconds leave 1.9 for the way
            // back. The floor of 0.3 keeps the divisor above zero when the return is short, so 0.5
            // gives 0.3 and not 0.2.
            const float t = std::min(_phaseTime / std::max(_backSeconds - kNetSeconds, 0.3f), 1.0f);
            local = _phaseFrom + (_spot - _phaseFrom) * t;
            local.y += kBackArc * std::sin(std::numbers::pi_v<float> * t);
            if (t >= 1.0f) {
                _phase = BallPhase::Spot;
            }
        }
    }
    const glm::vec3 world = ToWorld(local);
    // Measured before the ball is moved, since the distance is from its place in the previous
    // frame.
    _spin += glm::length(world - _ball->WorldPosition()) * kSpinPerMetre;
    _ball->SetWorldPosition(world);
    _ball->SetWorldRotation(glm::angleAxis(_spin, glm::vec3(1.0f, 0.0f, 0.0f)));
}

}  // namespace vc
