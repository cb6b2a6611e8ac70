/*
 * Identifies five interface places and lists them for the shared enum templates, so that a place
 * can be read from its name or number.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class AttentionPlaceEnum : std::int32_t {
    AchievementButton = 0,
    ProfileButton = 1,
    CalendarButton = 2,
    DropdownMenuArrow = 3,
    TopicsButton = 4,
};

template <>
struct EnumInfo<AttentionPlaceEnum> {
    static constexpr std::string_view kTypeName = "AttentionPlaceEnum";
    // EnumParse tries names before numbers: "CalendarButton" matches a row directly, while "2"
    // reaches the same member through EnumFromInt.
    static constexpr std::array<EnumMember<AttentionPlaceEnum>, 5> kMembers{{
        {AttentionPlaceEnum::AchievementButton, "AchievementButton"},
        {AttentionPlaceEnum::ProfileButton, "ProfileButton"},
        {AttentionPlaceEnum::CalendarButton, "CalendarButton"},
        {AttentionPlaceEnum::DropdownMenuArrow, "DropdownMenuArrow"},
        {AttentionPlaceEnum::TopicsButton, "TopicsButton"},
    }};
};

}  // namespace vc
