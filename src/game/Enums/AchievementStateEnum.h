/*
 * Names three states numbered 0 to 2 and gives the EnumInfo helpers the table for converting them
 * to and from text.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class AchievementStateEnum : std::int32_t {
    // A value-initialised state is Closed.
    Closed = 0,
    Ready = 1,
    Collected = 2,
};

template <>
struct EnumInfo<AchievementStateEnum> {
    static constexpr std::string_view kTypeName = "AchievementStateEnum";
    static constexpr std::array<EnumMember<AchievementStateEnum>, 3> kMembers{{
        {AchievementStateEnum::Closed, "Closed"},
        {AchievementStateEnum::Ready, "Ready"},
        {AchievementStateEnum::Collected, "Collected"},
    }};
};

}  // namespace vc
