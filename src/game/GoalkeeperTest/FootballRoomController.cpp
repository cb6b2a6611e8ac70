/*
 * Runs the penalty scene as a loop of kicks driven by three routines. Penalty() announces a kick,
 * picks a destination and starts Flight(), which moves the ball, tells the field when it arrives
 * and ends in Catch(). That call comes back through OnBallCaught(), which scores the kick and
 * announces the rebound. BoostCollab() raises the shared _lerpFactor, from which the flight,
 * rebound and waiting times are read, and SlowDown() drops it to zero once taps stop. Awake() must
 * run before StartCollab(), since it fills the destinations and subscribes to the catch.
 */
#include "game/GoalkeeperTest/FootballRoomController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/TextFile.h"
#include "engine/log/Log.h"
#include "game/Enums/EnumInfo.h"

#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "game/GoalkeeperTest/GoalkeeperBehaviour.h"

namespace vc {
namespace {
constexpr float kBoostStep = 0.1f;
constexpr float kSlowDownDelay = 1.0f;
// Where on its way the ball reaches the keeper's field.
constexpr float kFieldAt = 0.6f;
}  // namespace

void FootballRoomController::LoadContent() {
    const std::string path =
        _contentFile.empty() ? std::string(VC_CONTENT_DIR) + "/collaborations.json" : _contentFile;
    auto text = engine::ReadTextFile(path, "Collaborations content");
    const nlohmann::json doc =
        text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // The parse is told not to throw, so a missing file, broken JSON or a missing section all end
    // here with the defaults kept.
    if (!doc.is_object() || !doc.contains("football") || !doc["football"].is_object()) {
        return;
    }
    const nlohmann::json& f = doc["football"];
    const auto point = [](const nlohmann::json& v, engine::Vector3& out) {
        if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() &&
            v[2].is_number()) {
            out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
            return true;
        }
        return false;
    };
    // Accepts two numbers with 0 <= first <= second; anything else leaves the range at its
    // default.
    const auto range = [&f](const char* key, Range& out) {
        if (f.contains(key) && f[key].is_array() && f[key].size() == 2 && f[key][0].is_number() &&
            f[key][1].is_number() && f[key][0].get<float>() >= 0.0f &&
            f[key][0].get<float>() <= f[key][1].get<float>()) {
            out = Range(f[key][0].get<float>(), f[key][1].get<float>());
        }
    };
    if (f.contains("ballStart")) {
        point(f["ballStart"], _ballStartPoint);
    }
    if (f.contains("destinations") && f["destinations"].is_array()) {
        for (const auto& d : f["destinations"]) {
            auto direction =
                d.is_object() ? EnumParse<BallDirection>(d.value("direction", "")) : std::nullopt;
            MovementInfo info;
            // The checks run in this order because a direction is found only when the entry is an
            // object, which contains() then relies on. A bad entry is logged and skipped, and the
            // rest still load.
            if (!direction || !d.contains("point") || !point(d["point"], info.Point)) {
                engine::Log::Error("Collaborations content " + path +
                                   ": football.destinations: a "
                                   "destination needs a direction and a point");
                continue;
            }
            info.Direction = *direction;
            _destinationPoints.push_back(info);
        }
    }
    range("reboundSeconds", _reboundDurationRange);
    range("reflectionSeconds", _reflectionDurationRange);
    range("flightSeconds", _ballMovementDurationRange);
    // The floor of 0.05 keeps a pause between the kick and the ball leaving, even for a zero or
    // negative value.
    _penaltyDuration = std::max(0.05f, f.value("penaltySeconds", _penaltyDuration));
    _ballReboundHeight = f.value("reboundHeight", _ballReboundHeight);
}

void FootballRoomController::Awake() {
    // Destinations set before Awake() suppress the whole content load, so the other values then
    // stay as they were set too.
    if (_destinationPoints.empty()) {
        LoadContent();
    }
    // Computed after loading, so it uses the loaded ranges. The defaults give 0.5 + 2.0 + 0.2 =
    // 2.7 seconds.
    _overallDuration =
        _penaltyDuration + _reboundDurationRange.Max() + _reflectionDurationRange.Max();
    _subs.Add(_ballModel.BallCatchAction, [this] { OnBallCaught(); });
    // Penalty() indexes this list without checking for empty, so three places stand in when the
    // content gave none.
    if (_destinationPoints.empty()) {
        _destinationPoints = {{BallDirection::Left, {-1.6f, 1.0f, 9.0f}},
                              {BallDirection::Right, {1.6f, 1.0f, 9.0f}},
                              {BallDirection::Center, {0.0f, 1.4f, 9.0f}}};
    }
}

void FootballRoomController::PrepareCollab(BloggersEnum blogger) {
    if (_goalkeeperBehaviour != nullptr) {
        _goalkeeperBehaviour->ShowBlogger(blogger);
    }
}

