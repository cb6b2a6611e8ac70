/*
 * Tells two room states apart and names them for the shared enum templates.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class RoomState : std::int32_t {
    // Zero, so a value-initialised state is ActionRoom.
    ActionRoom = 0,
    Wardrobe = 1,
};

template <>
struct EnumInfo<RoomState> {
    static constexpr std::string_view kTypeName = "RoomState";
    static constexpr std::array<EnumMember<RoomState>, 2> kMembers{{
        {RoomState::ActionRoom, "ActionRoom"},
        {RoomState::Wardrobe, "Wardrobe"},
    }};
};

}  // namespace vc
