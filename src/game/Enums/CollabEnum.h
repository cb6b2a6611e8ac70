/*
 * Lists the collaborations, with None at zero, and their names for the shared enum templates.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class CollabEnum : std::int32_t {
    None = 0,
    Football = 1,
};

template <>
struct EnumInfo<CollabEnum> {
    static constexpr std::string_view kTypeName = "CollabEnum";
    // None is a row too, so EnumIsDefined accepts it.
    static constexpr std::array<EnumMember<CollabEnum>, 2> kMembers{{
        {CollabEnum::None, "None"},
        {CollabEnum::Football, "Football"},
    }};
};

}  // namespace vc
