/*
 * Numbers five wardrobe categories and names them through EnumInfo; each category also carries a
 * tag in EnumTags.h that links it to an AchievementEventEnum member, so EnumExtention can
 * translate between the two.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class WardrobeCatergoryEnum : std::int32_t {
    Top = 0,
    Bottom = 1,
    Shoes = 2,
    Glasses = 3,
    Hair = 4,
};

template <>
struct EnumInfo<WardrobeCatergoryEnum> {
    static constexpr std::string_view kTypeName = "WardrobeCatergoryEnum";
    static constexpr std::array<EnumMember<WardrobeCatergoryEnum>, 5> kMembers{{
        {WardrobeCatergoryEnum::Top, "Top"},
        {WardrobeCatergoryEnum::Bottom, "Bottom"},
        {WardrobeCatergoryEnum::Shoes, "Shoes"},
        {WardrobeCatergoryEnum::Glasses, "Glasses"},
        {WardrobeCatergoryEnum::Hair, "Hair"},
    }};
};

}  // namespace vc