void FootballRoomController::StartCollab(CharacterAnimationController* /*character*/) {
    StopRoutine(_penaltyRoutine);
    // The counters are reset here and not in FinishCollab(), so the last score stays readable
    // after the scene ends.
    _kicks = 0;
    _saves = 0;
    _ballModel.SpawnBall(_ballStartPoint);
    if (_goalkeeperBehaviour != nullptr) {
        _goalkeeperBehaviour->StartPatrol();
    }
    _penaltyRoutine = StartRoutine(Penalty());
}

void FootballRoomController::FinishCollab() {
    StopRoutine(_penaltyRoutine);
    // A flight cut off here does not reach Catch(): its kick stays counted, but no result or
    // rebound is announced.
    StopRoutine(_flightRoutine);
    StopRoutine(_slowDownRoutine);
    _lerpFactor = 0.0f;
    UpdateSpeed(0.0f);
    _ballModel.SpawnBall(_ballStartPoint);
    if (_goalkeeperBehaviour != nullptr) {
        _goalkeeperBehaviour->StopPatrol();
    }
}

void FootballRoomController::BoostCollab() {
    // The pending slow-down is replaced on each tap, so the boost lasts until a full second passes
    // without one. Three quick taps from rest give a factor of 0.3, and it then falls to 0 in one
    // step.
    StopRoutine(_slowDownRoutine);
    // May pass 1: the ranges clamp it.
    _lerpFactor += kBoostStep;
    UpdateSpeed(_lerpFactor);
    _slowDownRoutine = StartRoutine(SlowDown());
}

void FootballRoomController::UpdateSpeed(float t) {
    _overallDuration =
        _penaltyDuration + _reboundDurationRange.RevLerp(t) + _reflectionDurationRange.RevLerp(t);
}

engine::Routine FootballRoomController::SlowDown() {
    co_await engine::WaitForSeconds(kSlowDownDelay);
    _lerpFactor = 0.0f;
    UpdateSpeed(0.0f);
    _slowDownRoutine.Clear();
}

// With the default values and no taps, one round takes 0.5 seconds of run-up plus the 2.7 second
// wait, so kicks come 3.2 seconds apart.
engine::Routine FootballRoomController::Penalty() {
    for (;;) {
        KickAction.Invoke();
        co_await engine::WaitForSeconds(_penaltyDuration);
        // Without a random source each kick goes to the first destination.
        const int pick =
            Engine().random != nullptr
                ? Engine().random->Range(0, static_cast<int>(_destinationPoints.size()))
                : 0;
        const MovementInfo& destination = _destinationPoints[static_cast<std::size_t>(pick)];
        _ballModel.SpawnBall(_ballStartPoint);
        _ballModel.ShootBall(destination.Direction);
        ++_kicks;
        const BallFlight flight{destination.Direction, _ballStartPoint, destination.Point,
                                FlightDuration()};
        BallFlightAction.Invoke(flight);
        // When the flight time is longer than the wait, the previous flight may still be running,
        // and two routines would then move the same ball.
        StopRoutine(_flightRoutine);
        _flightRoutine = StartRoutine(Flight(flight));
        // The wait is read now: taps since the last kick count from this one on.
        co_await engine::WaitForSeconds(_overallDuration);
    }
}

// Takes the kick by value so the coroutine owns its copy; the one in Penalty() is gone after that
// loop's round.
engine::Routine FootballRoomController::Flight(BallFlight flight) {
    float elapsed = 0.0f;
    bool fieldReached = false;
    // Progress is capped at 1, so a long frame ends exactly on the goal point. The field is told
    // once, 0.6 seconds into a one second flight. A zero duration skips the loop and goes straight
    // to Catch().
    while (elapsed < flight.duration) {
        co_await engine::NextFrame();
        elapsed += Engine().clock->DeltaTime();
        const float t = std::min(elapsed / flight.duration, 1.0f);
        _ballModel.SetPosition(flight.from + (flight.to - flight.from) * t);
        if (!fieldReached && t >= kFieldAt) {
            fieldReached = true;
            _goalkeeperField.OnBallEntered(_ballModel);
        }
    }
    _flightRoutine.Clear();
    _ballModel.Catch();
}

void FootballRoomController::OnBallCaught() {
    const bool saved = IsSaved(_ballModel.Direction());
    if (saved) {
        // Counted before the result is announced, so listeners that read Saves() see this kick
        // included.
        ++_saves;
    }
    PenaltyResultAction.Invoke(saved);
    BallReboundAction.Invoke(_reflectionDurationRange.RevLerp(_lerpFactor) +
                             _reboundDurationRange.RevLerp(_lerpFactor));
}

}  // namespace vc
