/*
 * Numbers five room task kinds and lists their names for conversion to and from text. A
 * value-initialised RoomTaskEnum is Default, and a member left out of the table would not be
 * parsed.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class RoomTaskEnum : std::int32_t {
    Default = 0,
    RoomProgress = 1,
    YoutubeButton = 2,
    Equipment = 3,
    Composite = 4,
};

template <>
struct EnumInfo<RoomTaskEnum> {
    static constexpr std::string_view kTypeName = "RoomTaskEnum";
    static constexpr std::array<EnumMember<RoomTaskEnum>, 5> kMembers{{
        {RoomTaskEnum::Default, "Default"},
        {RoomTaskEnum::RoomProgress, "RoomProgress"},
        {RoomTaskEnum::YoutubeButton, "YoutubeButton"},
        {RoomTaskEnum::Equipment, "Equipment"},
        {RoomTaskEnum::Composite, "Composite"},
    }};
};

}  // namespace vc
