/*
 * Tells the wardrobe page from the shop page by integer value, and pairs both values with their
 * names in EnumInfo.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class WardrobePageEnum : std::int32_t {
    Wardrobe = 0,
    Shop = 1,
};

template <>
struct EnumInfo<WardrobePageEnum> {
    static constexpr std::string_view kTypeName = "WardrobePageEnum";
    static constexpr std::array<EnumMember<WardrobePageEnum>, 2> kMembers{{
        {WardrobePageEnum::Wardrobe, "Wardrobe"},
        {WardrobePageEnum::Shop, "Shop"},
    }};
};

}  // namespace vc
