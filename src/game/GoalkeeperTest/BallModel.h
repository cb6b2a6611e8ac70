/*
 * Holds one ball's place, kick side and state, plus the event that ends a kick. A kick runs
 * SpawnBall, then ShootBall, then repeated SetPosition calls, then Catch. None of these checks the
 * current state, so the caller must keep that order.
 */
#pragma once

#include <cstdint>

#include "engine/events/Action.h"
#include "engine/math/Vector3.h"
#include "game/Enums/EnumInfo.h"

namespace vc {

enum class BallDirection : std::int32_t { Left = 0, Right = 1, Center = 2 };

template <>
struct EnumInfo<BallDirection> {
    static constexpr std::string_view kTypeName = "BallDirection";
    static constexpr std::array<EnumMember<BallDirection>, 3> kMembers{{
        {BallDirection::Left, "Left"},
        {BallDirection::Right, "Right"},
        {BallDirection::Center, "Center"},
    }};
};
enum class BallState : std::int32_t { Dormant = 0, Flight = 1, Repulsion = 2 };

// The penalty ball: where it lies and what it is doing. A view moves its model to Position().
class BallModel {
public:
    engine::Action<> BallCatchAction;

    void SpawnBall(engine::Vector3 position);
    void ShootBall(BallDirection direction);
    void Catch();

    // Stays as the last kick set it, also after Catch(), so a catch listener can still judge the
    // save by it.
    BallDirection Direction() const { return _direction; }
    BallState State() const { return _state; }
    engine::Vector3 Position() const { return _position; }
    void SetPosition(engine::Vector3 position) { _position = position; }

private:
    BallDirection _direction = BallDirection::Center;
    BallState _state = BallState::Dormant;
    engine::Vector3 _position;
};

}  // namespace vc
