/*
 * Names the store blocks and lets the helpers look them up; EnumFromInt gives a member for 0, 1
 * and 4 and nothing for 2 or 3.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

// 2 and 3 are reserved.
enum class StoreBlockEnum : std::int32_t {
    Ads = 0,
    Convertation = 1,
    TemporaryBoosts = 4,
};

template <>
struct EnumInfo<StoreBlockEnum> {
    static constexpr std::string_view kTypeName = "StoreBlockEnum";
    static constexpr std::array<EnumMember<StoreBlockEnum>, 3> kMembers{{
        {StoreBlockEnum::Ads, "Ads"},
        {StoreBlockEnum::Convertation, "Convertation"},
        {StoreBlockEnum::TemporaryBoosts, "TemporaryBoosts"},
    }};
};

}  // namespace vc
