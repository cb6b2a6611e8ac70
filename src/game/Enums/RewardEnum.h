/*
 * Lists two rewards and their names for the enum templates.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class RewardEnum : std::int32_t {
    // The numbers differ from CurrencyEnum, where Soft is 1 and Hard is 2, so a plain cast between
    // the two picks the wrong member.
    SoftCurrency = 0,
    HardCurrency = 1,
};

template <>
struct EnumInfo<RewardEnum> {
    static constexpr std::string_view kTypeName = "RewardEnum";
    static constexpr std::array<EnumMember<RewardEnum>, 2> kMembers{{
        {RewardEnum::SoftCurrency, "SoftCurrency"},
        {RewardEnum::HardCurrency, "HardCurrency"},
    }};
};

}  // namespace vc
