/*
 * Splits the zoo shop into pets and hats, with fixed integers and an EnumInfo table giving each
 * category's name as text.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class ZooShopCategoryEnum : std::int32_t {
    Pets = 0,
    Hats = 1,
};

template <>
struct EnumInfo<ZooShopCategoryEnum> {
    static constexpr std::string_view kTypeName = "ZooShopCategoryEnum";
    static constexpr std::array<EnumMember<ZooShopCategoryEnum>, 2> kMembers{{
        {ZooShopCategoryEnum::Pets, "Pets"},
        {ZooShopCategoryEnum::Hats, "Hats"},
    }};
};

}  // namespace vc
