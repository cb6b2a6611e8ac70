/*
 * Numbers the rooms and supplies the names used to convert them; RoomData stores one of these
 * values as its room's identity.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class RoomEnum : std::int32_t {
    // A new RoomData holds this value until another room is assigned.
    Default = 0,
    LivingRoom = 1,
    SportRoom = 2,
    DanceRoom = 3,
    MusicRoom = 4,
    Kitchen = 5,
    GameRoom = 6,
    MagicRoom = 7,
    FootballRoom = 8,
};

template <>
struct EnumInfo<RoomEnum> {
    static constexpr std::string_view kTypeName = "RoomEnum";
    // EnumParse gives Kitchen for both "Kitchen" and "5", while "9" matches no row and gives
    // nullopt.
    static constexpr std::array<EnumMember<RoomEnum>, 9> kMembers{{
        {RoomEnum::Default, "Default"},
        {RoomEnum::LivingRoom, "LivingRoom"},
        {RoomEnum::SportRoom, "SportRoom"},
        {RoomEnum::DanceRoom, "DanceRoom"},
        {RoomEnum::MusicRoom, "MusicRoom"},
        {RoomEnum::Kitchen, "Kitchen"},
        {RoomEnum::GameRoom, "GameRoom"},
        {RoomEnum::MagicRoom, "MagicRoom"},
        {RoomEnum::FootballRoom, "FootballRoom"},
    }};
};

}  // namespace vc
